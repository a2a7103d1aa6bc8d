// SPDX-License-Identifier: GPL-3.0-or-later
// The start's focus given back after the browser went to the address's
// fragment, and the id a fragment names.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import decide from "../../../web/page-decisions.js";

describe("startRestored", () => {
  const top = { topDocument: true };
  const cases = [
    { name: "a fragment naming a box, which took the focus", facts: { ...top, fragment: "Gamma", focused: "Gamma" }, want: true },
    { name: "a fragment naming what takes no focus", facts: { ...top, fragment: "Box", focused: null }, want: true },
    { name: "a fragment naming nothing, the focus kept", facts: { ...top, fragment: "nothing", focused: "Griglia(0)" }, want: false },
    { name: "no fragment", facts: { ...top, fragment: "", focused: null }, want: false },
    { name: "the user on another control", facts: { ...top, fragment: "Gamma", focused: "Teta" }, want: false },
    { name: "inside another page", facts: { topDocument: false, fragment: "Gamma", focused: "Gamma" }, want: false },
  ];
  for (const { name, facts, want } of cases) {
    test(name, () => {
      assert.equal(decide.startRestored(facts), want);
    });
  }
});

describe("fragmentId", () => {
  const cases = [
    { name: "a plain id", hash: "#Gamma", want: "Gamma" },
    { name: "none", hash: "", want: "" },
    { name: "encoded", hash: "#Griglia%2855%29", want: "Griglia(55)" },
    { name: "badly encoded, as written", hash: "#a%E0", want: "a%E0" },
  ];
  for (const { name, hash, want } of cases) {
    test(name, () => {
      assert.equal(decide.fragmentId(hash), want);
    });
  }
});
