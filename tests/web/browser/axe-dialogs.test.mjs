// SPDX-License-Identifier: GPL-3.0-or-later
// axe-core's rules over the page with the guide open, with a warning
// open (a failing command's box), and with the panel of sums showing the
// picture's current cell, the picture focused: no serious or critical violation; every
// other violation is printed. axe's script goes in by the page's own
// evaluation, which every engine has.

import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { check } from "../support/fixture.mjs";
import { showPicture } from "../support/page-actions.mjs";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

async function audit(page, when, expectEqual) {
  const violations = await page.evaluate(async () => {
    const results = await window.axe.run(document, { resultTypes: ["violations"] });
    return results.violations.map(({ id, impact, help, nodes }) => ({
      id,
      impact,
      help,
      targets: nodes.map((node) => node.target.join(" ")),
    }));
  });
  const grave = ({ impact }) => impact === "serious" || impact === "critical";
  expectEqual(
    `axe-core ${when}: no serious or critical violation`,
    violations.filter(grave).map(({ id, impact, targets }) => `${impact} ${id}: ${targets.slice(0, 5).join(", ")}`),
    [],
  );
  for (const { id, impact, help, targets } of violations.filter((v) => !grave(v))) {
    console.log(`axe-core ${when}: ${impact} ${id} (${help}): ${targets.slice(0, 3).join(", ")}`);
  }
}

check("axe-core with the guide or a box open", { locale: "it-IT" }, async ({ page, tables, expectEqual, click, setState, dialog, closeBox }) => {
  await page.evaluate(axeSource);
  await page.focus("#OpenGuide");
  await page.keyboard.press("Enter");
  expectEqual("axe-core: the guide open", await page.evaluate(() => document.getElementById("Guide").open), true);
  await audit(page, "with the guide open", expectEqual);
  await page.keyboard.press("Escape");

  const f = tables.failingClicks[0];
  await setState(page, f.texts, f.from);
  await click(page, f.click);
  expectEqual("axe-core: a warning open", (await dialog(page)).open, true);
  await audit(page, "with a warning open", expectEqual);
  await closeBox(page);
});

check("axe-core with the panel of sums showing a cell", { locale: "it-IT" }, async ({ page, tables, expectEqual, setState }) => {
  await page.evaluate(axeSource);
  const free = tables.sums.cases[0];
  await setState(page, free.sums["it-IT"].texts, free.sums["it-IT"].flags);
  await showPicture(page);
  await page.evaluate(() => document.getElementById("BoardPicture").focus());
  await page.keyboard.press("ArrowRight");
  expectEqual(
    "axe-core: the panel shows a cell",
    await page.evaluate(() => document.querySelector("#Sums .hint").hidden),
    true,
  );
  await audit(page, "with the panel showing a cell", expectEqual);
  await showPicture(page, false);
});
