// SPDX-License-Identifier: GPL-3.0-or-later
// The panel of a cell's sums beside the picture: the pointer, a tap and the
// keyboard each choose a cell, and the panel shows the desktop's working of
// the next sweep and scores of the next improvement for it (the tables'),
// for a free cell, an obstacle, a terminal cell and cells whose texts stop
// the sums, in both languages, and its hint before a cell is chosen; the
// window stays as it was, its focus too but for the keyboard's, which
// Shift+Tab gives back; and the sums are those the next click writes.

import decide from "../../../web/page-decisions.js";
import { check } from "../support/fixture.mjs";
import { contextOptions, devices } from "../support/devices.mjs";
import { edited, showPicture } from "../support/page-actions.mjs";
import { withViewRect } from "../support/view-rect.mjs";

const tablet = devices.find((device) => device.name.startsWith("tablet"));
const locales = ["it-IT", "en-US"];

// What the panel shows: its heading, its hint (null while hidden), the two
// sums, and what a screen reader is told of the current cell.
async function panel(page) {
  return page.evaluate(() => {
    const sums = document.getElementById("Sums");
    const hint = sums.querySelector(".hint");
    return {
      heading: sums.querySelector("h2").textContent,
      hint: hint.hidden ? null : hint.textContent,
      sweep: sums.querySelector(".sweep").textContent,
      scores: sums.querySelector(".scores").textContent,
    };
  });
}

// The middle of cell `cell` of the picture, in the view's pixels, where
// nothing covers the cell.
async function cellMiddle(page, cell) {
  return page.evaluate(
    withViewRect((cell, viewRect) => {
      const group = document.getElementById(`PictureCell${cell}`);
      const r = viewRect(group.querySelector("rect"));
      const [x, y] = [r.left + r.width / 2, r.top + r.height / 2];
      return group.contains(document.elementFromPoint(x, y)) ? [x, y] : null;
    }),
    cell,
  );
}

// What a choice of a cell must leave of the window: the focus and its
// selection, every box's text, every button's flag and every control's
// look.
async function windowState(page) {
  return page.evaluate(() => {
    const e = document.activeElement;
    const look = (control) => {
      const s = getComputedStyle(control);
      return [s.borderColor, s.boxShadow, s.backgroundImage, s.color, s.outlineStyle].join(" ");
    };
    return {
      focus: e?.id ?? null,
      selection: [e?.selectionStart ?? null, e?.selectionEnd ?? null],
      texts: Array.from(document.querySelectorAll("#Form1 > input"), (box) => box.value),
      disabled: Array.from(document.querySelectorAll("#Form1 > button"), (button) => button.disabled),
      looks: Array.from(document.querySelectorAll("#Form1 > *"), look),
    };
  });
}

// The panel's case's texts in the window, the picture shown and drawn as
// they are, and the focus on Gamma with part of its text selected.
async function ready(page, sums, setState) {
  await setState(page, sums.texts, sums.flags);
  await showPicture(page);
  await edited(page);
  await page.evaluate(() => {
    const gamma = document.getElementById("Gamma");
    gamma.focus();
    gamma.setSelectionRange(0, 1);
  });
}

// Once the frame after the page's last change is drawn, when the panel
// shows the sums a command or an edit renewed.
async function settled(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));
}

const expected = ({ heading, sweep, scores }) => ({ heading, hint: null, sweep, scores });

// Before any choice the panel names itself and shows its hint.
check("panel: its hint before a cell is chosen", {}, async ({ openPage, release, tables, expectEqual }) => {
  for (const locale of locales) {
    const page = await openPage(locale, { viewport: { width: 1920, height: 1080 } });
    await showPicture(page);
    const texts = tables.sums.panel[locale];
    expectEqual(`panel in ${locale}: before a choice`, await panel(page), {
      heading: texts.name,
      hint: texts.hint,
      sweep: "",
      scores: "",
    });
    expectEqual(
      `panel in ${locale}: named as a region`,
      await page.evaluate(() => document.getElementById("Sums").getAttribute("aria-label")),
      texts.name,
    );
    await release(page);
  }
});

// The window's last enabled control in its Tab order, with the buttons'
// flags `flags`.
function lastControl(tables, flags) {
  return tables.tabOrder
    .filter((id) => {
      const button = tables.buttons.indexOf(id);
      return button < 0 || flags[button];
    })
    .at(-1);
}

// The pointer on a cell shows its sums; a click pins it, kept while the
// pointer crosses another cell; neither moves the focus nor changes the
// window.
check("panel: by the pointer", {}, async ({ openPage, release, tables, expectEqual, setState }) => {
  for (const locale of locales) {
    const page = await openPage(locale, { viewport: { width: 1920, height: 1080 } });
    for (const c of tables.sums.cases) {
      const sums = c.sums[locale];
      await ready(page, sums, setState);
      const before = await windowState(page);
      const middle = await cellMiddle(page, c.cell);
      await page.mouse.move(...middle);
      expectEqual(`pointer on ${c.name}, ${locale}: its sums`, await panel(page), expected(sums));
      await page.mouse.click(...middle);
      const elsewhere = await cellMiddle(page, c.cell === 99 ? 98 : 99);
      await page.mouse.move(...elsewhere);
      expectEqual(`click on ${c.name}, ${locale}: its sums kept`, await panel(page), expected(sums));
      expectEqual(`pointer on ${c.name}, ${locale}: the window as it was`, await windowState(page), before);
      // A click on the pinned cell lets the pointer choose again.
      await page.mouse.click(...middle);
    }
    await release(page);
  }
});

// A tap on a cell on a tablet shows its sums and leaves the window as it
// was.
check("panel: by touch", { needs: ["touch"] }, async ({ openPage, release, tables, expectEqual, setState }) => {
  for (const locale of locales) {
    const page = await openPage(locale, contextOptions(tablet));
    for (const c of tables.sums.cases) {
      const sums = c.sums[locale];
      await ready(page, sums, setState);
      const before = await windowState(page);
      await page.touchscreen.tap(...(await cellMiddle(page, c.cell)));
      // A frame later, whatever the tap sent has run.
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
      expectEqual(`tap on ${c.name}, ${locale}: its sums`, await panel(page), expected(sums));
      expectEqual(`tap on ${c.name}, ${locale}: the window as it was`, await windowState(page), before);
    }
    await release(page);
  }
});

// Tab from the window's last control reaches the picture; the arrow keys
// move its current cell, which it names to a screen reader as its active
// descendant, and the panel's summary tells its new value and winner;
// Shift+Tab goes back to the window's last control, which is as it was.
check("panel: by keyboard", {}, async ({ openPage, release, tables, expectEqual, setState }) => {
  for (const locale of locales) {
    const page = await openPage(locale, { viewport: { width: 1920, height: 1080 } });
    for (const c of tables.sums.cases) {
      const sums = c.sums[locale];
      await ready(page, sums, setState);
      await page.focus(`[id="${lastControl(tables, sums.flags)}"]`);
      const before = await windowState(page);
      await page.keyboard.press("Tab");
      await page.keyboard.press("Control+Home");
      for (let row = 0; row < Math.floor(c.cell / 10); ++row) {
        await page.keyboard.press("ArrowDown");
      }
      for (let column = 0; column < c.cell % 10; ++column) {
        await page.keyboard.press("ArrowRight");
      }
      const told = await page.evaluate(() => {
        const svg = document.activeElement;
        const current = document.getElementById(svg.getAttribute("aria-activedescendant"));
        return {
          focus: svg.id,
          current: current?.id ?? null,
          name: current?.querySelector("title").textContent ?? null,
          summary: document.querySelector("#Sums .summary").textContent,
        };
      });
      expectEqual(`keys to ${c.name}, ${locale}: its sums`, await panel(page), expected(sums));
      expectEqual(`keys to ${c.name}, ${locale}: told to a screen reader`, told, {
        focus: "BoardPicture",
        current: `PictureCell${c.cell}`,
        name: sums.heading,
        summary: decide.sumsSummary(sums.sweep, sums.scores),
      });
      await page.keyboard.press("Shift+Tab");
      const after = await windowState(page);
      expectEqual(
        `keys to ${c.name}, ${locale}: Shift+Tab back to the window as it was`,
        { ...after, selection: null },
        { ...before, selection: null },
      );
    }
    await release(page);
  }
});

// Along the guide's worked example, the new value the panel gives a cell
// is what the next Policy Evaluation writes in its V(s) box, and the
// winner it gives what the next Policy Improvement writes in its Policy
// box: the numbers as the page writes them end the panel's line.
check("panel: the sums of the next click", {}, async ({ openPage, release, tables, expectEqual, setState, click, dialog, closeBox }) => {
  const page = await openPage("it-IT", { viewport: { width: 1920, height: 1080 } });
  const steps = tables.example.steps;
  const cells = [34, 43, 45, 56, 65];
  await showPicture(page);
  for (const k of [0, 5, 47, 52, 54]) {
    await setState(page, steps[k].textsAfter, steps[k].flagsAfter);
    await edited(page);
    const next = steps[k + 1].click;
    const lines = [];
    for (const cell of cells) {
      await page.mouse.click(...(await cellMiddle(page, cell)));
      const { sweep, scores } = await panel(page);
      lines.push((next === "Evaluation" ? sweep : scores).split("\n").at(-1));
    }
    const before = await panel(page);
    await click(page, next);
    if ((await dialog(page)).open) {
      await closeBox(page);
    }
    const written = await page.evaluate(
      ({ cells, field }) => cells.map((cell) => document.getElementById(`${field}(${cell})`).value),
      { cells, field: next === "Evaluation" ? "Vs" : "Policy" },
    );
    // The panel, after the click's frame, shows its cell's sums anew, as a
    // fresh choice of the cell computes them; a sweep changes them.
    await settled(page);
    const renewed = await panel(page);
    await page.mouse.click(...(await cellMiddle(page, cells[0])));
    await page.mouse.click(...(await cellMiddle(page, cells.at(-1))));
    expectEqual(
      `after step ${k + 1}, the panel renewed by the click`,
      [renewed, next === "Evaluation" && renewed.sweep === before.sweep],
      [await panel(page), false],
    );
    const agrees = (line, text) => line.endsWith(`: ${text}`) || line.includes(`: ${text}, `);
    expectEqual(
      `after step ${k + 1}, the panel's ${next === "Evaluation" ? "new values" : "winners"} are the next click's`,
      lines.map((line, i) => (agrees(line, written[i]) ? written[i] : line)),
      written,
    );
  }
  await release(page);
});

// Every cell's sums, chosen in turn as a tap chooses a cell: the last line
// of the sweep's working or of the improvement's scores, by cell.
async function everyCellsSums(page, part) {
  return page.evaluate((part) => {
    const lines = [];
    for (let cell = 0; cell < 100; ++cell) {
      document.getElementById(`PictureCell${cell}`).dispatchEvent(new PointerEvent("pointerdown", { bubbles: true }));
      lines.push(document.querySelector(`#Sums ${part}`).textContent);
    }
    return lines;
  }, part);
}

// The last line of a cell's sums: its new value, its winner, or where and
// why they stop.
const lastLine = (text) => text.split("\n").at(-1);

// At every step of the worked example, before a sweep or an improvement,
// every free cell's sums give what the click then writes in its box, and
// obstacles' and terminal cells' none: in each language.
check("panel: every cell's sums at every step of the worked example", {}, async ({ openPage, release, tables, expectEqual, setState, click, dialog, closeBox }) => {
  for (const locale of locales) {
    const page = await openPage(locale, { viewport: { width: 1920, height: 1080 } });
    await showPicture(page);
    const steps = tables.example.steps;
    const wrong = [];
    let compared = 0;
    for (let k = 0; k + 1 < steps.length; ++k) {
      const next = steps[k + 1].click;
      if (next === "Inizializza") {
        continue;
      }
      await setState(page, steps[k].textsAfter, steps[k].flagsAfter);
      await edited(page);
      const sums = await everyCellsSums(page, next === "Evaluation" ? ".sweep" : ".scores");
      await click(page, next);
      if ((await dialog(page)).open) {
        await closeBox(page);
      }
      const field = next === "Evaluation" ? "Vs" : "Policy";
      const written = await page.evaluate(
        (field) => Array.from({ length: 100 }, (_, cell) => document.getElementById(`${field}(${cell})`).value),
        field,
      );
      const marks = steps[k].textsAfter.slice(tables.boxes.indexOf("Griglia(0)"), tables.boxes.indexOf("Griglia(0)") + 100);
      sums.forEach((text, cell) => {
        if (marks[cell] === "O" || marks[cell] === "T") {
          return;
        }
        ++compared;
        const line = lastLine(text);
        if (!(line.endsWith(`: ${written[cell]}`) || line.includes(`: ${written[cell]}, `))) {
          wrong.push(`step ${k + 1} ${field}(${cell}): sums end "${line}", the click wrote "${written[cell]}"`);
        }
      });
    }
    expectEqual(`${locale}: the free cells' sums at every step are the next click's`, [wrong.slice(0, 5), compared > 500], [[], true]);
    await release(page);
  }
});

// Where a sweep or an improvement stops at a text, a free cell's sums stop
// there too, naming the box and the reason in the words of the command's
// report.
check("panel: a failing click's report in the sums", {}, async ({ openPage, release, tables, expectEqual, setState }) => {
  for (const locale of locales) {
    const page = await openPage(locale, { viewport: { width: 1920, height: 1080 } });
    await showPicture(page);
    for (const failing of tables.failingClicks.filter((f) => f.click !== "Inizializza")) {
      await setState(page, failing.texts, failing.from);
      await edited(page);
      const sums = await everyCellsSums(page, failing.click === "Evaluation" ? ".sweep" : ".scores");
      const report = failing.reports[locale];
      const first = sums.find((text) => lastLine(text).endsWith(`: ${report}`));
      expectEqual(`${locale}, ${failing.name}: a cell's sums end with the report`, first !== undefined, true);
    }
    await release(page);
  }
});

// Tab from the window's last control enters the picture at the cell chosen
// last, else at the first, and names it to a screen reader. Last in this
// file: its page keeps a cell chosen.
check("panel: Tab enters the picture", {}, async ({ openPage, release, tables, expectEqual, state }) => {
  const page = await openPage("en-US", { viewport: { width: 1366, height: 768 } });
  await showPicture(page);
  const entered = async () => {
    await page.focus(`[id="${lastControl(tables, (await state(page)).flags)}"]`);
    await page.keyboard.press("Tab");
    return page.evaluate(() => {
      const svg = document.activeElement;
      const current = document.getElementById(svg.getAttribute("aria-activedescendant"));
      return [svg.id, current.id, document.querySelector("#Sums h2").textContent === current.querySelector("title").textContent];
    });
  };
  expectEqual("Tab enters the picture at its first cell", await entered(), ["BoardPicture", "PictureCell0", true]);
  await page.mouse.click(...(await cellMiddle(page, 57)));
  expectEqual("Tab enters the picture at the cell clicked last", await entered(), ["BoardPicture", "PictureCell57", true]);
  await release(page);
});
