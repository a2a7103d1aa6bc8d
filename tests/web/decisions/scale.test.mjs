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

describe("columnHeight", () => {
  const cases = [
    { name: "a room taller than the window: its whole height", given: { room: [2432, 1300], scale: 2 }, want: 650 },
    { name: "a room as tall as the window: the window's height", given: { room: [1216, 600], scale: 1 }, want: 600 },
    { name: "a room shorter than the window: the window's height", given: { room: [1216, 300], scale: 1 }, want: 600 },
  ];
  for (const { name, given, want } of cases) {
    test(name, () => {
      assert.equal(decide.columnHeight({ window, picture, ...given }), want);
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

describe("zoomFactor", () => {
  const cases = [
    { name: "at the ratio it opened at: 1", ratio: 1, atOpen: 1, want: 1 },
    { name: "zoomed to 200 %", ratio: 2, atOpen: 1, want: 2 },
    { name: "zoomed to 400 %", ratio: 4, atOpen: 1, want: 4 },
    { name: "zoomed out to 50 %", ratio: 0.5, atOpen: 1, want: 0.5 },
    { name: "a phone's high ratio from the start: 1", ratio: 3, atOpen: 3, want: 1 },
    { name: "a phone zoomed to 200 %", ratio: 6, atOpen: 3, want: 2 },
    { name: "a desktop opened at 150 %, back at 100 %", ratio: 1, atOpen: 1.5, want: 1 / 1.5 },
    { name: "no ratio now: 1", ratio: 0, atOpen: 1, want: 1 },
    { name: "no ratio at open: 1", ratio: 2, atOpen: undefined, want: 1 },
    { name: "a ratio that is no number: 1", ratio: NaN, atOpen: 1, want: 1 },
  ];
  for (const { name, ratio, atOpen, want } of cases) {
    test(name, () => {
      assert.equal(decide.zoomFactor(ratio, atOpen), want);
    });
  }
});

describe("fitRoom", () => {
  const bar = 24;
  const margin = 8;
  const cases = [
    {
      name: "at zoom 1: the viewport less the bar and the margin each side",
      given: { viewport: [1366, 768], zoom: 1 },
      want: { room: [1350, 728], scrolls: false },
    },
    {
      name: "at 200 %: the viewport as it was at 100 %, and the page scrolls",
      given: { viewport: [683, 384], zoom: 2 },
      want: { room: [1350, 728], scrolls: true },
    },
    {
      name: "at 50 %: the viewport as it was at 100 %, nothing beyond it",
      given: { viewport: [2732, 1536], zoom: 0.5 },
      want: { room: [1350, 728], scrolls: false },
    },
    {
      name: "a viewport smaller than the bar and the margins",
      given: { viewport: [10, 20], zoom: 1 },
      want: { room: [-6, -20], scrolls: false },
    },
  ];
  for (const { name, given, want } of cases) {
    test(name, () => {
      assert.deepEqual(decide.fitRoom({ bar, margin, ...given }), want);
    });
  }
});

// The window fitted at a zoom, from the viewport the browser gives at that
// zoom: drawn `zoom` times as large on the screen as at 100 % (the same
// scale of pixels that are `zoom` times as large), never below the least
// scale.
describe("layout at a zoom", () => {
  const bar = 24;
  const margin = 8;
  const opened = [1366, 768];
  const fitted = (zoom, shown) => {
    const viewport = opened.map((length) => length / zoom);
    const { room } = decide.fitRoom({ viewport, bar, margin, zoom });
    return decide.layout({ room, window, picture, gap, fit: true, shown });
  };
  for (const shown of [false, true]) {
    const atOpen = fitted(1, shown);
    for (const zoom of [0.5, 2, 4]) {
      test(`${zoom * 100} %, ${shown ? "the picture shown" : "no picture"}: the scale and arrangement of 100 %`, () => {
        assert.deepEqual(fitted(zoom, shown), atOpen);
      });
    }
  }
  const cases = [
    { name: "zoomed out to a quarter, the room of 100 % lower than the bar", viewport: [400, 80], zoom: 0.25 },
    { name: "zoomed in on a room too small", viewport: [50, 30], zoom: 2 },
    { name: "a viewport of nothing, zoomed in", viewport: [0, 0], zoom: 4 },
    { name: "a viewport of nothing, zoomed out", viewport: [0, 0], zoom: 0.25 },
  ];
  for (const { name, viewport, zoom } of cases) {
    test(`${name}: the least scale`, () => {
      for (const shown of [false, true]) {
        const { room } = decide.fitRoom({ viewport, bar, margin, zoom });
        assert.equal(decide.layout({ room, window, picture, gap, fit: true, shown }).scale, decide.leastScale);
      }
    });
  }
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
