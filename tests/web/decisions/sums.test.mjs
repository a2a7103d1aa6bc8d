// SPDX-License-Identifier: GPL-3.0-or-later
// The panel of a cell's sums: which cell it shows after the pointer's and
// the keyboard's events, where a key moves the picture's current cell, and
// what a screen reader is told of the sums.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import decide from "../../../web/page-decisions.js";

// The cell the panel shows after `events` from the start, each [type, cell].
function shownAfter(events) {
  let state = decide.noSums;
  for (const [type, cell] of events) {
    state = decide.sumsStep(state, { type, cell });
  }
  return decide.sumsCell(state);
}

describe("sumsStep", () => {
  const cases = [
    { name: "before any event, the hint", events: [], want: null },
    { name: "the pointer on a cell shows it", events: [["over", 12]], want: 12 },
    { name: "the pointer shows each cell it crosses", events: [["over", 12], ["over", 13]], want: 13 },
    { name: "a press pins the cell", events: [["over", 12], ["press", 12]], want: 12 },
    {
      name: "a pinned cell stays while the pointer crosses others",
      events: [["press", 12], ["over", 22], ["over", 32]],
      want: 12,
    },
    { name: "a press on another cell pins that one", events: [["press", 12], ["press", 40]], want: 40 },
    {
      name: "a press on the pinned cell unpins it: the pointer's cell again",
      events: [["press", 12], ["press", 12], ["over", 30]],
      want: 30,
    },
    { name: "a tap alone, with no hover before it, pins", events: [["press", 7]], want: 7 },
    { name: "the keyboard pins its cell", events: [["over", 5], ["key", 6], ["over", 70]], want: 6 },
    { name: "a press after the keyboard pins the pressed cell", events: [["key", 6], ["press", 9]], want: 9 },
    { name: "cell 0 is a cell, not none", events: [["key", 0], ["over", 3]], want: 0 },
  ];
  for (const { name, events, want } of cases) {
    test(name, () => assert.equal(shownAfter(events), want));
  }
  test("an unknown event leaves the state", () => {
    const state = decide.sumsStep(decide.noSums, { type: "press", cell: 4 });
    assert.deepEqual(decide.sumsStep(state, { type: "leave", cell: 5 }), state);
  });
});

describe("cellAfterKey", () => {
  const key = (name, facts = {}) => ({ key: name, ctrl: false, alt: false, meta: false, ...facts });
  const cases = [
    { name: "ArrowRight to the next column", key: key("ArrowRight"), cell: 12, want: 13 },
    { name: "ArrowLeft to the column before", key: key("ArrowLeft"), cell: 12, want: 11 },
    { name: "ArrowDown to the row below", key: key("ArrowDown"), cell: 12, want: 22 },
    { name: "ArrowUp to the row above", key: key("ArrowUp"), cell: 12, want: 2 },
    { name: "ArrowRight stops at the right edge, not the next row", key: key("ArrowRight"), cell: 19, want: 19 },
    { name: "ArrowLeft stops at the left edge", key: key("ArrowLeft"), cell: 20, want: 20 },
    { name: "ArrowUp stops at the top", key: key("ArrowUp"), cell: 3, want: 3 },
    { name: "ArrowDown stops at the bottom", key: key("ArrowDown"), cell: 97, want: 97 },
    { name: "Home to the row's first cell", key: key("Home"), cell: 47, want: 40 },
    { name: "End to the row's last cell", key: key("End"), cell: 41, want: 49 },
    { name: "Ctrl+Home to the first cell", key: key("Home", { ctrl: true }), cell: 47, want: 0 },
    { name: "Ctrl+End to the last cell", key: key("End", { ctrl: true }), cell: 41, want: 99 },
    { name: "Ctrl with an arrow is the browser's", key: key("ArrowDown", { ctrl: true }), cell: 41, want: null },
    { name: "Alt with an arrow is the browser's", key: key("ArrowLeft", { alt: true }), cell: 41, want: null },
    { name: "Meta with Home is the browser's", key: key("Home", { meta: true }), cell: 41, want: null },
    { name: "Tab is the browser's", key: key("Tab"), cell: 41, want: null },
    { name: "a letter is no move", key: key("a"), cell: 41, want: null },
    { name: "an inherited name is no move", key: key("toString"), cell: 41, want: null },
  ];
  for (const { name, key: k, cell, want } of cases) {
    test(name, () => assert.equal(decide.cellAfterKey(k, cell, 10), want));
  }
  test("another side: the grid's side is the caller's", () => {
    assert.deepEqual(
      [decide.cellAfterKey(key("ArrowDown"), 2, 4), decide.cellAfterKey(key("End", { ctrl: true }), 0, 4)],
      [6, 15],
    );
  });
});

describe("sumsSummary", () => {
  const cases = [
    {
      name: "the new value and the winner, the last lines",
      sweep: "The next sweep:\nU ...\nNew value: -1",
      scores: "The next improvement:\nU: -1\nWinner: U",
      want: "New value: -1\nWinner: U",
    },
    {
      name: "a cell the commands leave alone, told once",
      sweep: "Not computed: the cell is an obstacle.",
      scores: "Not computed: the cell is an obstacle.",
      want: "Not computed: the cell is an obstacle.",
    },
    {
      name: "where a sweep stops, its failure",
      sweep: "The next sweep:\nIt stops here: no number",
      scores: "The next improvement:\nIt stops here: no number",
      want: "It stops here: no number",
    },
  ];
  for (const { name, sweep, scores, want } of cases) {
    test(name, () => assert.equal(decide.sumsSummary(sweep, scores), want));
  }
});
