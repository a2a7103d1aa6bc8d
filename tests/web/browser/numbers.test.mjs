// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's numbers: the bar's Numbers shows each free cell's read
// value as the number the desktop's code decides (the tables' numbers, by
// ShortNumberText), in both languages, clear of the cell's arrows, and none
// on another cell or while it is off; toggling it changes nothing in the
// window; it shows the picture with them, and hiding the picture turns them
// off. The rows' and columns' numbers round the grid, as the boxes count
// them; the legend's marks between its ends; the cells' text alternatives
// counting as the numbers do.

import { check } from "../support/fixture.mjs";
import { edited, showPicture } from "../support/page-actions.mjs";

// What the picture shows of its numbers, in the SVG's own units: each
// cell's number where it is rendered ("" where not), and whether it lies
// inside its cell, below the arrows; the cells' text alternatives; the rows'
// and columns' numbers with their centres; the legend's marks with their
// places and the ends' texts' extents.
async function shownNumbers(page) {
  return page.evaluate(() => {
    const svg = document.querySelector("#Picture svg");
    const rendered = (element) => element.getClientRects().length > 0 && getComputedStyle(element).display !== "none";
    // A box in the root's units: the element's own transform, from its CSS,
    // then its group's.
    const boxIn = (element, group) => {
      const b = element.getBBox();
      const own = new DOMMatrix(getComputedStyle(element).transform === "none" ? undefined : getComputedStyle(element).transform);
      const outer = group ? group.transform.baseVal.consolidate()?.matrix ?? new DOMMatrix() : new DOMMatrix();
      const m = new DOMMatrix([outer.a, outer.b, outer.c, outer.d, outer.e, outer.f]).multiply(own);
      const p = m.transformPoint({ x: b.x, y: b.y });
      const q = m.transformPoint({ x: b.x + b.width, y: b.y + b.height });
      return { left: p.x, top: p.y, right: q.x, bottom: q.y };
    };
    const cells = Array.from(svg.querySelectorAll(":scope > g[role=img]")).slice(0, 100);
    const legend = svg.querySelector(":scope > g[role=img]:last-of-type");
    const labels = Array.from(svg.querySelectorAll(".labels text")).map((t) => {
      const b = boxIn(t, null);
      return { text: t.textContent, x: (b.left + b.right) / 2, y: (b.top + b.bottom) / 2, right: b.right, bottom: b.bottom };
    });
    const bar = legend.querySelector("rect").getBBox();
    const ends = [legend.children[2], legend.children[3]].map((t) => t.getBBox());
    return {
      numbers: cells.map((g) => {
        const number = g.querySelector("text.number");
        return number && rendered(number) ? number.textContent : "";
      }),
      placed: cells.flatMap((g, i) => {
        const number = g.querySelector("text.number");
        if (!number || !rendered(number)) {
          return [];
        }
        const cell = boxIn(g.querySelector("rect"), g);
        const n = boxIn(number, g);
        const arrows = g.querySelector("path");
        const a = rendered(arrows) ? boxIn(arrows, g) : null;
        const inside = n.left >= cell.left && n.right <= cell.right && n.top >= cell.top && n.bottom <= cell.bottom + 0.5;
        const clear = a === null || a.bottom <= n.top + 1;
        return inside && clear ? [] : [`${i}: ${JSON.stringify({ cell, number: n, arrows: a })}`];
      }),
      descriptions: cells.map((g) => g.querySelector("title").textContent),
      labels,
      marks: Array.from(legend.querySelectorAll("text.mark"))
        .filter(rendered)
        .map((t) => {
          const b = t.getBBox();
          return { text: t.textContent, left: b.x, right: b.x + b.width, bottom: b.y + b.height, x: parseFloat(t.getAttribute("x")) };
        }),
      bar: { left: bar.x, right: bar.x + bar.width, top: bar.y, bottom: bar.y + bar.height },
      endsTop: Math.min(...ends.map((b) => b.y)),
      grid: (() => {
        const first = boxIn(cells[0].querySelector("rect"), cells[0]);
        return { left: first.left, top: first.top };
      })(),
    };
  });
}

async function numbersButton(page) {
  return page.evaluate(() => {
    const button = document.getElementById("ShowNumbers");
    return button
      ? { name: button.textContent, title: button.title, pressed: button.getAttribute("aria-pressed") }
      : null;
  });
}

// A click on the bar's button that leaves the focus where it is, as the
// checks of the window's focus need.
async function press(page, id) {
  await page.evaluate((id) => document.getElementById(id).click(), id);
}

// Each state of the tables' numbers: on, every cell shows the desktop's
// number and only those; off, none; the marks and the alternatives too.
async function checkNumbers({ page, tables, expectEqual, setState, state }, locale) {
  const texts = tables.pageTexts[locale];
  expectEqual(`${locale}: Numbers in the bar, off at start`, await numbersButton(page), {
    name: texts.numbers,
    title: texts.numbersTitle,
    pressed: "false",
  });
  await showPicture(page);
  for (const s of tables.numbers[locale]) {
    const name = `${locale}, ${s.name}`;
    await setState(page, s.texts, s.flags);
    await edited(page);
    await page.focus('[id="Vs(44)"]');
    const before = await state(page);
    const off = await shownNumbers(page);
    expectEqual(`${name}: off, no number shown`, off.numbers.filter((n) => n !== ""), []);
    await press(page, "ShowNumbers");
    expectEqual(`${name}: the button pressed`, (await numbersButton(page))?.pressed, "true");
    const on = await shownNumbers(page);
    expectEqual(`${name}: on, each cell's number`, on.numbers, s.numbers);
    expectEqual(`${name}: on, each number inside its cell, below its arrows`, on.placed.slice(0, 3), []);
    expectEqual(`${name}: the cells' text alternatives`, on.descriptions, s.descriptions);
    expectEqual(`${name}: the legend's marks`, on.marks.map((m) => m.text), s.marks);
    const inOrder = on.marks.every((m, i) => i === 0 || on.marks[i - 1].right < m.left);
    const between = on.marks.every((m) => m.x > on.bar.left && m.x < on.bar.right);
    // Above the bar, the ends' texts below it: clear of each other.
    const clearOfEnds = on.marks.every((m) => m.bottom <= on.bar.top) && on.endsTop >= on.bar.bottom;
    expectEqual(`${name}: the marks in order between the ends, clear of their texts`, [inOrder, between, clearOfEnds], [true, true, true]);
    await press(page, "ShowNumbers");
    expectEqual(`${name}: off again`, (await shownNumbers(page)).numbers.filter((n) => n !== ""), []);
    expectEqual(`${name}: toggling leaves the window's texts, flags and focus`, await state(page), before);
  }
}

// The rows' numbers left of the grid, centred on their rows, and the
// columns' above it, centred on their columns: 1 to 10, as the reports count.
async function checkLabels({ page, tables, expectEqual }) {
  await showPicture(page);
  const shown = await shownNumbers(page);
  const [, , cell] = tables.pictureGrid;
  const { left, top } = shown.grid;
  const rows = shown.labels.filter((l) => l.right <= left);
  const columns = shown.labels.filter((l) => l.bottom <= top);
  const near = (a, b) => Math.abs(a - b) <= 1;
  const digits = Array.from({ length: 10 }, (_, i) => String(i + 1));
  expectEqual(
    "row numbers: 1 to 10 left of the grid, each centred on its row",
    rows.map((l) => [l.text, near(l.y, top + (Number(l.text) - 0.5) * cell)]),
    digits.map((d) => [d, true]),
  );
  expectEqual(
    "column numbers: 1 to 10 above the grid, each centred on its column",
    columns.map((l) => [l.text, near(l.x, left + (Number(l.text) - 0.5) * cell)]),
    digits.map((d) => [d, true]),
  );
  expectEqual("labels: twenty, none elsewhere", shown.labels.length, 20);
}

// Numbers pressed while the picture is hidden shows it with its numbers;
// hiding the picture turns them off.
async function checkWithThePicture({ page, tables, expectEqual, setState }) {
  const end = tables.numbers["it-IT"].at(-1);
  await setState(page, end.texts, end.flags);
  await showPicture(page, false);
  await press(page, "ShowNumbers");
  const look = () =>
    page.evaluate(() => ({
      picture: !document.getElementById("Picture").hidden,
      numbers: document.getElementById("ShowNumbers")?.getAttribute("aria-pressed") ?? null,
    }));
  expectEqual("Numbers with the picture hidden shows it", await look(), { picture: true, numbers: "true" });
  expectEqual("and its numbers", (await shownNumbers(page)).numbers, end.numbers);
  await showPicture(page, false);
  expectEqual("hiding the picture turns the numbers off", await look(), { picture: false, numbers: "false" });
  await showPicture(page, true);
  expectEqual("shown again, without numbers", (await shownNumbers(page)).numbers.filter((n) => n !== ""), []);
}

for (const locale of ["it-IT", "en-US"]) {
  check(`numbers in ${locale}`, { locale, device: { viewport: { width: 1920, height: 1080 } } }, (run) =>
    checkNumbers(run, locale),
  );
}
check("numbers: rows and columns", { locale: "it-IT", device: { viewport: { width: 1920, height: 1080 } } }, checkLabels);
check("numbers and the picture", { locale: "it-IT", device: { viewport: { width: 1920, height: 1080 } } }, checkWithThePicture);
