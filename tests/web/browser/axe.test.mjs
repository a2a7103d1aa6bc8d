// axe-core's rules over the page with the picture of the board shown: as
// it opens, with a box open, and after the guide's worked example.

import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { check } from "../support/fixture.mjs";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// axe-core's rules over the page as it opens, with a box open, and after
// the guide's worked example: a serious or critical violation anywhere in
// the page fails; every other violation is printed. The script is
// evaluated through the DevTools protocol, which the page's
// Content-Security-Policy does not govern.
async function checkAxe({ page, expectEqual, tables, setState, click, dialog, closeBox }) {
  // With the picture of the board shown beside the window.
  await page.click("#ShowPicture");
  await page.evaluate(axeSource);
  const audit = async (when) => {
    const violations = await page.evaluate(async () => {
      const results = await window.axe.run(document, { resultTypes: ["violations"] });
      return results.violations.map(({ id, impact, help, nodes }) => {
        const targets = nodes.map((node) => node.target.join(" "));
        return { id, impact, help, targets };
      });
    });
    const grave = ({ impact }) => impact === "serious" || impact === "critical";
    expectEqual(
      `axe-core ${when}: no serious or critical violation`,
      violations
        .filter(grave)
        .map(({ id, impact, targets }) => `${impact} ${id}: ${targets.slice(0, 5).join(", ")}`),
      [],
    );
    for (const { id, impact, help, targets } of violations.filter((v) => !grave(v))) {
      console.log(`axe-core ${when}: ${impact} ${id} (${help}): ${targets.slice(0, 3).join(", ")}`);
    }
  };
  await audit("at start");

  await setState(page, tables.example.texts, tables.startEnabled);
  let opened = false;
  for (const step of tables.example.steps) {
    await click(page, step.click);
    if ((await dialog(page)).open) {
      if (!opened) {
        await audit("with a box open");
        opened = true;
      }
      await closeBox(page);
    }
  }
  expectEqual("axe-core: the worked example opened a box", opened, true);
  await audit("after the worked example");
}

check("axe-core", { locale: "it-IT" }, checkAxe);
