// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the page in Debian's Chromium, headless, at the end of the guide's
// worked example, the state the README's picture of the desktop window
// shows: a picture of the window as the page draws it, and, when a second
// file is named, the picture of the board the page draws beside it then.
// When a third is named, the series of pictures of the first evaluation, as
// the book shows it: the board at sweeps k = 0 (just initialised), 1, 2, 3
// and 10, and at the sweep that ends it, with the values' numbers, three
// to a row, each with its k.
//
//   node screenshot.mjs PAGE TABLES OUTPUT.png [PICTURE.png [SERIES.png]]

import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const [pagePath, tablesPath, output, pictureOutput, seriesOutput] = process.argv.slice(2);
if (!output) {
  console.error("usage: node screenshot.mjs PAGE TABLES OUTPUT.png");
  process.exit(2);
}
// The sweeps of the first evaluation that the series shows; the last
// picture is of the sweep whose message ends the evaluation.
const seriesSweeps = [0, 1, 2, 3, 10];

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
const page = await openExample({ width, height });
// At 100 %, and taller by what is above the window, the page's bar, so
// that the page does not scroll.
const top = await page.evaluate(() => {
  document.getElementById("Scale").click();
  return document.getElementById("Form1").getBoundingClientRect().top;
});
await page.setViewportSize({ width, height: height + Math.ceil(top) });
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
if (seriesOutput) {
  await drawSeries(seriesOutput);
}
await browser.close();

// A page in Italian with the worked example's texts typed in.
async function openExample(viewport) {
  const opened = await browser.newPage({ locale: "it-IT", viewport });
  await opened.goto(pathToFileURL(pagePath).href);
  await opened.waitForSelector("html[data-ready=true]");
  await opened.evaluate(
    ({ ids, texts }) => {
      ids.forEach((id, i) => {
        document.getElementById(id).value = texts[i];
      });
    },
    { ids: tables.boxes, texts: tables.example.texts },
  );
  return opened;
}

async function drawSeries(path) {
  const run = await openExample({ width: 1920, height: 1080 });
  // The picture at 100 %, with its numbers, as the book's figure has them.
  await run.click("#Scale");
  await run.click("#ShowNumbers");
  const shots = [];
  const shoot = async (label) => {
    shots.push({ label, data: (await run.locator("#Picture svg").screenshot()).toString("base64") });
  };
  await run.click('[id="Inizializza"]');
  await shoot("k = 0");
  for (let k = 1; ; ++k) {
    await run.click('[id="Evaluation"]');
    const ended = await run.evaluate(() => document.getElementById("Box").open);
    if (ended) {
      await run.keyboard.press("Enter");
      await shoot(`k = ${k}`);
      break;
    }
    if (seriesSweeps.includes(k)) {
      await shoot(`k = ${k}`);
    }
  }
  await run.close();
  // The six side by side, three to a row, in a page of their own.
  const sheet = await browser.newPage({ viewport: { width: 100, height: 100 } });
  await sheet.setContent(
    `<body style="margin:0;background:#fff;font:bold 18px sans-serif">` +
      `<div id="series" style="display:inline-grid;grid-template-columns:repeat(3,auto);gap:12px 24px;padding:8px">` +
      shots
        .map(
          (shot) =>
            `<figure style="margin:0;text-align:center"><figcaption>${shot.label}</figcaption>` +
            `<img src="data:image/png;base64,${shot.data}"></figure>`,
        )
        .join("") +
      `</div></body>`,
  );
  await sheet.locator("#series").screenshot({ path });
  await sheet.close();
}
