// SPDX-License-Identifier: GPL-3.0-or-later
// What follows the page's address changes nothing at start: a fragment
// naming one of its elements, or a query, leaves the focus on the first box,
// the page unscrolled and no box or guide open.

import { check } from "../support/fixture.mjs";

// Each with the screen it opens on: a screen lower than the window at its
// least scale, where the browser would scroll to the box the fragment names.
const desktop = { width: 1000, height: 620 };
const starts = [
  ...["#Gamma", "#Box", "#Guide", "?x=1#Guide", "#Griglia(55)", "?x=1"].map((suffix) => [suffix, desktop]),
  ["#Griglia(99)", { width: 600, height: 60 }],
];

check("start whatever follows the address", {}, async ({ newContext, watch, pageUrl, tables, expectEqual, run }) => {
  for (const [suffix, viewport] of starts) {
    // The page's own address, with what follows it, is let through.
    const context = await newContext({ locale: "en-US", viewport }, null);
    await context.route("**/*", (route) => {
      const url = route.request().url();
      if (url.startsWith(pageUrl) || url.startsWith("data:")) {
        return route.continue();
      }
      run.problems.push(`request leaving the page: ${url.slice(0, 120)}`);
      return route.abort();
    });
    const page = await context.newPage();
    watch(page, suffix);
    await page.goto(pageUrl + suffix);
    await page.waitForSelector("html[data-ready=true]");
    // The browser goes to a fragment once the page has loaded.
    await page.waitForLoadState("load");
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    const start = await page.evaluate(() => {
      const root = document.scrollingElement;
      return {
        focus: document.activeElement?.id ?? null,
        scrolled: [root.scrollLeft, root.scrollTop, window.visualViewport.offsetLeft, window.visualViewport.offsetTop],
        open: [document.getElementById("Box").open, document.getElementById("Guide").open],
      };
    });
    expectEqual(`start ${suffix}: the focus on the first box`, start.focus, tables.tabOrder[0]);
    expectEqual(`start ${suffix}: nothing scrolled`, start.scrolled, [0, 0, 0, 0]);
    expectEqual(`start ${suffix}: nothing open`, start.open, [false, false]);
    await context.close();
  }
});
