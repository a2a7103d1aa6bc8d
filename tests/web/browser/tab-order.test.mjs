// SPDX-License-Identifier: GPL-3.0-or-later
// Tab visits every enabled control once, in the desktop's order, and wraps
// around; Shift+Tab visits them backward; with each set of the buttons'
// flags.

import { check, devtools, engine } from "../support/fixture.mjs";

// Presses Tab, or Shift+Tab, `count` times, and gives the id of each control
// that took the focus, in turn. The presses go to Chromium all at once
// through its DevTools protocol (it handles input events in the order
// sent), in a tenth of the time of one press at a time, elsewhere one at a
// time through the page's keyboard; the page notes each control as it takes
// the focus.
async function tabThrough(page, count, forward) {
  await page.evaluate(() => {
    window.focusedInTurn = [];
    window.noteFocus = (event) => window.focusedInTurn.push(event.target.id);
    document.addEventListener("focusin", window.noteFocus);
  });
  if (engine === "chromium") {
    const cdp = await devtools(page);
    const tab = { key: "Tab", code: "Tab", windowsVirtualKeyCode: 9, modifiers: forward ? 0 : 8 };
    const presses = [];
    for (let i = 0; i < count; ++i) {
      for (const type of ["keyDown", "keyUp"]) {
        presses.push(cdp.send("Input.dispatchKeyEvent", { type, ...tab }));
      }
    }
    await Promise.all(presses);
  } else {
    for (let i = 0; i < count; ++i) {
      await page.keyboard.press(forward ? "Tab" : "Shift+Tab");
    }
  }
  return page.evaluate(() => {
    document.removeEventListener("focusin", window.noteFocus);
    return window.focusedInTurn;
  });
}

check("tab order", { locale: "it-IT" }, async ({ page, tables, expectEqual, state, setState }) => {
  for (const flags of [tables.startEnabled, [true, true, true], [false, false, false]]) {
    await setState(page, await (await state(page)).texts, flags);
    const enabled = tables.tabOrder.filter((id) => {
      const button = tables.buttons.indexOf(id);
      return button < 0 || flags[button];
    });
    for (const forward of [true, false]) {
      await page.focus(`[id="${tables.tabOrder[0]}"]`);
      const visited = await tabThrough(page, enabled.length, forward);
      const wanted = forward ? [...enabled.slice(1), enabled[0]] : [...enabled].reverse();
      expectEqual(
        `tab order: ${forward ? "Tab" : "Shift+Tab"} with flags ${JSON.stringify(flags)}`,
        visited,
        wanted,
      );
    }
  }
});
