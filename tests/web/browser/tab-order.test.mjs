// SPDX-License-Identifier: GPL-3.0-or-later
// Tab visits every enabled control of the window once, in the desktop's
// order; Shift+Tab visits them backward; with each set of the buttons'
// flags. At the top level Tab walks the whole page as on every web page:
// the bar's controls, then the window's, then on to the browser, and
// Shift+Tab the same way back, each control once.

import { lacking } from "../support/engines.mjs";
import { check, devtools } from "../support/fixture.mjs";

// The bar's controls that take the focus, in the page's order.
const bar = ["OpenGuide", "Scale", "ShowPicture", "ShowNumbers", "Source"];
// The picture's stops after the window's, while it is shown: the picture
// itself, whose arrow keys move its current cell, and the panel of sums.
const pictureStops = ["BoardPicture", "Sums"];

// Presses Tab, or Shift+Tab, `count` times, and gives the id of each
// element that took the focus, in turn, and how many of the presses the
// page kept from the browser. The presses go to Chromium all at once
// through its DevTools protocol (it handles input events in the order
// sent), in a tenth of the time of one press at a time; to another engine
// in one WebDriver BiDi command where it takes one (page.performActions),
// else one at a time. The page notes each element as it takes the focus.
async function tabThrough(page, count, forward) {
  await page.evaluate(() => {
    window.focusedInTurn = [];
    window.keptTabs = 0;
    window.noteFocus = (event) => window.focusedInTurn.push(event.target.id);
    // After the page's own listener, on the document.
    window.noteKept = (event) => {
      window.keptTabs += event.key === "Tab" && event.defaultPrevented ? 1 : 0;
    };
    document.addEventListener("focusin", window.noteFocus);
    window.addEventListener("keydown", window.noteKept);
  });
  if (lacking(["devtools"]) && page.performActions) {
    const tab = [{ type: "keyDown", value: "\uE004" }, { type: "keyUp", value: "\uE004" }];
    const shift = (type) => (forward ? [] : [{ type, value: "\uE008" }]);
    const actions = [...shift("keyDown"), ...Array.from({ length: count }, () => tab).flat(), ...shift("keyUp")];
    await page.performActions([{ type: "key", id: "tabs", actions }]);
  } else if (lacking(["devtools"])) {
    for (let i = 0; i < count; ++i) {
      await page.keyboard.press(forward ? "Tab" : "Shift+Tab");
    }
  } else {
    await pressAllAtOnce(await devtools(page), count, forward);
  }
  return page.evaluate(() => {
    document.removeEventListener("focusin", window.noteFocus);
    window.removeEventListener("keydown", window.noteKept);
    return { visited: window.focusedInTurn, kept: window.keptTabs };
  });
}

async function pressAllAtOnce(cdp, count, forward) {
  const tab = { key: "Tab", code: "Tab", windowsVirtualKeyCode: 9, modifiers: forward ? 0 : 8 };
  const presses = [];
  for (let i = 0; i < count; ++i) {
    for (const type of ["keyDown", "keyUp"]) {
      presses.push(cdp.send("Input.dispatchKeyEvent", { type, ...tab }));
    }
  }
  await Promise.all(presses);
}

// The window's enabled controls, in its Tab order, with the buttons' flags.
function enabledOf(tables, flags) {
  return tables.tabOrder.filter((id) => {
    const button = tables.buttons.indexOf(id);
    return button < 0 || flags[button];
  });
}

const flagSets = (tables) => [tables.startEnabled, [true, true, true], [false, false, false]];

check("tab order", { locale: "it-IT" }, async ({ page, tables, expectEqual, state, setState }) => {
  for (const flags of flagSets(tables)) {
    await setState(page, await (await state(page)).texts, flags);
    const enabled = enabledOf(tables, flags);
    for (const forward of [true, false]) {
      await page.focus(`[id="${forward ? enabled[0] : enabled.at(-1)}"]`);
      const { visited } = await tabThrough(page, enabled.length - 1, forward);
      const wanted = forward ? enabled.slice(1) : enabled.slice(0, -1).reverse();
      expectEqual(
        `tab order: ${forward ? "Tab" : "Shift+Tab"} with flags ${JSON.stringify(flags)}`,
        visited,
        wanted,
      );
    }
  }
});

// From the bar's title, clicked, Tab visits each control once, the bar's
// first, and once more goes where the browser takes it, not back to the
// window's first; Shift+Tab from the last visits each again, backward,
// and past the bar's first the browser takes it too. With the picture
// hidden, and shown: then the picture and its panel of sums after the
// window.
check("the whole page by Tab", { locale: "it-IT" }, async ({ page, tables, expectEqual, state, setState }) => {
  for (const picture of [false, true]) {
    await page.evaluate((shown) => {
      if (document.getElementById("Picture").hidden === shown) {
        document.getElementById("ShowPicture").click();
      }
    }, picture);
    for (const flags of flagSets(tables)) {
      await setState(page, await (await state(page)).texts, flags);
      const all = [...bar, ...enabledOf(tables, flags), ...(picture ? pictureStops : [])];
      const where = `with the picture ${picture ? "shown" : "hidden"} and flags ${JSON.stringify(flags)}`;
      // The walk before may have scrolled the page down to the picture's panel.
      const title = await page.evaluate(() => {
        window.scrollTo(0, 0);
        const r = document.querySelector("#Bar .release").getBoundingClientRect();
        return [r.left + 2, r.top + r.height / 2];
      });
      await page.mouse.click(...title);
      const ahead = await tabThrough(page, all.length + 1, true);
      expectEqual(
        `the whole page by Tab ${where}`,
        { visited: ahead.visited.slice(0, all.length), kept: ahead.kept },
        { visited: all, kept: 0 },
      );
      await page.focus(`[id="${all.at(-1)}"]`);
      const back = await tabThrough(page, all.length, false);
      expectEqual(
        `the whole page by Shift+Tab ${where}`,
        { visited: back.visited.slice(0, all.length - 1), kept: back.kept },
        { visited: [...all].reverse().slice(1), kept: 0 },
      );
    }
  }
  await page.evaluate(() => {
    if (!document.getElementById("Picture").hidden) {
      document.getElementById("ShowPicture").click();
    }
  });
});
