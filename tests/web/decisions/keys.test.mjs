// SPDX-License-Identifier: GPL-3.0-or-later
// What a key does in the window, in its open box and in the open guide.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import decide from "../../../web/page-decisions.js";

const key = (name, facts = {}) => ({
  key: name,
  shift: false,
  alt: false,
  ctrl: false,
  meta: false,
  composing: false,
  boxOpen: false,
  inForm: true,
  onBox: false,
  atFirst: false,
  atLast: false,
  topDocument: true,
  ...facts,
});

describe("keyAction", () => {
  const cases = [
    { name: "Escape closes an open box", key: key("Escape", { boxOpen: true }), want: "close-box" },
    { name: "Tab in an open box stays on OK", key: key("Tab", { boxOpen: true }), want: "focus-ok" },
    {
      name: "Shift+Tab in an open box stays on OK",
      key: key("Tab", { boxOpen: true, shift: true }),
      want: "focus-ok",
    },
    {
      name: "Enter in an open box presses OK as the browser does",
      key: key("Enter", { boxOpen: true }),
      want: null,
    },
    {
      name: "Tab on the window's last control goes on to the browser",
      key: key("Tab", { atLast: true }),
      want: null,
    },
    {
      name: "Shift+Tab on the window's first control goes back to the bar",
      key: key("Tab", { atFirst: true, shift: true }),
      want: null,
    },
    {
      name: "Shift+Tab on the last control is the browser's",
      key: key("Tab", { atLast: true, shift: true }),
      want: null,
    },
    { name: "Tab in the middle is the browser's", key: key("Tab"), want: null },
    {
      name: "Tab on the last control inside another page leaves the window",
      key: key("Tab", { atLast: true, topDocument: false }),
      want: null,
    },
    { name: "Ctrl+Tab is the browser's", key: key("Tab", { atLast: true, ctrl: true }), want: null },
    { name: "Alt+Tab is the system's", key: key("Tab", { atLast: true, alt: true }), want: null },
    {
      name: "Tab outside the window is the browser's",
      key: key("Tab", { atLast: true, inForm: false }),
      want: null,
    },
    { name: "Enter in a box moves to the next box", key: key("Enter", { onBox: true }), want: "next-box" },
    {
      name: "Enter in a box inside another page moves on too",
      key: key("Enter", { onBox: true, topDocument: false }),
      want: "next-box",
    },
    { name: "Enter on a button presses it", key: key("Enter"), want: null },
    {
      name: "Enter while composing ends the composition",
      key: key("Enter", { onBox: true, composing: true }),
      want: null,
    },
    { name: "Shift+Enter is the browser's", key: key("Enter", { onBox: true, shift: true }), want: null },
    { name: "Meta+Enter is the browser's", key: key("Enter", { onBox: true, meta: true }), want: null },
    { name: "Escape with no box open is the browser's", key: key("Escape"), want: null },
    { name: "a letter in a box is typed", key: key("a", { onBox: true }), want: null },
  ];
  for (const { name, key: given, want } of cases) {
    test(name, () => {
      assert.deepEqual(decide.keyAction(given), { action: want, preventDefault: want !== null });
    });
  }
});

describe("guideKeyAction", () => {
  const guideKey = (name, facts = {}) => ({
    key: name,
    shift: false,
    alt: false,
    ctrl: false,
    meta: false,
    atFirst: false,
    atLast: false,
    ...facts,
  });
  const cases = [
    { name: "Tab on the last control goes round to the first", key: guideKey("Tab", { atLast: true }), want: "wrap-to-first" },
    {
      name: "Shift+Tab on the first control goes round to the last",
      key: guideKey("Tab", { atFirst: true, shift: true }),
      want: "wrap-to-last",
    },
    {
      name: "Tab from none of the controls goes to the first",
      key: guideKey("Tab", { atFirst: true, atLast: true }),
      want: "wrap-to-first",
    },
    {
      name: "Shift+Tab from none of the controls goes to the last",
      key: guideKey("Tab", { atFirst: true, atLast: true, shift: true }),
      want: "wrap-to-last",
    },
    { name: "Tab in the middle is the browser's", key: guideKey("Tab"), want: null },
    { name: "Shift+Tab on the last control is the browser's", key: guideKey("Tab", { atLast: true, shift: true }), want: null },
    { name: "Tab on the first control is the browser's", key: guideKey("Tab", { atFirst: true }), want: null },
    { name: "Ctrl+Tab is the browser's", key: guideKey("Tab", { atLast: true, ctrl: true }), want: null },
    { name: "Alt+Tab is the system's", key: guideKey("Tab", { atLast: true, alt: true }), want: null },
    { name: "Escape closes the guide as the browser does", key: guideKey("Escape", { atLast: true }), want: null },
    { name: "an arrow scrolls the text", key: guideKey("ArrowDown", { atLast: true }), want: null },
  ];
  for (const { name, key: given, want } of cases) {
    test(name, () => {
      assert.deepEqual(decide.guideKeyAction(given), { action: want, preventDefault: want !== null });
    });
  }
});

describe("keyName", () => {
  const cases = [
    { name: "Tab is Tab", key: "Tab", code: "Tab", want: "Tab" },
    { name: "WebKitGTK's Shift+Tab, unidentified, is Tab", key: "Unidentified", code: "Tab", want: "Tab" },
    { name: "another unidentified key stays so", key: "Unidentified", code: "KeyA", want: "Unidentified" },
    { name: "a letter on the Tab key's place is the letter", key: "a", code: "Tab", want: "a" },
  ];
  for (const { name, key, code, want } of cases) {
    test(name, () => {
      assert.equal(decide.keyName(key, code), want);
    });
  }
});
