// SPDX-License-Identifier: GPL-3.0-or-later
// Every failing click of the desktop's tables, in Italian and in English: a
// warning with the desktop's report, as text; no flag changed; the box
// closed; the focus on the failing box, its text selected.

import { check, differences } from "../support/fixture.mjs";

for (const [locale, compareTexts] of [
  ["it-IT", true],
  ["en-US", false],
]) {
  check(`${locale} failing click`, { locale }, async ({ page, tables, expectEqual, click, state, setState, dialog, closeBox }) => {
    for (const f of tables.failingClicks) {
      await setState(page, f.texts, f.from);
      await click(page, f.click);
      const box = await dialog(page);
      expectEqual(`${locale} failing click ${f.name}: a warning`, [box.open, box.kind, box.markup], [
        true,
        "warning",
        0,
      ]);
      expectEqual(`${locale} failing click ${f.name}: the desktop's report`, box.text, f.reports[locale]);
      const open = await state(page);
      expectEqual(`${locale} failing click ${f.name}: no flag changes`, open.flags, f.from);
      if (compareTexts) {
        expectEqual(`${locale} failing click ${f.name}: texts`, differences(open.texts, f.textsAfter), []);
      }
      expectEqual(`${locale} failing click ${f.name}: the box closes`, await closeBox(page), false);
      const selection = await page.evaluate(() => {
        const e = document.activeElement;
        return [e.id, e.selectionStart, e.selectionEnd, e.value.length];
      });
      const length = selection[3];
      expectEqual(`${locale} failing click ${f.name}: focus on the box, its text selected`, selection, [
        f.box,
        0,
        length,
        length,
      ]);
    }
  });
}
