// SPDX-License-Identifier: GPL-3.0-or-later
// The window's scale and the picture's place beside or under it, for rooms
// of the screens the page meets.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import decide from "../../../web/page-decisions.js";

const window = [800, 600];
const picture = [400, 500];
const gap = 16;

describe("layout", () => {
  const cases = [
    {
      name: "no picture at fit: the window fills the tighter side",
      given: { room: [1600, 900], shown: false, fit: true },
      want: { arrangement: "none", scale: 1.5 },
    },
    {
      name: "no picture at 100 %: scale 1 whatever the room",
      given: { room: [300, 200], shown: false, fit: false },
      want: { arrangement: "none", scale: 1 },
    },
    {
      name: "a wide room at fit puts the picture beside",
      given: { room: [2432, 1200], shown: true, fit: true },
      want: { arrangement: "beside", scale: 2 },
    },
    {
      name: "a tall room at fit puts the picture under",
      given: { room: [800, 2232], shown: true, fit: true },
      want: { arrangement: "under", scale: 1 },
    },
    {
      name: "beside and under at the same scale: beside",
      given: { room: [1216, 1116], shown: true, fit: true },
      want: { arrangement: "beside", scale: 1 },
    },
    {
      name: "at 100 %, beside where the room is exactly wide enough",
      given: { room: [1216, 100], shown: true, fit: false },
      want: { arrangement: "beside", scale: 1 },
    },
    {
      name: "at 100 %, under where the room is a pixel too narrow",
      given: { room: [1215, 5000], shown: true, fit: false },
      want: { arrangement: "under", scale: 1 },
    },
  ];
  for (const { name, given, want } of cases) {
    test(name, () => {
      assert.deepEqual(decide.layout({ window, picture, gap, ...given }), want);
    });
  }
});

describe("layout: the least scale at fit", () => {
  const least = decide.leastScale;
  const cases = [
    { name: "a room shorter than the bar, no picture", given: { room: [600, -4], shown: false } },
    { name: "a room shorter than the bar, the picture shown", given: { room: [600, -4], shown: true } },
    { name: "no room at all", given: { room: [0, 0], shown: false } },
    { name: "a room far too narrow, the picture shown", given: { room: [20, 5000], shown: true } },
  ];
  for (const { name, given } of cases) {
    test(name, () => {
      assert.equal(decide.layout({ window, picture, gap, fit: true, ...given }).scale, least);
    });
  }
  test("a room for twice the least scale gets it", () => {
    const room = [window[0] * least * 2, window[1] * least * 2];
    assert.equal(decide.layout({ window, picture, gap, room, fit: true, shown: false }).scale, least * 2);
  });
  test("the least scale is above 0", () => {
    assert.ok(least > 0);
  });
});

describe("fitsBeside", () => {
  const cases = [
    { name: "room exactly wide and tall enough", room: [1216, 600], want: true },
    { name: "a pixel too narrow", room: [1215, 600], want: false },
    { name: "a pixel too low", room: [1216, 599], want: false },
    { name: "the gap counts", room: [1200, 600], want: false },
  ];
  for (const { name, room, want } of cases) {
    test(name, () => {
      assert.equal(decide.fitsBeside({ room, window, picture, gap }), want);
    });
  }
});

describe("scaleLabel", () => {
  test("at fit the button offers 100 %, at 100 % fit", () => {
    assert.deepEqual([decide.scaleLabel(true), decide.scaleLabel(false)], ["toActual", "toFit"]);
  });
});
