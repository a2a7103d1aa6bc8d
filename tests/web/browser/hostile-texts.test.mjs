// SPDX-License-Identifier: GPL-3.0-or-later
// Every hostile text of the desktop's tests: each click gives the desktop's
// failure, or completes as on the desktop, with no markup in a box; and the
// texts only a browser can hold, which fail in Gamma as any other
// non-number does there.

import { check, differences } from "../support/fixture.mjs";

check("hostile", { locale: "it-IT" }, async ({ page, tables, expectEqual, click, state, setState, dialog, closeBox }) => {
  for (const h of tables.hostile) {
    await setState(page, h.texts, [true, true, true]);
    const name = JSON.stringify(h.text.length > 20 ? h.text.slice(0, 20) + "…" : h.text);
    for (const c of h.clicks) {
      await page.evaluate((buttons) => {
        for (const id of buttons) {
          document.getElementById(id).disabled = false;
        }
      }, tables.buttons);
      await click(page, c.click);
      let boxes = 0;
      let failure = null;
      for (let box = await dialog(page); box.open; box = await dialog(page)) {
        if (box.kind === "warning") {
          failure = true;
          expectEqual(`hostile ${name}, ${c.click}: the desktop's report`, box.text, c.reports["it-IT"]);
        } else {
          ++boxes;
        }
        expectEqual(`hostile ${name}, ${c.click}: no markup in the box`, box.markup, 0);
        await closeBox(page);
      }
      const after = await state(page);
      expectEqual(`hostile ${name}, ${c.click}: failure and messages`, [failure !== null, boxes], [
        c.failure !== null,
        c.messages,
      ]);
      if (c.failure !== null) {
        expectEqual(`hostile ${name}, ${c.click}: focus on the box`, after.focus, c.failure);
      }
      expectEqual(`hostile ${name}, ${c.click}: flags`, after.flags, c.flagsAfter);
      expectEqual(`hostile ${name}, ${c.click}: texts`, differences(after.texts, c.textsAfter), []);
    }
  }
});

// Texts only a browser can hold: a lone surrogate, a text longer than the
// longest a desktop box takes, and markup.
check("browser text", { locale: "it-IT" }, async ({ page, tables, expectEqual, click, state, setState, dialog, closeBox }) => {
  const g = tables.gammaNotANumber;
  const gamma = tables.boxes.indexOf("Gamma");
  for (const text of ["\uD800", "9".repeat(32767) + "x", '<img src="x" onerror="alert(1)">']) {
    const withText = (texts) => texts.map((t, i) => (i === gamma ? text : t));
    await setState(page, withText(g.texts), g.from);
    await click(page, "Evaluation");
    const box = await dialog(page);
    const name = JSON.stringify(text.slice(0, 12));
    expectEqual(`browser text ${name}: a warning, as text`, [box.open, box.kind, box.markup], [
      true,
      "warning",
      0,
    ]);
    await closeBox(page);
    const after = await state(page);
    expectEqual(`browser text ${name}: flags and focus`, [after.flags, after.focus], [g.from, g.failure]);
    expectEqual(`browser text ${name}: texts`, differences(after.texts, withText(g.textsAfter)), []);
  }
});
