// SPDX-License-Identifier: GPL-3.0-or-later
// A box closed is handled once, however it closes: by OK, by Enter, Space
// or Escape, or by a script. The page counts each handling in the root's
// data-closed; the box's close event, which comes a task later, adds none
// where the page handled the closing itself.

import { check } from "../support/fixture.mjs";

const closings = [
  ["OK clicked", (page) => page.click("#Box .ok")],
  ["Enter", (page) => page.keyboard.press("Enter")],
  ["Space", (page) => page.keyboard.press("Space")],
  ["Escape", (page) => page.keyboard.press("Escape")],
  ["a script", (page) => page.evaluate(() => document.getElementById("Box").close())],
];

check("a box handled once", { locale: "it-IT" }, async ({ page, tables, expectEqual, click, setState, dialog }) => {
  const f = tables.failingClicks[0];
  for (const [how, close] of closings) {
    await setState(page, f.texts, f.from);
    await click(page, f.click);
    expectEqual(`a box closed by ${how}: open first`, (await dialog(page)).open, true);
    const before = await page.evaluate(() => {
      // Heard after the page's own listener of the event.
      window.boxCloseHeard = new Promise((heard) =>
        document.getElementById("Box").addEventListener("close", heard, { once: true }),
      );
      return Number(document.documentElement.dataset.closed || 0);
    });
    await close(page);
    const after = await page.evaluate(async () => {
      await window.boxCloseHeard;
      return [Number(document.documentElement.dataset.closed || 0), document.getElementById("Box").open];
    });
    expectEqual(`a box closed by ${how}: handled once, and closed`, [after[0] - before, after[1]], [1, false]);
  }
});
