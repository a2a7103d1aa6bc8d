// SPDX-License-Identifier: GPL-3.0-or-later
// The window fitted to the screen with the picture of the board keeps the
// page's margin from the viewport's edges on every screen: nothing of the
// window, the picture's frame, its legend's texts or the panel of sums
// beside it is drawn nearer.

import { layoutUnit } from "../support/engines.mjs";
import { check } from "../support/fixture.mjs";
import { showPicture } from "../support/page-actions.mjs";
import { contextOptions, devices } from "../support/devices.mjs";
import { withViewRect } from "../support/view-rect.mjs";

// The parts drawn, each by name with its rectangle, the viewport and the
// margin the page's style gives.
async function drawnParts(page) {
  return page.evaluate(withViewRect((_, viewRect) => {
    const box = (element) => {
      const r = viewRect(element);
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    };
    const svg = document.querySelector("#Picture svg");
    // A text's box as its glyphs' advances make it, in the picture's units
    // placed where the picture is drawn: Firefox's client rectangle of an
    // SVG text adds a pixel on each side to what its glyphs cover.
    const frame = viewRect(svg);
    const units = svg.viewBox.baseVal;
    const inPicture = (element) => {
      const b = element.getBBox();
      const [sx, sy] = [frame.width / units.width, frame.height / units.height];
      return {
        left: frame.left + (b.x - units.x) * sx,
        top: frame.top + (b.y - units.y) * sy,
        right: frame.left + (b.x + b.width - units.x) * sx,
        bottom: frame.top + (b.y + b.height - units.y) * sy,
      };
    };
    const legend = svg.querySelector(":scope > g[role=img]:last-of-type");
    const root = document.documentElement;
    return {
      margin: parseFloat(getComputedStyle(root).getPropertyValue("--fit-margin")),
      view: { left: 0, top: 0, right: root.clientWidth, bottom: root.clientHeight },
      parts: [
        ["the window", box(document.getElementById("Form1"))],
        ["the picture's frame", box(svg)],
        ["the panel of sums", box(document.getElementById("Sums"))],
        ["the legend's colour scale", box(legend.querySelector("rect"))],
        ...Array.from(legend.querySelectorAll("text"), (text, i) => [
          `the legend's text ${i + 1} (${JSON.stringify(text.textContent)})`,
          inPicture(text),
        ]),
      ],
      legendShown: legend.getAttribute("display") !== "none" && Array.from(legend.querySelectorAll("text")).every((t) => t.textContent !== ""),
    };
  }));
}

// How far inside the viewport each side of `r` lies, less the margin:
// negative where the part comes nearer the edge than the margin.
function spare(r, view, margin) {
  return Math.min(r.left - view.left, r.top - view.top, view.right - r.right, view.bottom - r.bottom) - margin;
}

for (const device of devices) {
  check(`margin on a ${device.name}`, { locale: "it-IT", device: contextOptions(device) }, async ({ page, expectEqual, click }) => {
    await showPicture(page);
    // The start's values draw the legend: its least and greatest value.
    await click(page, "Inizializza");
    const { margin, view, parts, legendShown } = await drawnParts(page);
    expectEqual(`margin on a ${device.name}: a margin, the legend drawn`, [margin > 0, legendShown], [true, true]);
    // A margin that is no number fails too.
    const near = parts
      .filter(([, r]) => !(spare(r, view, margin) >= -(0.01 + layoutUnit)))
      .map(([name, r]) => `${name}: ${spare(r, view, margin).toFixed(2)} px`);
    expectEqual(`margin on a ${device.name}: every part at least the margin inside the viewport`, near, []);
  });
}
