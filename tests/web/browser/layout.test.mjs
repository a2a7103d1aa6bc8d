// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it opens: its caption and client area, one element for each
// control, each in the desktop's place with the desktop's size and text,
// the font, the focus and the buttons enabled at start, and no caption cut.

import { check } from "../support/fixture.mjs";

check("layout", { locale: "it-IT" }, async ({ page, tables, expectEqual }) => {
  const shown = await page.evaluate((controls) => {
    const form = document.getElementById("Form1");
    const origin = form.getBoundingClientRect();
    return {
      title: document.title,
      client: [origin.width, origin.height],
      children: form.children.length,
      focus: document.activeElement.id,
      fontSize: getComputedStyle(form).fontSize,
      fontLoaded: document.fonts.check('9px "Window Sans"'),
      controls: controls.map(({ id }) => {
        const element = document.getElementById(id);
        if (!element) {
          return null;
        }
        const r = element.getBoundingClientRect();
        const text =
          element.tagName === "INPUT"
            ? element.value
            : element.tagName === "FIELDSET"
              ? element.querySelector("legend").textContent
              : element.textContent;
        return {
          id,
          tag: element.tagName,
          rect: [r.left - origin.left, r.top - origin.top, r.width, r.height],
          text,
        };
      }),
      disabled: Array.from(form.querySelectorAll("button")).map((b) => b.disabled),
    };
  }, tables.controls);
  expectEqual("layout: the window's caption", shown.title, tables.title);
  expectEqual("layout: the client area", shown.client, tables.client);
  expectEqual("layout: one element for each control", shown.children, tables.controls.length);
  expectEqual("layout: the font's size", shown.fontSize, `${tables.fontPixelSize}px`);
  expectEqual("layout: the embedded font is in use", shown.fontLoaded, true);
  expectEqual("layout: the focus at start", shown.focus, tables.tabOrder[0]);
  tables.controls.forEach((control, i) => {
    expectEqual(`layout: ${control.id}`, shown.controls[i], control);
  });
  expectEqual(
    "layout: the buttons enabled at start",
    shown.disabled.map((d) => !d),
    tables.startEnabled,
  );
  // Every text fits its control as on the desktop: no caption is cut.
  const cut = await page.evaluate(() =>
    Array.from(document.querySelectorAll("#Form1 > label, #Form1 > button"))
      .filter((e) => e.scrollWidth > e.clientWidth)
      .map((e) => e.id),
  );
  expectEqual("layout: every caption fits", cut, []);
});
