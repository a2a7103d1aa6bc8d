// SPDX-License-Identifier: GPL-3.0-or-later
// The bar on a narrow screen: every one of its controls whole in view,
// none over another, each the element at its middle; on a wide one, one row
// of the bar's height. On a screen lower than the bar the window still has a
// scale above 0.

import { check } from "../support/fixture.mjs";

// The bar's controls, each by a name, its rectangles and what lies at the
// middle of its first; the bar's height and the window's scale.
function readBar() {
  const controls = Array.from(document.querySelectorAll("#Bar button, #Bar a")).map((control) => {
    const rects = Array.from(control.getClientRects()).map((r) => [r.left, r.top, r.right, r.bottom]);
    const first = rects[0];
    const middle = first ? document.elementFromPoint((first[0] + first[2]) / 2, (first[1] + first[3]) / 2) : null;
    return { name: control.id || control.textContent, rects, atMiddle: middle === control || control.contains(middle) };
  });
  return {
    controls,
    view: [document.documentElement.clientWidth, document.documentElement.clientHeight],
    barHeight: document.getElementById("Bar").getBoundingClientRect().height,
    scale: parseFloat(getComputedStyle(document.querySelector("main")).getPropertyValue("--window-scale")),
  };
}

const overlap = (a, b) => a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];

for (const [width, height, locale] of [
  [320, 568, "en-US"],
  [320, 568, "it-IT"],
  [240, 400, "en-US"],
]) {
  check(`bar whole at ${width}x${height} ${locale}`, { locale, device: { viewport: { width, height } }, needs: ["narrow-window"] }, async ({ page, expectEqual }) => {
    const bar = await page.evaluate(readBar);
    const [w, h] = bar.view;
    const outside = bar.controls
      .filter((c) => c.rects.length === 0 || c.rects.some((r) => r[0] < 0 || r[1] < 0 || r[2] > w || r[3] > h))
      .map((c) => c.name);
    expectEqual(`bar whole at ${width}x${height} ${locale}: every control inside the view`, outside, []);
    const overlapping = [];
    bar.controls.forEach((a, i) => {
      for (const b of bar.controls.slice(i + 1)) {
        if (a.rects.some((ra) => b.rects.some((rb) => overlap(ra, rb)))) {
          overlapping.push(`${a.name} / ${b.name}`);
        }
      }
    });
    expectEqual(`bar whole at ${width}x${height} ${locale}: no control over another`, overlapping, []);
    const hidden = bar.controls.filter((c) => !c.atMiddle).map((c) => c.name);
    expectEqual(`bar whole at ${width}x${height} ${locale}: each control at its own middle`, hidden, []);
    expectEqual(`bar whole at ${width}x${height} ${locale}: the window at a scale above 0`, bar.scale > 0, true);
  });
}

check("bar on a wide screen: one row", { locale: "en-US", device: { viewport: { width: 1000, height: 620 } } }, async ({ page, expectEqual }) => {
  const bar = await page.evaluate(readBar);
  const height = await page.evaluate(() =>
    parseFloat(getComputedStyle(document.documentElement).getPropertyValue("--bar-height")),
  );
  expectEqual("bar on a wide screen: the bar's height", bar.barHeight, height);
});

check("a screen lower than the bar", { locale: "en-US", device: { viewport: { width: 600, height: 20 } } }, async ({ page, expectEqual }) => {
  const bar = await page.evaluate(readBar);
  expectEqual("a screen lower than the bar: the window at a scale above 0", bar.scale > 0, true);
});
