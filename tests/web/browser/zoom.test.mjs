// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's zoom on a desktop's screen: at 200 % and 400 % the window is
// drawn twice and four times as large on the screen as at 100 %, the
// message box's text too, whether the window fits the screen or is at
// 100 %; the page scrolls to what lies beyond the screen.

import { lacking } from "../support/engines.mjs";
import { check } from "../support/fixture.mjs";
import { showPicture } from "../support/page-actions.mjs";
import { contextOptions, devices } from "../support/devices.mjs";

const desktop = devices[0];
const { width, height } = desktop.viewport;

// The browser's zoom as the browser makes it: the viewport, in the page's
// pixels, divided by the zoom's factor and devicePixelRatio multiplied by
// it, through Chromium's DevTools protocol where the engine has it, else
// the viewport's size and ratio. Returns once the page has drawn the next
// frame.
async function zoomTo(page, cdp, zoom) {
  const size = { width: Math.floor(width / zoom), height: Math.floor(height / zoom) };
  if (cdp) {
    await cdp.send("Emulation.setDeviceMetricsOverride", { ...size, deviceScaleFactor: zoom, mobile: false });
  } else {
    await page.setViewportSize({ ...size, deviceScaleFactor: zoom });
  }
  await page.waitForFunction((zoom) => window.devicePixelRatio === zoom, zoom);
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

// What the screen shows, in its own pixels: the window's width, the height
// of the open box's first character, and whether the page can scroll to
// the window's far corner.
async function drawn(page) {
  return page.evaluate(() => {
    const ratio = window.devicePixelRatio;
    const form = document.getElementById("Form1").getBoundingClientRect();
    const text = document.querySelector("#Box .text").firstChild;
    const range = document.createRange();
    range.setStart(text, 0);
    range.setEnd(text, 1);
    // The window's far corner, in the page's coordinates, in view once
    // scrolled as far as the page goes.
    const root = document.documentElement;
    const corner = [form.right + window.scrollX, form.bottom + window.scrollY];
    window.scrollTo(root.scrollWidth, root.scrollHeight);
    const reached = [
      window.scrollX + root.clientWidth >= corner[0] - 0.5,
      window.scrollY + root.clientHeight >= corner[1] - 0.5,
    ];
    window.scrollTo(0, 0);
    return {
      window: form.width * ratio,
      character: range.getBoundingClientRect().height * ratio,
      reached,
    };
  });
}

// `actual` is `expected` to two screen pixels.
const near = (actual, expected) => (Math.abs(actual - expected) <= 2 ? "as expected" : `${actual} for ${expected}`);

// Each case: the zoom, and whether the picture is shown. At 400 % the
// viewport's width is no whole pixel (341.5), and the emulated one is a
// pixel narrower; without the picture the window fills the room's height,
// and 768 is 4 × 192.
const cases = [
  { zoom: 2, picture: true },
  { zoom: 2, picture: false },
  { zoom: 4, picture: false },
];

check("zoom", { needs: ["page zoom"] }, async ({ openPage, expectEqual, tables, setState, click, devtools }) => {
  const page = await openPage("it-IT", contextOptions(desktop));
  const cdp = lacking(["devtools"]) ? null : await devtools(page);
  // A failing click's warning: the box open through every zoom.
  const f = tables.failingClicks[0];
  for (const fit of [true, false]) {
    const scale = fit ? "fit" : "100";
    if ((await page.evaluate(() => document.documentElement.dataset.scale)) !== scale) {
      await page.click("#Scale");
    }
    for (const { zoom, picture } of cases) {
      const name = `zoom ${zoom * 100} %, ${fit ? "fit to the screen" : "at 100 %"}, ${picture ? "the picture shown" : "no picture"}`;
      await zoomTo(page, cdp, 1);
      await showPicture(page, picture);
      await setState(page, f.texts, f.from);
      await click(page, f.click);
      const before = await drawn(page);
      await zoomTo(page, cdp, zoom);
      const after = await drawn(page);
      expectEqual(
        `${name}: the window and the box's text ${zoom} times as large on the screen, the window reached by scrolling`,
        { window: near(after.window, zoom * before.window), text: near(after.character, zoom * before.character), reached: after.reached },
        { window: "as expected", text: "as expected", reached: [true, true] },
      );
      await page.keyboard.press("Escape");
      await page.waitForFunction(() => !document.getElementById("Box").open);
    }
  }
});
