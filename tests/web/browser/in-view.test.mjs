// The part of a tablet's or a phone's screen the user sees, zoomed in or
// not: the box with the focus and an open box stay whole in it.

import { check, devtools } from "../support/fixture.mjs";
import { contextOptions, touchDevices } from "../support/devices.mjs";

// The part of the screen the user sees shrinks (a pinch zoom here, an
// on-screen keyboard on a phone): the box with the focus stays in it, and
// an open box is whole in it, with its OK, at every size of the screen.
async function checkInView({ openPage, expectEqual, tables, setState, closeBox }) {
  const g = tables.gammaNotANumber;
  for (const device of touchDevices) {
    for (const zoom of [1, 3]) {
      const page = await openPage("it-IT", contextOptions(device));
      // Touch and the page's zoom through Chromium's DevTools protocol.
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
      await page.context().close();
    }
  }
}


check("in view", {}, checkInView);
