// SPDX-License-Identifier: GPL-3.0-or-later
// Under forced colours (a high-contrast theme), light and dark, every part
// of the page keeps its ink visible in the system's colours: the bar, the
// window's boxes, buttons and frames, the picture's arrows, marks, numbers
// and legend, its current cell's ring and the panel of sums, the message
// box and the guide. Each part's picture must hold
// pixels that stand out from its background by a contrast ratio of at
// least 3, the least a control's parts need.

import { check } from "../support/fixture.mjs";
import { showPicture } from "../support/page-actions.mjs";

const leastContrast = 3;
// Fewer ink pixels than this in a part: it is not drawn.
const leastInk = 8;

// The pixels of a PNG, decoded by a blank page of the same browser: each
// part's background, its most common colour, and the number of pixels
// standing out from it.
async function inkOf(scratch, png) {
  return scratch.evaluate(async ([source, leastContrast]) => {
    const image = new Image();
    image.src = `data:image/png;base64,${source}`;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const { data } = context.getImageData(0, 0, image.width, image.height);
    const counts = new Map();
    for (let i = 0; i < data.length; i += 4) {
      const key = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
      counts.set(key, (counts.get(key) ?? 0) + 1);
    }
    let background = 0;
    let most = -1;
    for (const [key, count] of counts) {
      if (count > most) {
        [background, most] = [key, count];
      }
    }
    const channel = (c) => {
      const v = c / 255;
      return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
    };
    const luminance = (r, g, b) => 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
    const back = luminance(background >> 16, (background >> 8) & 255, background & 255);
    let ink = 0;
    for (let i = 0; i < data.length; i += 4) {
      const l = luminance(data[i], data[i + 1], data[i + 2]);
      if ((Math.max(l, back) + 0.05) / (Math.min(l, back) + 0.05) >= leastContrast) {
        ++ink;
      }
    }
    return { background: `#${background.toString(16).padStart(6, "0")}`, ink };
  }, [png.toString("base64"), leastContrast]);
}

// Where each part named lies in the page now, in the page's pixels, or
// null for a part not found.
async function rectangles(page, names) {
  return page.evaluate((names) => {
    const frameLineTop = parseFloat(getComputedStyle(document.documentElement).getPropertyValue("--frame-line-top"));
    const rect = (e) => e && e.getBoundingClientRect();
    const picture = document.querySelector("#Picture svg");
    const cells = picture ? [...picture.querySelectorAll(":scope > g[transform]")] : [];
    const shown = (e) => e.getAttribute("display") !== "none";
    const inset = (r) => r && { x: r.left + 3, y: r.top + 3, width: r.width - 6, height: r.height - 6 };
    const finders = {
      bar: () => rect(document.getElementById("Bar")),
      box: () => rect(document.querySelector("#Form1 > input")),
      button: () => rect(document.querySelector("#Form1 > button:not(:disabled)")),
      // A strip of a frame's left side below its caption: its line on its
      // face.
      "frame's line": () => {
        const r = rect(document.querySelector("#Form1 > fieldset"));
        const scale = r.width / document.querySelector("#Form1 > fieldset").offsetWidth;
        return { x: r.left, y: r.top + (frameLineTop + 4) * scale, width: 6, height: 24 };
      },
      // Inside a cell, clear of its grid lines.
      "picture's arrows": () => inset(rect(cells.find((g) => shown(g.children[2]) && !shown(g.children[3])))),
      "picture's mark": () => inset(rect(cells.find((g) => shown(g.children[3])))),
      "picture's grid lines": () => {
        const r = rect(cells.find((g) => !shown(g.children[2]) && !shown(g.children[3])));
        return r && { x: r.left - 2, y: r.top - 2, width: r.width + 4, height: r.height + 4 };
      },
      "legend's least number": () => rect(picture?.querySelector(":scope > g[role=img]:not([transform]) > text")),
      "legend's greatest number": () =>
        rect(picture?.querySelectorAll(":scope > g[role=img]:not([transform]) > text")[1]),
      "picture's number": () => rect(picture?.querySelector('text.number[display="inline"]')),
      "row's number": () => rect(picture?.querySelector(".labels > text[text-anchor=end]")),
      "column's number": () => rect(picture?.querySelector(".labels > text[text-anchor=middle]")),
      "legend's mark": () => rect(picture?.querySelector('text.mark[display="inline"]')),
      "panel's heading": () => rect(document.querySelector("#Sums h2")),
      // The panel's first line of sums, which scrolls under its heading.
      "panel's sums": () => {
        const r = rect(document.querySelector("#Sums .sweep"));
        return r && { x: r.left, y: r.top, width: r.width, height: Math.min(r.height, 14) };
      },
      "box's text": () => rect(document.querySelector("#Box .text")),
      "box's OK": () => rect(document.querySelector("#Box .ok")),
      "guide's text": () => rect(document.querySelector("#Guide .content p")),
      "guide's Close": () => rect(document.querySelector("#Guide .close")),
    };
    return Object.fromEntries(
      names.map((name) => {
        const r = finders[name]();
        return [name, r ? { x: r.x ?? r.left, y: r.y ?? r.top, width: r.width, height: r.height } : null];
      }),
    );
  }, names);
}

// Each part named: where it is, and whether its ink shows; a part not found
// or drawn empty is reported as such.
async function visibility(page, scratch, names) {
  const found = await rectangles(page, names);
  const out = {};
  for (const name of names) {
    const clip = found[name];
    if (!clip || clip.width < 1 || clip.height < 1) {
      out[name] = "not found";
      continue;
    }
    const { background, ink } = await inkOf(scratch, await page.screenshot({ clip }));
    out[name] = ink >= leastInk ? "shows" : `no ink on ${background} (${ink} pixels)`;
  }
  return out;
}

const everywhere = (names) => Object.fromEntries(names.map((name) => [name, "shows"]));

async function checkForced(scheme, { newContext, pageUrl, tables, expectEqual, click, setState, dialog, closeBox }) {
  const context = await newContext({
    locale: "en-US",
    viewport: { width: 1400, height: 900 },
    forcedColors: "active",
    colorScheme: scheme,
  });
  const page = await context.newPage();
  const scratch = await context.newPage();
  await page.goto(pageUrl);
  await page.waitForSelector("html[data-ready=true]");
  await showPicture(page);

  // The worked example to its end: a policy of arrows, terminal cells'
  // marks and the legend's two numbers.
  const example = tables.example;
  await setState(page, example.texts, tables.startEnabled);
  for (const s of example.steps) {
    await click(page, s.click);
    if ((await dialog(page)).open) {
      await closeBox(page);
    }
  }
  const windowParts = [
    "bar",
    "box",
    "button",
    "frame's line",
    "picture's arrows",
    "picture's mark",
    "picture's grid lines",
    "legend's least number",
    "legend's greatest number",
  ];
  expectEqual(`${scheme} forced colours: the bar, the window and the picture`,
    await visibility(page, scratch, windowParts), everywhere(windowParts));
  await page.evaluate(() => document.getElementById("ShowNumbers")?.click());
  const numberParts = ["picture's number", "row's number", "column's number", "legend's mark"];
  expectEqual(`${scheme} forced colours: the picture's numbers`,
    await visibility(page, scratch, numberParts), everywhere(numberParts));

  // The keyboard's current cell, ringed in the system's Highlight, and the
  // panel of its sums.
  await page.evaluate(() => document.getElementById("BoardPicture").focus());
  const ring = await page.evaluate(() => {
    const probe = document.createElement("span");
    probe.style.cssText = "color: Highlight; forced-color-adjust: none";
    document.body.append(probe);
    const highlight = getComputedStyle(probe).color;
    probe.remove();
    const over = getComputedStyle(document.querySelector("#Picture .ring.over"));
    return { shown: over.display !== "none", highlight: over.stroke === highlight };
  });
  expectEqual(`${scheme} forced colours: the current cell ringed in Highlight`, ring, { shown: true, highlight: true });
  const panelParts = ["panel's heading", "panel's sums"];
  expectEqual(`${scheme} forced colours: the panel of sums`, await visibility(page, scratch, panelParts),
    everywhere(panelParts));
  await page.evaluate(() => document.getElementById("BoardPicture").blur());

  const failing = tables.failingClicks[0];
  await setState(page, failing.texts, failing.from);
  await click(page, failing.click);
  const boxParts = ["box's text", "box's OK"];
  expectEqual(`${scheme} forced colours: the message box`,
    (await dialog(page)).open ? await visibility(page, scratch, boxParts) : "no box",
    everywhere(boxParts));
  await closeBox(page);

  await page.evaluate(() => document.getElementById("OpenGuide").click());
  await page.waitForFunction(() => document.getElementById("Guide").open);
  const guideParts = ["guide's text", "guide's Close"];
  expectEqual(`${scheme} forced colours: the guide`, await visibility(page, scratch, guideParts),
    everywhere(guideParts));
}

for (const scheme of ["light", "dark"]) {
  check(`${scheme} forced colours`, { needs: ["forced-colours"] }, (fixture) => checkForced(scheme, fixture));
}
