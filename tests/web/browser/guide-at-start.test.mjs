// SPDX-License-Identifier: GPL-3.0-or-later
// Guide opens the guide from the moment its button is there, long before
// the window is built: a click on it as soon as the page has read it, while
// the page is still being read, opens the guide.

import { check } from "../support/fixture.mjs";

check("Guide works from the first frame", { needs: ["init-script"] }, async ({ newContext, watch, pageUrl, expectEqual }) => {
  const context = await newContext({ locale: "en-US", viewport: { width: 1000, height: 620 } });
  // Clicks Guide as soon as the page has its button, and notes how far the
  // page was read then.
  await context.addInitScript(() => {
    const observer = new MutationObserver(() => {
      const button = document.getElementById("OpenGuide");
      if (button !== null) {
        observer.disconnect();
        document.documentElement.dataset.guideClickedWhile = document.readyState;
        button.click();
      }
    });
    observer.observe(document, { childList: true, subtree: true });
  });
  const page = await context.newPage();
  watch(page, "en-US");
  await page.goto(pageUrl);
  await page.waitForSelector("html[data-ready=true]");
  const seen = await page.evaluate(() => ({
    clickedWhile: document.documentElement.dataset.guideClickedWhile ?? null,
    open: document.getElementById("Guide").open,
    focus: document.activeElement?.className ?? null,
  }));
  expectEqual("Guide clicked while the page is read opens the guide, the focus in its text", seen, {
    clickedWhile: "loading",
    open: true,
    focus: "content",
  });
  await page.keyboard.press("Escape");
  expectEqual(
    "the guide opened at start closes by Escape",
    await page.evaluate(() => document.getElementById("Guide").open),
    false,
  );
});
