// SPDX-License-Identifier: GPL-3.0-or-later
// The long press that shows a control's help: sequences of events from
// idle, and what the machine says to do after each.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import decide from "../../../web/page-decisions.js";

const down = (control, { touch = true, x = 0, y = 0 } = {}) => ({
  type: "pointerdown",
  inForm: true,
  onTip: false,
  touch,
  control,
  x,
  y,
});
const downOutside = { ...down(null), inForm: false };
const downOnTip = { ...downOutside, onTip: true };
const move = (x, y) => ({ type: "pointermove", x, y });
const up = { type: "pointerup" };
const cancel = { type: "pointercancel" };
const timeout = { type: "timeout" };
const menu = (control) => ({ type: "contextmenu", control });
const touchend = { type: "touchend" };

// Runs the events from idle: what each says to do, and the last state.
function run(events, from = decide.idlePress) {
  let state = from;
  const said = [];
  for (const event of events) {
    const next = decide.pressStep(state, event);
    state = next.state;
    said.push({ timer: next.timer, show: next.show, hide: next.hide, preventDefault: next.preventDefault });
  }
  return { said, state };
}

const nothing = { timer: null, show: null, hide: false, preventDefault: false };
const startTimer = { ...nothing, timer: "start" };
const stopTimer = { ...nothing, timer: "stop" };

describe("pressStep", () => {
  const cases = [
    {
      name: "a touch held 500 ms shows the control's help",
      events: [down("A"), timeout],
      said: [startTimer, { ...nothing, show: "A" }],
      shown: "A",
    },
    {
      name: "moved 10 px the press still waits",
      events: [down("A", { x: 5, y: 5 }), move(11, 13)],
      said: [startTimer, nothing],
      pending: true,
    },
    {
      name: "moved more than 10 px the press ends",
      events: [down("A", { x: 5, y: 5 }), move(13, 12)],
      said: [startTimer, stopTimer],
      pending: false,
    },
    {
      name: "lifted, the press ends",
      events: [down("A"), up],
      said: [startTimer, stopTimer],
      pending: false,
    },
    {
      name: "cancelled, the press ends",
      events: [down("A"), cancel],
      said: [startTimer, stopTimer],
      pending: false,
    },
    {
      name: "a mouse press starts no timer",
      events: [down("A", { touch: false })],
      said: [stopTimer],
      pending: false,
    },
    {
      name: "a touch on a frame starts no timer",
      events: [down(null)],
      said: [stopTimer],
      pending: false,
    },
    {
      name: "Android's context menu on the touched control shows its help at once",
      events: [down("A"), menu("A")],
      said: [startTimer, { ...stopTimer, show: "A", preventDefault: true }],
      shown: "A",
    },
    {
      name: "the context menu after the touch was lifted still shows it",
      events: [down("A"), up, menu("A")],
      said: [startTimer, stopTimer, { ...stopTimer, show: "A", preventDefault: true }],
      shown: "A",
    },
    {
      name: "the context menu after the timer shows nothing twice, and no menu",
      events: [down("A"), timeout, menu("A")],
      said: [startTimer, { ...nothing, show: "A" }, { ...stopTimer, preventDefault: true }],
      shown: "A",
    },
    {
      name: "a context menu on another control is the browser's",
      events: [down("A"), menu("B")],
      said: [startTimer, nothing],
      pending: true,
    },
    {
      name: "a mouse's context menu is the browser's",
      events: [down("A", { touch: false }), menu("A")],
      said: [stopTimer, nothing],
    },
    {
      name: "the touch's end after the help is shown is no tap",
      events: [down("A"), timeout, up, touchend],
      said: [startTimer, { ...nothing, show: "A" }, stopTimer, { ...nothing, preventDefault: true }],
      shown: "A",
    },
    {
      name: "a tap's end with no help shown is a tap",
      events: [down("A"), up, touchend],
      said: [startTimer, stopTimer, nothing],
    },
    {
      name: "a press outside the window hides the help",
      events: [down("A"), timeout, downOutside],
      said: [startTimer, { ...nothing, show: "A" }, { ...nothing, hide: true }],
      shown: null,
    },
    {
      name: "a press on the tip keeps it",
      events: [down("A"), timeout, downOnTip],
      said: [startTimer, { ...nothing, show: "A" }, nothing],
      shown: "A",
    },
    {
      name: "a touch on another control hides the help and waits for its own",
      events: [down("A"), timeout, down("B")],
      said: [startTimer, { ...nothing, show: "A" }, { ...startTimer, hide: true }],
      shown: null,
      pending: true,
    },
    {
      name: "a press outside with nothing shown hides nothing",
      events: [downOutside],
      said: [nothing],
    },
  ];
  for (const { name, events, said, shown = null, pending = false } of cases) {
    test(name, () => {
      const result = run(events);
      assert.deepEqual(result.said, said);
      assert.equal(result.state.shown, shown);
      assert.equal(result.state.pending, pending);
    });
  }
});

describe("pressKeepsFocus", () => {
  const cases = [
    {
      name: "a box or an enabled button takes it",
      where: { inForm: true, focusable: true, inPicture: false },
      want: false,
    },
    {
      name: "a disabled button or a frame keeps it",
      where: { inForm: true, focusable: false, inPicture: false },
      want: true,
    },
    {
      name: "the picture keeps it",
      where: { inForm: false, focusable: false, inPicture: true },
      want: true,
    },
    {
      name: "the bar is the browser's",
      where: { inForm: false, focusable: false, inPicture: false },
      want: false,
    },
  ];
  for (const { name, where, want } of cases) {
    test(name, () => {
      assert.equal(decide.pressKeepsFocus(where), want);
    });
  }
});
