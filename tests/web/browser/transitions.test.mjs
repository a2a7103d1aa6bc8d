// SPDX-License-Identifier: GPL-3.0-or-later
// The command flow's transitions, click by click, with the desktop's
// messages, flags, texts and focus; a box that takes the focus from the
// page behind it; a disabled button that takes no click; a box a command
// rewrites while it has the focus.

import { check, differences } from "../support/fixture.mjs";

check("transition", { locale: "it-IT" }, async ({ page, tables, expectEqual, click, state, setState, dialog, closeBox }) => {
  for (const t of tables.transitions) {
    await setState(page, t.texts, t.from);
    await click(page, t.click);
    const box = await dialog(page);
    if (t.message !== null) {
      expectEqual(`transition ${t.name}: its message`, [box.open, box.kind, box.title, box.text], [
        true,
        "message",
        tables.title,
        t.message,
      ]);
      expectEqual(`transition ${t.name}: OK has the focus`, box.focus, "ok");
      expectEqual(
        `transition ${t.name}: flags while the message is open`,
        (await state(page)).flags,
        t.flagsWhileOpen,
      );
      // The page behind the box takes no click while it is open.
      for (const id of tables.buttons) {
        await page.evaluate((id) => document.getElementById(id).click(), id);
      }
      expectEqual(`transition ${t.name}: the box closes`, await closeBox(page), false);
    } else {
      expectEqual(`transition ${t.name}: no message`, box.open, false);
    }
    const after = await state(page);
    expectEqual(`transition ${t.name}: flags after`, after.flags, t.to);
    expectEqual(`transition ${t.name}: texts after`, differences(after.texts, t.textsAfter), []);
    expectEqual(`transition ${t.name}: the focus after`, after.focus, t.focusAfter);
  }
});

check("a disabled button takes no click", { locale: "it-IT" }, async ({ page, tables, expectEqual, state, setState, dialog }) => {
  const start = tables.transitions[0];
  await setState(page, start.texts, [false, false, false]);
  for (const id of tables.buttons) {
    await page.evaluate((id) => document.getElementById(id).click(), id);
  }
  const still = await state(page);
  expectEqual("a disabled button takes no click", [still.flags, (await dialog(page)).open], [
    [false, false, false],
    false,
  ]);
  expectEqual("a disabled button takes no click: texts", differences(still.texts, start.texts), []);
});

// A box a command rewrites while it has the focus (a click that leaves the
// focus where it was, as on a Mac) shows its new text from the start: the
// caret is at the start, not at the end where the user's typing left it.
check("a write in the box with the focus", { locale: "it-IT" }, async ({ page, tables, expectEqual, click, setState }) => {
  await setState(page, tables.example.texts, tables.startEnabled);
  const id = "Vs(0)";
  await click(page, id);
  await page.keyboard.type("1234567890".repeat(4));
  const written = await page.evaluate((id) => {
    const box = document.getElementById(id);
    const typed = [document.activeElement === box, box.selectionStart, box.value.length];
    document.getElementById("Inizializza").click();
    return { typed, after: [box.value, box.selectionStart, box.selectionEnd] };
  }, id);
  expectEqual("a write in the box with the focus: typed into it", written.typed, [true, 40, 40]);
  expectEqual("a write in the box with the focus: its text, the caret at the start", written.after, [
    tables.example.steps[0].textsAfter[tables.boxes.indexOf(id)],
    0,
    0,
  ]);
});
