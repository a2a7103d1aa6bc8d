// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the page in Debian's Chromium, headless, at the end of the guide's
// worked example, the state the README's picture of the desktop window
// shows: a picture of the window as the page draws it, and, when a second
// file is named, the picture of the board the page draws beside it then.
//
//   node screenshot.mjs PAGE TABLES OUTPUT.png [PICTURE.png]

import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const [pagePath, tablesPath, output, pictureOutput] = process.argv.slice(2);
if (!output) {
  console.error("usage: node screenshot.mjs PAGE TABLES OUTPUT.png");
  process.exit(2);
}
const tables = JSON.parse(readFileSync(tablesPath, "utf8"));
const browser = await chromium.launch({
  executablePath: process.env.PI_CHROMIUM || "/usr/bin/chromium",
  // Every tile drawn anew for each frame: a tile kept from an earlier frame
  // antialiases a frame's rounded corner one grey level apart, so the same
  // page gave one of three pictures from run to run.
  args: ["--disable-partial-raster", ...(process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [])],
});
// A viewport of the window's size, as the tables give it, and the page's bar;
// the window at 100 %.
const [width, height] = tables.client;
const page = await browser.newPage({ locale: "it-IT", viewport: { width, height } });
await page.goto(pathToFileURL(pagePath).href);
await page.waitForSelector("html[data-ready=true]");
// At 100 %, and taller by what is above the window, the page's bar, so
// that the page does not scroll.
const top = await page.evaluate(() => {
  document.getElementById("Scale").click();
  return document.getElementById("Form1").getBoundingClientRect().top;
});
await page.setViewportSize({ width, height: height + Math.ceil(top) });
await page.evaluate(
  ({ ids, texts }) => {
    ids.forEach((id, i) => {
      document.getElementById(id).value = texts[i];
    });
  },
  { ids: tables.boxes, texts: tables.example.texts },
);
for (const step of tables.example.steps) {
  await page.click(`[id="${step.click}"]`);
  if (await page.evaluate(() => document.getElementById("Box").open)) {
    await page.keyboard.press("Enter");
  }
}
await page.locator("#Form1").screenshot({ path: output });
if (pictureOutput) {
  await page.click("#ShowPicture");
  await page.locator("#Picture svg").screenshot({ path: pictureOutput });
}
await browser.close();
