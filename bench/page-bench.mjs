// The page's speed in Debian's Chromium, headless: the load, from the start
// of the navigation to the first frame with the window and its texts, and
// each of the three clicks, to the presentation of the frame that shows the
// page updated, and to the end of that frame on the page's thread: the
// click's handler, the tasks it queued, and the frame's style, layout, paint
// and layering.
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
// Each click is a real one, the mouse pressed and released over the button,
// so that Chromium's trace holds its latency to presentation: from the
// release to the display of the frame that shows what it wrote. Beside them,
// in the same run, the texts Inizializza writes, written into the same
// boxes by a bare loop of value assignments in place of the page's handler
// on a click of that button: the browser's floor for that click.
const page = await browser.newPage({ locale: "it-IT" });
await page.goto(url);
await page.waitForSelector("html[data-ready=true]");
const initialised = tables.example.steps[0];
if (initialised.click !== "Inizializza") {
  console.error("page-bench: the worked example does not begin with Inizializza");
  process.exit(1);
}
const bareTexts = tables.boxes
  .map((id, i) => [id, initialised.textsAfter[i]])
  .filter(([, text], i) => text !== tables.example.texts[i]);
await page.evaluate((bareTexts) => {
  window.bench = { clicks: [], bare: false };
  let last = null;
  addEventListener(
    "click",
    (event) => {
      // The bar's button that shows the picture is no click measured.
      if (event.target.closest("#Bar")) {
        return;
      }
      // The mark stands in the trace too, where it finds its release.
      performance.mark("bench-click");
      last = {
        id: event.target.id,
        bare: window.bench.bare,
        picture: !document.getElementById("Picture").hidden,
        start: performance.now(),
      };
      window.bench.clicks.push(last);
      if (last.bare) {
        event.stopImmediatePropagation();
        for (const [id, text] of bareTexts) {
          document.getElementById(id).value = text;
        }
        last.handled = performance.now();
      }
      const click = last;
      requestAnimationFrame(() =>
        setTimeout(() => {
          click.drawn = performance.now();
        }, 0),
      );
    },
    true,
  );
  addEventListener("click", (event) => {
    if (!event.target.closest("#Bar")) {
      last.handled = performance.now();
    }
  });
}, bareTexts);
// The buttons' middles, measured anew whenever the picture is shown or hidden.
const middles = () =>
  page.evaluate((buttons) => {
    const out = {};
    for (const id of buttons) {
      const r = document.getElementById(id).getBoundingClientRect();
      out[id] = [r.left + r.width / 2, r.top + r.height / 2];
    }
    return out;
  }, tables.buttons);
let middleOf = await middles();

// Sets the example's texts and the flags, or only the flags, then lets a few
// frames and the tasks queued before them pass, so that a click finds
// nothing of the work before it still to do.
const prepare = (flags, texts) =>
  page.evaluate(
    async ({ ids, texts, buttons, flags }) => {
      if (texts) {
        ids.forEach((id, i) => {
          document.getElementById(id).value = texts[i];
        });
      }
      buttons.forEach((id, i) => {
        if (flags[i] !== null) {
          document.getElementById(id).disabled = !flags[i];
        }
      });
      const box = document.getElementById("Box");
      if (box.open) {
        box.close();
      }
      for (let i = 0; i < 3; ++i) {
        await new Promise((resolve) => requestAnimationFrame(resolve));
        await new Promise((resolve) => setTimeout(resolve, 0));
      }
    },
    { ids: tables.boxes, texts, buttons: tables.buttons, flags },
  );
const clickAndWait = async (id, bare = false) => {
  await page.evaluate((bare) => {
    window.bench.bare = bare;
  }, bare);
  await page.mouse.click(...middleOf[id]);
  await page.waitForFunction(() => window.bench.clicks.at(-1)?.drawn !== undefined);
};

// The three clicks again with the picture of the board shown beside the
// window, which each of them redraws; the window keeps its place.
const withPicture = (kind) => `${kind}, picture`;
const showPicture = async (shown) => {
  await page.evaluate((shown) => {
    const button = document.getElementById("ShowPicture");
    if ((button.getAttribute("aria-pressed") === "true") !== shown) {
      button.click();
    }
  }, shown);
  middleOf = await middles();
};
const bareName = `${bareTexts.length} bare writes`;
const buttonKinds = ["Inizializza", "Evaluation", "Improvement"];
const kinds = [...buttonKinds, bareName, ...buttonKinds.map(withPicture)];
await browser.startTracing(page, { categories: ["input", "blink.user_timing"] });
for (let i = 0; i < repetitions; ++i) {
  for (const shown of [false, true]) {
    await showPicture(shown);
    await prepare([true, false, false], tables.example.texts);
    await clickAndWait("Inizializza");
    await prepare([null, null, null]);
    await clickAndWait("Evaluation");
    await prepare([null, null, true]);
    await clickAndWait("Improvement");
  }
  await showPicture(false);
  await prepare([true, false, false], tables.example.texts);
  await clickAndWait("Inizializza", true);
}
const trace = JSON.parse((await browser.stopTracing()).toString()).traceEvents;
const clicks = await page.evaluate(() => window.bench.clicks);
await browser.close();

// Each click's latency to presentation: that of the mouse's release whose
// EventLatency, in the trace, spans the click's mark. Chromium leaves out
// now and then the latency of an event; such a click has no figure.
const begins = new Map();
const releases = [];
for (const event of trace.filter(({ name }) => name === "EventLatency")) {
  const key = event.id2?.local ?? event.id;
  if (event.ph === "b" && event.args?.event_latency?.event_type === "MOUSE_RELEASED") {
    begins.set(key, event.ts);
  } else if (event.ph === "e" && begins.has(key)) {
    releases.push({ begin: begins.get(key), end: event.ts });
    begins.delete(key);
  }
}
const marks = trace
  .filter(({ name, ph }) => name === "bench-click" && ph !== "e")
  .map(({ ts }) => ts)
  .sort((a, b) => a - b);
if (marks.length !== clicks.length || clicks.length !== kinds.length * repetitions) {
  console.error(
    `page-bench: ${clicks.length} clicks, ${marks.length} marks in the trace, ` +
      `not ${kinds.length * repetitions}`,
  );
  process.exit(1);
}
const presented = marks.map((mark) => {
  const release = releases.find(({ begin, end }) => begin <= mark && mark <= end);
  return release ? (release.end - release.begin) / 1000 : null;
});
if (presented.filter((ms) => ms === null).length > clicks.length / 10) {
  console.error("page-bench: the trace holds the latency of too few clicks");
  process.exit(1);
}
const times = Object.fromEntries(kinds.map((kind) => [kind, []]));
clicks.forEach((click, i) => {
  times[click.bare ? bareName : click.picture ? withPicture(click.id) : click.id].push({
    presented: presented[i],
    frame: click.drawn - click.start,
    handler: click.handled - click.start,
  });
});

console.log(`page, headless Chromium with unpaced frames, medians of ${repetitions}:`);
console.log(`  load to the first frame with the window and its texts  ${median(loads).toFixed(1)} ms`);
console.log("  click                to presentation   to the end of the next frame   of it the handler");
for (const [kind, runs] of Object.entries(times)) {
  const figure = (key) =>
    `${median(runs.map((run) => run[key]).filter((ms) => ms !== null)).toFixed(2)} ms`;
  const columns = [figure("presented").padStart(15), figure("frame").padStart(30)];
  console.log(`  ${kind.padEnd(20)} ${columns.join(" ")} ${figure("handler").padStart(19)}`);
}
