// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a tablet's and a phone's screen, both ways: a long press
// shows a control's help, whole in view, and leaves the window as it was; a
// tap elsewhere hides it; and the part of the screen the user sees, zoomed
// in or not, holds the box with the focus and an open box whole.

import { lacking } from "../support/engines.mjs";
import { check, devtools } from "../support/fixture.mjs";
import { contextOptions, touchDevices } from "../support/devices.mjs";

// A touch held and released: through Chromium's DevTools protocol, else the
// engine's own touchscreen's.
async function touchOf(page) {
  if (lacking(["devtools"])) {
    return page.touchscreen;
  }
  const cdp = await devtools(page);
  return {
    touchStart: (x, y) => cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] }),
    touchEnd: () => cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] }),
  };
}

// The window's state a long press must leave as it was.
async function untouched(page, tables) {
  return page.evaluate((buttons) => {
    const e = document.activeElement;
    return {
      focus: e.id,
      selection: [e.selectionStart ?? null, e.selectionEnd ?? null],
      texts: Array.from(document.querySelectorAll("#Form1 > input")).map((b) => b.value),
      flags: buttons.map((id) => !document.getElementById(id).disabled),
      boxOpen: document.getElementById("Box").open,
    };
  }, tables.buttons);
}

// A long press on a box or a button shows its help, whole in view, and
// takes neither the focus nor the text nor a click; a tap elsewhere hides
// it. A box with a text too wide for it shows the text too, as its
// tooltip does.
async function checkLongPress({ openPage, release, expectEqual, tables }) {
  const w = tables.wholeText;
  const help = tables.helpAndNames["it-IT"].help;
  const cases = [
    { name: "Gamma", id: "Gamma", text: null, tip: help.Gamma },
    { name: "Inizializza", id: "Inizializza", text: null, tip: help.Inizializza },
    { name: `${w.box} with a text too wide for it`, id: w.box, text: w.text, tip: w.tips["it-IT"] },
  ];
  for (const device of touchDevices) {
    const page = await openPage("it-IT", contextOptions(device));
    const touch = await touchOf(page);
    for (const c of cases) {
      if (c.text !== null) {
        await page.evaluate(([id, text]) => {
          document.getElementById(id).value = text;
        }, [c.id, c.text]);
      }
      const before = await untouched(page, tables);
      const [x, y] = await page.evaluate((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];
      }, c.id);
      await touch.touchStart(x, y);
      const shown = await page
        .waitForFunction(() => document.getElementById("Tip")?.hidden === false, null, { timeout: 5000 })
        .then(
          () => true,
          () => false,
        );
      await touch.touchEnd();
      const tip = await page.evaluate(() => {
        const tip = document.getElementById("Tip");
        const r = tip?.getBoundingClientRect();
        const view = window.visualViewport;
        return tip
          ? {
              text: tip.textContent,
              inView:
                r.left >= view.offsetLeft &&
                r.top >= view.offsetTop &&
                r.right <= view.offsetLeft + view.width &&
                r.bottom <= view.offsetTop + view.height,
            }
          : null;
      });
      expectEqual(
        `long press on ${c.name}, ${device.name}: its help, whole in view`,
        [shown, tip],
        [true, { text: c.tip, inView: true }],
      );
      // A frame later, whatever the release sent has run.
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
      expectEqual(
        `long press on ${c.name}, ${device.name}: focus, texts and flags as they were`,
        await untouched(page, tables),
        before,
      );
      // The bar's corner, left of its texts.
      await page.touchscreen.tap(2, 2);
      expectEqual(
        `long press on ${c.name}, ${device.name}: a tap elsewhere hides the help`,
        await page.evaluate(() => document.getElementById("Tip")?.hidden ?? null),
        true,
      );
    }
    await release(page);
  }
}

// The part of the screen the user sees shrinks (a pinch zoom here, an
// on-screen keyboard on a phone): the box with the focus stays in it, and
// an open box is whole in it, with its OK, at every size of the screen.
async function checkInView({ openPage, release, expectEqual, tables, setState, closeBox }) {
  const g = tables.gammaNotANumber;
  for (const device of touchDevices) {
    for (const zoom of [1, 3]) {
      const page = await openPage("it-IT", contextOptions(device));
      // The page's zoom through Chromium's DevTools protocol.
      const cdp = await devtools(page);
      await page.evaluate((id) => document.getElementById(id).focus({ preventScroll: true }), "Vs(99)");
      await cdp.send("Emulation.setPageScaleFactor", { pageScaleFactor: zoom });
      await page.waitForFunction((zoom) => window.visualViewport.scale === zoom, zoom);
      // The page has seen the view's change.
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
      const view = async (id) =>
        page.evaluate((id) => {
          const r = document.querySelector(id).getBoundingClientRect();
          const v = window.visualViewport;
          return (
            r.left >= v.offsetLeft - 0.01 &&
            r.top >= v.offsetTop - 0.01 &&
            r.right <= v.offsetLeft + v.width + 0.01 &&
            r.bottom <= v.offsetTop + v.height + 0.01
          );
        }, id);
      if (zoom > 1) {
        expectEqual(`in view, ${device.name} zoomed in: the box with the focus`, await view('[id="Vs(99)"]'), true);
      }
      await setState(page, g.texts, g.from);
      await page.evaluate(() => document.getElementById("Evaluation").click());
      const open = await page.evaluate(() => document.getElementById("Box").open);
      expectEqual(
        `in view, ${device.name} at zoom ${zoom}: a box whole in view, with its OK`,
        [open, await view("#Box"), await view("#Box .ok")],
        [true, true, true],
      );
      await closeBox(page);
      await release(page);
    }
  }
}

check("long press on", { needs: ["touch"] }, checkLongPress);
check("in view", { needs: ["devtools", "touch"] }, checkInView);
