// SPDX-License-Identifier: GPL-3.0-or-later
// The decisions are one frozen object: the page's script and the tests share
// it, and neither can change what the other asks.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import decide from "../../../web/page-decisions.js";

describe("the decisions", () => {
  test("are one frozen object", () => {
    assert.ok(Object.isFrozen(decide));
    assert.ok(Object.isFrozen(decide.idlePress));
  });
});
