// SPDX-License-Identifier: GPL-3.0-or-later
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
// Beside another build of the page (BASELINE, as a maintainer keeps the
// page before a change), measured in the same run, its loads alternating
// with the page's, each figure is set against its target, met or not: the
// window built in a few calls from the WebAssembly into the page's script,
// the load in at most three quarters of the baseline's time, every click
// with the picture shown, and with it and its cells' numbers shown,
// presented within one frame at 60 Hz and in at most 1.2 times the same
// click without the picture, and the page no larger than
// PI_PAGE_LIMIT_KB (cmake/Identity.cmake, through scripts/bench-web).
//
// Medians over repetitions. A benchmark, not a test: it prints and passes,
// whether the targets are met or not, and fails only when it cannot
// measure.
//
//   node page-bench.mjs PAGE TABLES [REPETITIONS] [BASELINE]

import { readFileSync, statSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const [pagePath, tablesPath, repetitionsText, baselinePath] = process.argv.slice(2);
const repetitions = Number(repetitionsText || 25);
const tables = JSON.parse(readFileSync(tablesPath, "utf8"));
const url = pathToFileURL(pagePath).href;
const baselineUrl = baselinePath ? pathToFileURL(baselinePath).href : null;

// The targets.
const target = {
  // Calls from the WebAssembly into the page's script while the program
  // builds the window (startPage).
  seamCalls: 32,
  // The load's time, as a share of the baseline's.
  load: 0.75,
  // A click with the picture shown, to presentation.
  frameMs: 1000 / 60,
  // A click with the picture shown, as a share of the same without it.
  picture: 1.2,
  // The page's size, in KB as scripts/check-web counts them.
  pageKB: Number(process.env.PI_PAGE_LIMIT_KB),
};
const verdict = (met) => (met ? "met" : "NOT MET");
const kilobytes = (path) => Math.ceil(statSync(path).size / 1024);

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

// The time from the navigation's start to the first frame with the window.
const loadTime = async (pageUrl) => {
  const page = await browser.newPage();
  await page.goto(pageUrl);
  await page.waitForSelector("html[data-ready=true]");
  const time = await page.evaluate(() => performance.getEntriesByName("window-drawn")[0].startTime);
  await page.close();
  return time;
};
// The page and the baseline in turn, each first in every other round.
const loads = [];
const baselineLoads = [];
for (let i = 0; i < repetitions; ++i) {
  if (baselineUrl && i % 2 === 1) {
    baselineLoads.push(await loadTime(baselineUrl));
  }
  loads.push(await loadTime(url));
  if (baselineUrl && i % 2 === 0) {
    baselineLoads.push(await loadTime(baselineUrl));
  }
}

// The calls from the WebAssembly into the page's script (its imports: the
// embind calls on the page's objects and its handles, the module's own
// functions) while the program builds the window, counted in a load of
// their own, since counting slows each call. The C runtime's own calls,
// which copy large blocks of memory and grow the heap, reach no object of
// the page: they are counted apart.
const seamCalls = async (pageUrl) => {
  const page = await browser.newPage();
  await page.addInitScript(() => {
    const seam = (window.benchSeam = { calls: 0, runtime: 0, counting: false });
    const runtime = new Set(["_emscripten_memcpy_big", "_emscripten_resize_heap"]);
    const Instance = WebAssembly.Instance;
    WebAssembly.Instance = function (module, imports) {
      const counted = {};
      for (const [space, functions] of Object.entries(imports)) {
        counted[space] = {};
        for (const [name, value] of Object.entries(functions)) {
          counted[space][name] =
            typeof value !== "function"
              ? value
              : function (...args) {
                  if (seam.counting) {
                    if (runtime.has(value.name)) {
                      ++seam.runtime;
                    } else {
                      ++seam.calls;
                    }
                  }
                  return value.apply(this, args);
                };
        }
      }
      return new Instance(module, counted);
    };
    // The module sets its startPage on the object the page's script gives
    // it, and sets it again once its types are bound: each is wrapped.
    // eslint-disable-next-line no-extend-native -- a trap in the measured page alone
    Object.defineProperty(Object.prototype, "startPage", {
      configurable: true,
      set(first) {
        let startPage = first;
        Object.defineProperty(this, "startPage", {
          configurable: true,
          get() {
            return function (...args) {
              seam.counting = true;
              try {
                return startPage.apply(this, args);
              } finally {
                seam.counting = false;
              }
            };
          },
          set(next) {
            startPage = next;
          },
        });
      },
    });
  });
  await page.goto(pageUrl);
  await page.waitForSelector("html[data-ready=true]");
  const calls = await page.evaluate(() => [window.benchSeam.calls, window.benchSeam.runtime]);
  await page.close();
  return calls;
};
const [calls, runtimeCalls] = await seamCalls(url);
const [baselineCalls, baselineRuntimeCalls] = baselineUrl ? await seamCalls(baselineUrl) : [];

// The guide's worked example, initialised, with Evaluation and Improvement
// enabled: a sweep rewrites every free cell, an improvement every policy.
// Each click is a real one, the mouse pressed and released over the button,
// so that Chromium's trace holds its latency to presentation: from the
// release to the display of the frame that shows what it wrote. Beside them,
// in the same run, the texts Inizializza writes, written into the same
// boxes by a bare loop of value assignments in place of the page's handler
// on a click of that button: the browser's floor for that click.
const initialised = tables.example.steps[0];
if (initialised.click !== "Inizializza") {
  console.error("page-bench: the worked example does not begin with Inizializza");
  process.exit(1);
}
const bareTexts = tables.boxes
  .map((id, i) => [id, initialised.textsAfter[i]])
  .filter(([, text], i) => text !== tables.example.texts[i]);
const withPicture = (kind) => `${kind}, picture`;
const withNumbers = (kind) => `${kind}, picture, numbers`;
const bareName = `${bareTexts.length} bare writes`;
const buttonKinds = ["Inizializza", "Evaluation", "Improvement"];
const kinds = [...buttonKinds, bareName, ...buttonKinds.map(withPicture), ...buttonKinds.map(withNumbers)];

// Each click's figures, by kind, on the page at `pageUrl`, over `rounds`
// repetitions.
const measureClicks = async (pageUrl, rounds) => {
  const page = await browser.newPage({ locale: "it-IT" });
  await page.goto(pageUrl);
  await page.waitForSelector("html[data-ready=true]");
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
          numbers: document.getElementById("Picture").hasAttribute("data-numbers"),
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
  // window, which each of them redraws, with the sums of its panel's cell,
  // and again with its numbers shown, where the page has them; the window
  // keeps its place.
  const hasNumbers = await page.evaluate(() => document.getElementById("ShowNumbers") !== null);
  const showPicture = async (shown, numbers = false) => {
    await page.evaluate(
      ([shown, numbers]) => {
        for (const [id, on] of [
          ["ShowPicture", shown],
          ["ShowNumbers", numbers],
        ]) {
          const button = document.getElementById(id);
          if (button && (button.getAttribute("aria-pressed") === "true") !== on) {
            button.click();
          }
        }
      },
      [shown, numbers],
    );
    // Shown, its panel shows the sums of a free cell of the worked
    // example's block, which every click computes anew.
    if (shown) {
      await page.evaluate(() =>
        document.getElementById("PictureCell34")?.dispatchEvent(new PointerEvent("pointerdown", { bubbles: true })),
      );
    }
    middleOf = await middles();
  };
  const views = [
    [false, false],
    [true, false],
    ...(hasNumbers ? [[true, true]] : []),
  ];
  await browser.startTracing(page, { categories: ["input", "blink.user_timing"] });
  for (let i = 0; i < rounds; ++i) {
    for (const [shown, numbers] of views) {
      await showPicture(shown, numbers);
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
  await page.close();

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
  const expected = (kinds.length - (hasNumbers ? 0 : buttonKinds.length)) * rounds;
  if (marks.length !== clicks.length || clicks.length !== expected) {
    console.error(`page-bench: ${clicks.length} clicks, ${marks.length} marks in the trace, not ${expected}`);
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
  const clickTimes = Object.fromEntries(kinds.map((kind) => [kind, []]));
  clicks.forEach((click, i) => {
    const kind = click.bare
      ? bareName
      : click.numbers
        ? withNumbers(click.id)
        : click.picture
          ? withPicture(click.id)
          : click.id;
    clickTimes[kind].push({
      presented: presented[i],
      frame: click.drawn - click.start,
      handler: click.handled - click.start,
    });
  });

  return clickTimes;
};
// The page's clicks and the baseline's in turn, a few rounds at a time,
// each first in every other turn, so that both meet the same changes of the
// machine's speed over the run.
const times = Object.fromEntries(kinds.map((kind) => [kind, []]));
const baselineTimes = baselineUrl ? Object.fromEntries(kinds.map((kind) => [kind, []])) : null;
const add = (all, some) => {
  for (const [kind, runs] of Object.entries(some)) {
    all[kind].push(...runs);
  }
};
const roundsAtATime = 5;
for (let done = 0, turn = 0; done < repetitions; done += roundsAtATime, ++turn) {
  const rounds = Math.min(roundsAtATime, repetitions - done);
  if (baselineUrl && turn % 2 === 1) {
    add(baselineTimes, await measureClicks(baselineUrl, rounds));
  }
  add(times, await measureClicks(url, rounds));
  if (baselineUrl && turn % 2 === 0) {
    add(baselineTimes, await measureClicks(baselineUrl, rounds));
  }
}
await browser.close();

const figureOf = (runs, key) => median(runs.map((run) => run[key]).filter((ms) => ms !== null));
const printClicks = (name, clickTimes) => {
  console.log(`  ${name.padEnd(28)} to presentation   to the end of the next frame   of it the handler`);
  for (const [kind, runs] of Object.entries(clickTimes).filter(([, runs]) => runs.length > 0)) {
    const figure = (key) => `${figureOf(runs, key).toFixed(2)} ms`;
    const columns = [figure("presented").padStart(7), figure("frame").padStart(30)];
    console.log(`    ${kind.padEnd(28)} ${columns.join(" ")} ${figure("handler").padStart(19)}`);
  }
};
const row = (name, page, baseline) =>
  console.log(`  ${name.padEnd(58)} ${page.padStart(10)} ${baselineUrl ? baseline.padStart(10) : ""}`);

console.log(`page, headless Chromium with unpaced frames, medians of ${repetitions}:`);
row("", "page", "baseline");
row(
  "load to the first frame with the window and its texts",
  `${median(loads).toFixed(1)} ms`,
  baselineUrl && `${median(baselineLoads).toFixed(1)} ms`,
);
row("calls into the page's script while the window is built", String(calls), String(baselineCalls));
row("  and of the C runtime's own", String(runtimeCalls), String(baselineRuntimeCalls));
row("size", `${kilobytes(pagePath)} KB`, baselineUrl && `${kilobytes(baselinePath)} KB`);
printClicks("clicks of the page", times);
if (baselineTimes) {
  printClicks("clicks of the baseline", baselineTimes);
}

// Each target, met or not.
console.log("targets:");
console.log(
  `  the window built in at most ${target.seamCalls} calls: ${calls}  ${verdict(calls <= target.seamCalls)}`,
);
if (baselineUrl) {
  const share = median(loads) / median(baselineLoads);
  console.log(
    `  the load in at most ${target.load} of the baseline's time: ${share.toFixed(2)}  ` +
      verdict(share <= target.load),
  );
} else {
  console.log("  the load beside the baseline's: no baseline given");
}
// The clicks with the picture, or with it and its numbers: each presented
// within a frame, and in at most target.picture times the same click
// without the picture.
const pictureTargets = (what, withView) => {
  const runs = buttonKinds.flatMap((kind) => times[withView(kind)]);
  const presentedRuns = runs.map((run) => run.presented).filter((ms) => ms !== null);
  const late = presentedRuns.filter((ms) => ms > target.frameMs).length;
  console.log(
    `  every click with ${what} presented within ${target.frameMs.toFixed(1)} ms: ` +
      `the slowest ${Math.max(...presentedRuns).toFixed(2)} ms, ${late} of ${presentedRuns.length} later  ` +
      verdict(late === 0),
  );
  const shares = buttonKinds.map((kind) => [
    kind,
    figureOf(times[withView(kind)], "presented") / figureOf(times[kind], "presented"),
  ]);
  console.log(
    `  each click with ${what} in at most ${target.picture} times its time without the picture: ` +
      `${shares.map(([kind, share]) => `${kind} ${share.toFixed(2)}`).join(", ")}  ` +
      verdict(shares.every(([, share]) => share <= target.picture)),
  );
};
pictureTargets("the picture", withPicture);
pictureTargets("the picture and its numbers", withNumbers);
console.log(
  `  the page at most ${target.pageKB} KB: ${kilobytes(pagePath)} KB  ` +
    verdict(kilobytes(pagePath) <= target.pageKB),
);
