// SPDX-License-Identifier: GPL-3.0-or-later
// The open guide and an open box keep the focus: Tab and Shift+Tab go
// round what they hold and never leave them; Escape closes them, and the
// focus goes back where it was (to Guide for the guide, to the failing box
// for a warning, as the window's step leaves it).

import { check } from "../support/fixture.mjs";

// Presses `key` `count` times, one at a time, and gives where the focus is
// after each: the element's id, its class where it has no id, and whether
// it is inside the dialog `dialogId`.
async function pressAndNote(page, key, count, dialogId) {
  const out = [];
  for (let i = 0; i < count; ++i) {
    await page.keyboard.press(key);
    out.push(
      await page.evaluate((id) => {
        const e = document.activeElement;
        const name = e === null ? null : e.id || e.className || e.getAttribute("href") || e.tagName;
        return { name, inside: e !== null && document.getElementById(id).contains(e) };
      }, dialogId),
    );
  }
  return out;
}

// `order` from the element after `from`, round and round, `count` of them.
function roundFrom(order, from, count) {
  const start = order.indexOf(from);
  return Array.from({ length: count }, (_, i) => order[(start + 1 + i) % order.length]);
}

check("the open guide keeps the focus", { locale: "it-IT" }, async ({ page, expectEqual }) => {
  await page.focus("#OpenGuide");
  await page.keyboard.press("Enter");
  // What takes the focus in the guide, in the page's order: its Close, its
  // text, the text's links.
  const order = await page.evaluate(() =>
    Array.from(document.querySelectorAll("#Guide .close, #Guide .content, #Guide .content a[href]")).map(
      (e) => e.className || e.getAttribute("href"),
    ),
  );
  const opened = await page.evaluate(() => [document.getElementById("Guide").open, document.activeElement.className]);
  expectEqual("the guide opens by Enter on Guide, the focus in its text", opened, [true, "content"]);
  // Twice round each way, and a step more.
  const count = 2 * order.length + 1;
  for (const [key, turn] of [
    ["Tab", order],
    ["Shift+Tab", [...order].reverse()],
  ]) {
    const from = await page.evaluate(() => document.activeElement.className || document.activeElement.getAttribute("href"));
    const noted = await pressAndNote(page, key, count, "Guide");
    expectEqual(
      `the guide: ${key} goes round its controls and stays inside`,
      noted,
      roundFrom(turn, from, count).map((name) => ({ name, inside: true })),
    );
  }
  await page.keyboard.press("Escape");
  const closed = await page.evaluate(() => [document.getElementById("Guide").open, document.activeElement.id]);
  expectEqual("the guide: Escape closes it, the focus back on Guide", closed, [false, "OpenGuide"]);
});

check("an open box keeps the focus", { locale: "it-IT" }, async ({ page, tables, expectEqual, click, setState, dialog }) => {
  const f = tables.failingClicks[0];
  await setState(page, f.texts, f.from);
  await click(page, f.click);
  expectEqual("a box: the failing click opens it, the focus on OK", await dialog(page).then((d) => [d.open, d.focus]), [
    true,
    "ok",
  ]);
  for (const key of ["Tab", "Shift+Tab"]) {
    expectEqual(
      `a box: ${key} stays on OK`,
      await pressAndNote(page, key, 3, "Box"),
      Array(3).fill({ name: "ok", inside: true }),
    );
  }
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => !document.getElementById("Box").open);
  const after = await page.evaluate(() => document.activeElement.id);
  expectEqual("a box: Escape closes it, the focus on the failing box", after, f.box);
});
