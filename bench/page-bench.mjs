// The page's speed in Debian's Chromium, headless: the load, from the start
// of the navigation to the first frame with the window, and each of the
// three clicks, from the click to the end of the next frame, the one that
// shows the page updated: the click's handler, the tasks it queued, and the
// frame's style, layout, paint and layering on the page's thread.
//
// Headless Chromium begins its frames on a 60 Hz clock: a click would wait
// for the clock's next tick, and the page's own time could not be told from
// that wait by timing the frame from its requestAnimationFrame callbacks,
// since Chromium lays the page out before it runs them. Launched with
// unpaced frames (--disable-frame-rate-limit), each drawn only once the
// page's thread has finished it (--run-all-compositor-stages-before-draw),
// Chromium begins the next frame as soon as the page asks for one, so the
// time to the end of the next frame holds no wait. The bench checks that
// the frames are unpaced before it measures.
//
// Medians over repetitions. A benchmark, not a test: it prints and passes,
// and fails only when it cannot measure.
//
//   node page-bench.mjs PAGE TABLES [REPETITIONS]

import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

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
  args: [
    "--disable-frame-rate-limit",
    "--run-all-compositor-stages-before-draw",
    ...(process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : []),
  ],
});

// Frames that follow one another with nothing to do come far faster than
// 60 a second once the clock is off; if they do not, the figures below
// would hold the clock's wait.
{
  const page = await browser.newPage();
  await page.setContent("<!DOCTYPE html><p>frames</p>");
  const interval = await page.evaluate(async () => {
    const times = [];
    for (let i = 0; i < 31; ++i) {
      await new Promise((resolve) => requestAnimationFrame(resolve));
      times.push(performance.now());
    }
    const gaps = times.slice(1).map((time, i) => time - times[i]);
    return gaps.sort((a, b) => a - b)[gaps.length >> 1];
  });
  await page.close();
  if (!(interval < 5)) {
    console.error(`page-bench: Chromium still paces its frames (one each ${interval} ms)`);
    process.exit(1);
  }
}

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
    const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
    const afterFrame = () => new Promise((resolve) => setTimeout(resolve, 0));
    // A few frames, and the tasks queued before them, so that a click
    // finds nothing of the work before it still to do.
    const settle = async () => {
      for (let i = 0; i < 3; ++i) {
        await nextFrame();
        await afterFrame();
      }
    };
    const set = (flags) => {
      ids.forEach((id, i) => {
        document.getElementById(id).value = texts[i];
      });
      buttons.forEach((id, i) => {
        document.getElementById(id).disabled = !flags[i];
      });
    };
    const timed = async (id) => {
      await settle();
      const start = performance.now();
      document.getElementById(id).click();
      const handled = performance.now();
      await nextFrame();
      await afterFrame();
      const drawn = performance.now();
      return { frame: drawn - start, handler: handled - start };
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

console.log(`page, headless Chromium with unpaced frames, medians of ${repetitions}:`);
console.log(`  load to the first frame with the window  ${median(loads).toFixed(1)} ms`);
for (const [button, times] of Object.entries(clicks)) {
  const frame = median(times.map((t) => t.frame)).toFixed(2);
  const handler = median(times.map((t) => t.handler)).toFixed(2);
  console.log(
    `  click ${button.padEnd(12)} to the end of the next frame ${frame} ms, of it the handler ${handler} ms`,
  );
}
