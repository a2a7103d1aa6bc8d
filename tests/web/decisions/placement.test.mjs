// SPDX-License-Identifier: GPL-3.0-or-later
// Where an open box, the tip and the focused box go in the visible part of
// the screen (the visual viewport: left, top, width, height, pinch scale).
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import decide from "../../../web/page-decisions.js";

const box = { margin: 8, minWidth: 220, maxWidth: 480 };
const tip = { margin: 6, maxWidth: 320 };

describe("boxPlace", () => {
  const cases = [
    {
      name: "a phone at 100 %: the box centred, no wider than the view less the margins",
      view: { left: 0, top: 0, width: 400, height: 800, scale: 1 },
      windowScale: 0.5,
      want: { zoom: 1, left: 200, top: 400, minWidth: 220, maxWidth: 384, maxHeight: 784 },
    },
    {
      name: "zoomed in twice: half the zoom, centred in the zoomed part",
      view: { left: 100, top: 50, width: 200, height: 300, scale: 2 },
      windowScale: 1,
      want: { zoom: 0.5, left: 400, top: 400, minWidth: 220, maxWidth: 384, maxHeight: 584 },
    },
    {
      name: "the window drawn at 2: the box at its scale",
      view: { left: 0, top: 0, width: 1920, height: 1080, scale: 1 },
      windowScale: 2,
      want: { zoom: 2, left: 480, top: 270, minWidth: 220, maxWidth: 480, maxHeight: 532 },
    },
    {
      name: "a view narrower than the least width: the box as wide as the room",
      view: { left: 0, top: 0, width: 200, height: 300, scale: 1 },
      windowScale: 1,
      want: { zoom: 1, left: 100, top: 150, minWidth: 184, maxWidth: 184, maxHeight: 284 },
    },
  ];
  for (const { name, view, windowScale, want } of cases) {
    test(name, () => {
      assert.deepEqual(decide.boxPlace(view, { windowScale, ...box }), want);
    });
  }
});

describe("tipSize", () => {
  const cases = [
    {
      name: "a phone: the tip at most its widest",
      view: { left: 0, top: 0, width: 390, height: 844, scale: 1 },
      want: { zoom: 1, maxWidth: 320, maxHeight: 832 },
    },
    {
      name: "zoomed in twice: the same size on the screen",
      view: { left: 40, top: 40, width: 195, height: 422, scale: 2 },
      want: { zoom: 0.5, maxWidth: 320, maxHeight: 832 },
    },
    {
      name: "a narrow view: the tip as wide as the room",
      view: { left: 0, top: 0, width: 200, height: 100, scale: 1 },
      want: { zoom: 1, maxWidth: 188, maxHeight: 88 },
    },
  ];
  for (const { name, view, want } of cases) {
    test(name, () => {
      assert.deepEqual(decide.tipSize(view, tip), want);
    });
  }
});

describe("tipPlace", () => {
  const phone = { left: 0, top: 0, width: 390, height: 844, scale: 1 };
  const size = { width: 200, height: 50 };
  const cases = [
    {
      name: "above the control where there is room",
      view: phone,
      control: { left: 100, top: 300, bottom: 324 },
      want: { left: 100, top: 244 },
    },
    {
      name: "below the control near the view's top",
      view: phone,
      control: { left: 100, top: 30, bottom: 54 },
      want: { left: 100, top: 60 },
    },
    {
      name: "kept above the view's bottom when below would leave it",
      view: { left: 0, top: 0, width: 390, height: 100, scale: 1 },
      control: { left: 100, top: 20, bottom: 44 },
      want: { left: 100, top: 44 },
    },
    {
      name: "moved left from the view's right edge",
      view: phone,
      control: { left: 300, top: 300, bottom: 324 },
      want: { left: 184, top: 244 },
    },
    {
      name: "moved right from the view's left edge, scrolled",
      view: { left: 50, top: 0, width: 390, height: 844, scale: 1 },
      control: { left: 10, top: 300, bottom: 324 },
      want: { left: 56, top: 244 },
    },
    {
      name: "zoomed in twice: margins in screen pixels, position in the tip's own",
      view: { left: 100, top: 100, width: 195, height: 422, scale: 2 },
      zoom: 0.5,
      control: { left: 150, top: 300, bottom: 312 },
      size: { width: 100, height: 40 },
      want: { left: 300, top: 514 },
    },
  ];
  for (const { name, view, zoom = 1, control, size: given = size, want } of cases) {
    test(name, () => {
      assert.deepEqual(decide.tipPlace(view, zoom, control, given, tip.margin), want);
    });
  }
});

describe("isInside", () => {
  const view = { left: 10, top: 20, width: 100, height: 50, scale: 1 };
  const cases = [
    { name: "inside", rect: { left: 20, top: 30, right: 100, bottom: 60 }, want: true },
    { name: "on the edges", rect: { left: 10, top: 20, right: 110, bottom: 70 }, want: true },
    { name: "past the left", rect: { left: 9, top: 30, right: 100, bottom: 60 }, want: false },
    { name: "past the top", rect: { left: 20, top: 19, right: 100, bottom: 60 }, want: false },
    { name: "past the right", rect: { left: 20, top: 30, right: 111, bottom: 60 }, want: false },
    {
      name: "past the bottom, under a keyboard",
      rect: { left: 20, top: 30, right: 100, bottom: 71 },
      want: false,
    },
  ];
  for (const { name, rect, want } of cases) {
    test(name, () => {
      assert.equal(decide.isInside(rect, view), want);
    });
  }
});

describe("scaledRect", () => {
  const rect = { left: 10, top: 20, right: 50, bottom: 40, width: 40, height: 20 };
  const cases = [
    { name: "at zoom 1 the same", zoom: 1, scroll: [0, 0], want: rect },
    {
      name: "at a quarter, WebKit's rectangle of a box at the least scale back in the view's pixels",
      zoom: 0.25,
      scroll: [0, 0],
      want: { left: 2.5, top: 5, right: 12.5, bottom: 10, width: 10, height: 5 },
    },
    {
      name: "at 2 twice as large and twice as far",
      zoom: 2,
      scroll: [0, 0],
      want: { left: 20, top: 40, right: 100, bottom: 80, width: 80, height: 40 },
    },
    {
      name: "scrolled, the scroll not zoomed",
      zoom: 0.25,
      scroll: [4, 12],
      want: { left: -0.5, top: -4, right: 9.5, bottom: 1, width: 10, height: 5 },
    },
  ];
  for (const { name, zoom, scroll, want } of cases) {
    test(name, () => {
      assert.deepEqual(decide.scaledRect(rect, zoom, scroll), want);
    });
  }
});
