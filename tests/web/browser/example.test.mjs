// SPDX-License-Identifier: GPL-3.0-or-later
// The guide's worked example, click by click, with the desktop's messages,
// flags and texts.

import { check, differences } from "../support/fixture.mjs";

check("example", { locale: "it-IT" }, async ({ page, tables, expectEqual, click, state, setState, dialog, closeBox }) => {
  await setState(page, tables.example.texts, tables.startEnabled);
  let step = 0;
  for (const s of tables.example.steps) {
    ++step;
    await click(page, s.click);
    const box = await dialog(page);
    if (!expectEqual(`example step ${step}: message`, box.open ? box.text : null, s.message)) {
      return;
    }
    if (box.open) {
      await closeBox(page);
    }
    const after = await state(page);
    if (
      !expectEqual(`example step ${step}: flags`, after.flags, s.flagsAfter) ||
      !expectEqual(`example step ${step}: texts`, differences(after.texts, s.textsAfter), [])
    ) {
      return;
    }
  }
  expectEqual("example: every step", step, tables.example.steps.length);
});
