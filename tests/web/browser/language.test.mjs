// SPDX-License-Identifier: GPL-3.0-or-later
// The page starts whatever the browser says its language is: for a tag
// Intl rejects, the C locale's name or none at all, it takes what the
// desktop takes for the C locale, a point and a hyphen-minus, and English,
// whatever the browser's own locale.

import { check, engine } from "../support/fixture.mjs";

const tags = ["C", "C.UTF-8", "", "x-bogus", "123", undefined];

check("any language tag", { needs: ["init-script"] }, async ({ newContext, watch, pageUrl, tables, expectEqual, setState, click, dialog }) => {
  const english = tables.helpAndNames["en-US"];
  const failing = tables.failingClicks[0];
  for (const tag of tags) {
    const name = `language ${JSON.stringify(tag) ?? "undefined"}`;
    const context = await newContext({ locale: "it-IT", viewport: { width: 1000, height: 620 } });
    await context.addInitScript(({ tag }) => {
      Object.defineProperty(Navigator.prototype, "language", { get: () => tag });
    }, { tag });
    const page = await context.newPage();
    watch(page, name);
    await page.goto(pageUrl);
    const started = await page
      .waitForSelector("html[data-ready=true]", { timeout: 10000 })
      .then(() => true)
      .catch(() => false);
    if (!expectEqual(`${name}: the window starts`, started, true)) {
      await context.close();
      continue;
    }
    const shown = await page.evaluate((ids) => {
      const wrong = ids.filter(([id, help]) => document.getElementById(id).title !== help).map(([id]) => id);
      return {
        lang: [document.getElementById("Form1").lang, document.getElementById("Bar").lang],
        guide: document.getElementById("OpenGuide").textContent,
        wrong,
      };
    }, Object.entries(english.help));
    expectEqual(`${name}: marked English`, shown.lang, ["en", "en"]);
    expectEqual(`${name}: the bar in English`, shown.guide, tables.pageTexts["en-US"].guide);
    expectEqual(`${name}: the help in English, its numbers with a hyphen-minus`, shown.wrong, []);
    await setState(page, failing.texts, failing.from);
    await click(page, failing.click);
    const box = await dialog(page);
    expectEqual(`${name}: a report in English, its numbers with a point`, box.text, failing.reports["en-US"]);
    await context.close();
  }
});

// In the C locale of the browser's own process the page starts, in
// English, its numbers with a point and a hyphen-minus. WebKitGTK takes its
// language from its process's locale (and says "en-US" for C); playwright
// gives Chromium a language tag, and WebDriver BiDi's locale override
// Firefox one, which "C" is not: there the browser says "C" itself.
const byProcessLocale = engine === "webkit";

check("the C locale", {}, async ({ newContext, watch, pageUrl, tables, expectEqual, setState, click, dialog }) => {
  const english = tables.helpAndNames["en-US"];
  const failing = tables.failingClicks[0];
  const viewport = { width: 1000, height: 620 };
  const context = await newContext(byProcessLocale ? { locale: "C", viewport } : { viewport });
  if (!byProcessLocale) {
    await context.addInitScript(() => {
      Object.defineProperty(Navigator.prototype, "language", { get: () => "C" });
    });
  }
  const page = await context.newPage();
  watch(page, "C");
  await page.goto(pageUrl);
  await page.waitForSelector("html[data-ready=true]");
  const shown = await page.evaluate((ids) => ({
    lang: [document.getElementById("Form1").lang, document.getElementById("Bar").lang],
    built: document.getElementById("Form1").childElementCount > 0,
    wrong: ids.filter(([id, help]) => document.getElementById(id).title !== help).map(([id]) => id),
    said: navigator.language,
  }), Object.entries(english.help));
  if (!byProcessLocale) {
    expectEqual("the C locale: the browser says C", shown.said, "C");
  }
  expectEqual("the C locale: the window built, marked English", [shown.built, ...shown.lang], [true, "en", "en"]);
  expectEqual("the C locale: the help in English, its numbers with a hyphen-minus", shown.wrong, []);
  await setState(page, failing.texts, failing.from);
  await click(page, failing.click);
  const box = await dialog(page);
  expectEqual("the C locale: a report in English, its numbers with a point", box.text, failing.reports["en-US"]);
});
