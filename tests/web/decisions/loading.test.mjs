// The decisions load as the page loads them, a classic script with no
// module, and as Node.js imports them, the same frozen object both ways.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { describe, test } from "node:test";
import vm from "node:vm";
import decide from "../../../web/page-decisions.js";

const text = readFileSync(new URL("../../../web/page-decisions.js", import.meta.url), "utf8");

describe("the decisions", () => {
  test("are one frozen object", () => {
    assert.ok(Object.isFrozen(decide));
    assert.ok(Object.isFrozen(decide.idlePress));
  });

  test("as a classic script, define PageDecisions for the script after them", () => {
    const page = vm.createContext({});
    vm.runInContext(text, page, { filename: "page-decisions.js" });
    const names = vm.runInContext("Object.keys(PageDecisions)", page);
    assert.deepEqual([...names], Object.keys(decide));
    assert.ok(vm.runInContext("Object.isFrozen(PageDecisions)", page));
  });
});
