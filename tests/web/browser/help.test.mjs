// SPDX-License-Identifier: GPL-3.0-or-later
// Every box and button has the desktop's help as its tooltip and its
// accessible description, and every box the desktop's name, in Italian and
// in English; a text too wide for its box shows whole in the tooltip,
// before the help.

import { check } from "../support/fixture.mjs";

for (const locale of ["it-IT", "en-US"]) {
  check(`${locale} help`, { locale }, async ({ page, tables, expectEqual }) => {
    const expected = tables.helpAndNames[locale];
    const shown = await page.evaluate((ids) => {
      const out = {};
      for (const id of ids) {
        const e = document.getElementById(id);
        out[id] = [e.title, e.getAttribute("aria-description"), e.getAttribute("aria-label")];
      }
      return out;
    }, Object.keys(expected.help));
    const wrong = Object.keys(expected.help).filter((id) => {
      const [title, description, name] = shown[id];
      const wantedName = id in expected.names ? expected.names[id] : null;
      return title !== expected.help[id] || description !== expected.help[id] || name !== wantedName;
    });
    expectEqual(`${locale} help and names of every control`, wrong, []);

    const w = tables.wholeText;
    await page.evaluate(([id, text]) => {
      document.getElementById(id).value = text;
    }, [w.box, w.text]);
    await page.hover(`[id="${w.box}"]`);
    const tip = await page.evaluate((id) => document.getElementById(id).title, w.box);
    expectEqual(`${locale} help: a text too wide for its box, whole in the tooltip`, tip, w.tips[locale]);
    await page.evaluate(([id]) => {
      document.getElementById(id).value = "";
    }, [w.box]);
    await page.mouse.move(0, 0);
    await page.hover(`[id="${w.box}"]`);
    const help = await page.evaluate((id) => document.getElementById(id).title, w.box);
    expectEqual(`${locale} help: a text that fits, the help alone`, help, expected.help[w.box]);
  });
}
