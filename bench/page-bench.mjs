// The page's speed in Debian's Chromium, headless: the load, from the start
// of the navigation to the first frame with the window, and each of the
// three clicks, from the click to the next frame with the page updated.
// Headless Chromium draws at 60 frames a second whatever it is told, so a
// click also waits up to 16.7 ms for the next frame to begin; the work is
// that time less the wait: the click's handler, then the frame's style,
// layout and paint. Medians over repetitions. A benchmark, not a test: it
// prints and passes.
//
//   node page-bench.mjs PAGE TABLES [REPETITIONS]

import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { pathToFileURL } from "node:url";

// playwright-core as the page's check installs it.
const require = createRequire(new URL("../tests/web/package.json", import.meta.url));
const { chromium } = require("playwright-core");

const [pagePath, tablesPath, repetitionsText] = process.argv.slice(2);
const repetitions = Number(repetitionsText || 25);
const tables = JSON.parse(readFileSync(tablesPath, "utf8"));
const url = pathToFileURL(pagePath).href;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const browser = await chromium.launch({
  executablePath: process.env.PI_CHROMIUM || "/usr/bin/chromium",
  args: process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [],
});

const loads = [];
for (let i = 0; i < repetitions; ++i) {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForSelector("html[data-ready=true]");
  loads.push(await page.evaluate(() => performance.getEntriesByName("window-drawn")[0].startTime));
  await page.close();
}

// The guide's worked example, initialised, with Evaluation and Improvement
// enabled: a sweep rewrites every free cell, an improvement every policy.
const page = await browser.newPage({ locale: "it-IT" });
await page.goto(url);
await page.waitForSelector("html[data-ready=true]");
const clicks = await page.evaluate(
  async ({ ids, texts, buttons, repetitions }) => {
    const set = (flags) => {
      ids.forEach((id, i) => {
        document.getElementById(id).value = texts[i];
      });
      buttons.forEach((id, i) => {
        document.getElementById(id).disabled = !flags[i];
      });
    };
    const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
    const afterPaint = () => new Promise((resolve) => setTimeout(resolve, 0));
    const timed = async (id) => {
      await nextFrame();
      await afterPaint();
      const start = performance.now();
      document.getElementById(id).click();
      const handled = performance.now();
      await nextFrame();
      const frameBegun = performance.now();
      await afterPaint();
      const painted = performance.now();
      return { frame: painted - start, work: handled - start + (painted - frameBegun) };
    };
    const times = { Inizializza: [], Evaluation: [], Improvement: [] };
    for (let i = 0; i < repetitions; ++i) {
      set([true, false, false]);
      times.Inizializza.push(await timed("Inizializza"));
      times.Evaluation.push(await timed("Evaluation"));
      document.getElementById("Improvement").disabled = false;
      times.Improvement.push(await timed("Improvement"));
      const box = document.getElementById("Box");
      if (box.open) {
        box.close();
      }
    }
    return times;
  },
  { ids: tables.boxes, texts: tables.example.texts, buttons: tables.buttons, repetitions },
);
await browser.close();

console.log(`page, headless Chromium, medians of ${repetitions}:`);
console.log(`  load to the first frame with the window  ${median(loads).toFixed(1)} ms`);
for (const [button, times] of Object.entries(clicks)) {
  const frame = median(times.map((t) => t.frame)).toFixed(2);
  const work = median(times.map((t) => t.work)).toFixed(2);
  console.log(
    `  click ${button.padEnd(12)} to the next frame ${frame} ms, of it the page's work ${work} ms`,
  );
}
