// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the board beside the window: after every step of the
// command flow's transitions and of the guide's worked example it shows
// what the desktop's code decides from the window's texts (the tables'
// pictures, written by PictureOf), the worked example ending on the guide's
// final policy; an edit of a box redraws it, and only the cells it changed,
// and nothing else; hostile texts leave it drawn and inert; the bar's
// button hides and shows it, and a press on it takes no focus.

import { readFileSync } from "node:fs";
import { layoutUnit } from "../support/engines.mjs";
import { check } from "../support/fixture.mjs";
import { edited, showPicture } from "../support/page-actions.mjs";
import { withViewRect } from "../support/view-rect.mjs";

const moveNames = ["U", "R", "D", "L"];

// What the picture draws: each cell's fill, the ink of its arrows, the
// moves its arrows point to (each arrow's point farthest from the cell's
// centre gives its direction), its marks, its number and its text
// alternative; the legend with its marks; the picture's name.
async function drawn(page) {
  return page.evaluate((moveNames) => {
    const container = document.getElementById("Picture");
    const svg = container.querySelector("svg");
    if (!svg) {
      return null;
    }
    const shown = (element) => element.getAttribute("display") !== "none";
    const direction = (subpath) => {
      const numbers = subpath.match(/-?[\d.]+/g).map(Number);
      let far = [0, 0];
      for (let i = 0; i < numbers.length; i += 2) {
        const [x, y] = [numbers[i] - 18, numbers[i + 1] - 18];
        if (Math.hypot(x, y) > Math.hypot(...far)) {
          far = [x, y];
        }
      }
      const [x, y] = far;
      return Math.abs(y) > Math.abs(x) ? (y < 0 ? "U" : "D") : x > 0 ? "R" : "L";
    };
    const cells = Array.from(svg.querySelectorAll(":scope > g[role=img]")).slice(0, 100);
    const legend = svg.querySelector(":scope > g[role=img]:last-of-type");
    return {
      hidden: container.hidden,
      name: svg.getAttribute("aria-labelledby")
        ? document.getElementById(svg.getAttribute("aria-labelledby")).textContent
        : null,
      cells: cells.map((g) => {
        const [title, square, arrows, mark, unread, number] = g.children;
        const moves = shown(arrows)
          ? arrows.getAttribute("d").split("Z").filter((p) => p.trim()).map(direction)
          : [];
        return {
          fill: square.getAttribute("fill"),
          ink: shown(arrows) ? arrows.getAttribute("fill") : null,
          moves: moveNames.filter((m) => moves.includes(m)).join(""),
          arrows: moves.length,
          mark: shown(mark),
          unread: shown(unread),
          number: number && shown(number) ? number.textContent : "",
          description: title.textContent,
        };
      }),
      legend: shown(legend)
        ? {
            minimum: legend.children[2].textContent,
            maximum: legend.children[3].textContent,
            marks: Array.from(legend.querySelectorAll("text.mark")).filter(shown).map((t) => t.textContent),
            description: legend.children[0].textContent,
            caption: legend.children[4].textContent,
          }
        : null,
    };
  }, moveNames);
}

// What the cell must look like, from the desktop's picture of it: a wall's
// hatching, a terminal cell's mark, a free cell's colour or white, and its
// arrows, one a move, in its ink.
function expected(cell) {
  const moves = moveNames.filter((m, i) => cell.moves[i]).join("");
  return {
    fill: cell.kind === "obstacle" ? "wall" : cell.kind === "terminal" ? "terminal" : (cell.fill ?? "#ffffff"),
    ink: moves ? cell.ink : null,
    moves,
    arrows: moves.length,
    mark: cell.kind === "terminal" || cell.notACode,
    unread: cell.unread,
    number: cell.number,
    description: cell.description,
  };
}

// A wall is filled with a pattern, a terminal cell with a grey of its own.
function looks(cell, kind) {
  const pattern = cell.fill.startsWith("url(");
  const fill =
    kind === "obstacle" && pattern
      ? "wall"
      : kind === "terminal" && !pattern && cell.fill !== "#ffffff"
        ? "terminal"
        : cell.fill;
  return { ...cell, fill };
}

// The picture shows the desktop's: every cell, the legend, the name.
function compare(expectEqual, name, shown, picture, tables) {
  if (!expectEqual(`${name}: the picture is drawn and shown`, [shown !== null, shown?.hidden], [true, false])) {
    return false;
  }
  const wrong = [];
  picture.cells.forEach((cell, i) => {
    const want = expected(cell);
    const got = looks(shown.cells[i], cell.kind);
    if (JSON.stringify(got) !== JSON.stringify(want)) {
      wrong.push(`${i}: ${JSON.stringify(got)} != ${JSON.stringify(want)}`);
    }
  });
  return (
    expectEqual(`${name}: every cell of the picture`, wrong.slice(0, 3), []) &&
    expectEqual(`${name}: the legend`, shown.legend, picture.legend) &&
    expectEqual(`${name}: the picture's name`, shown.name, tables.pictureName)
  );
}

// The final policy the guide gives for the worked example's block, by row.
function guideFinalPolicy() {
  const guide = readFileSync(new URL("../../../docs/guide.md", import.meta.url), "utf8");
  const block = guide.match(/<!-- generated: final-policy -->([\s\S]*?)<!-- end generated -->/)?.[1] ?? "";
  return block
    .split("\n")
    .filter((line) => /^\| \*\*\d+\*\* \|/.test(line))
    .map((line) => {
      const [row, ...cells] = line.split("|").map((c) => c.trim()).filter(Boolean);
      return { row: Number(row.replaceAll("*", "")), cells };
    });
}

async function checkPictureFlow({ page, tables, expectEqual, click, dialog, closeBox, setState }) {
  await showPicture(page);
  for (const t of tables.transitions) {
    await setState(page, t.texts, t.from);
    await edited(page);
    await click(page, t.click);
    if ((await dialog(page)).open) {
      await closeBox(page);
    }
    if (!compare(expectEqual, `picture after transition ${t.name}`, await drawn(page), t.pictureAfter, tables)) {
      return;
    }
  }

  const example = tables.example;
  await setState(page, example.texts, tables.startEnabled);
  await edited(page);
  const typed = await drawn(page);
  compare(expectEqual, "picture of the worked example as typed", typed, example.picture, tables);
  expectEqual(
    "picture before Inizializza Sistema: every free cell blank, no legend",
    [typed.cells.filter((c) => c.fill === "#ffffff" && c.arrows === 0 && !c.mark).length > 0, typed.legend],
    [true, null],
  );
  let step = 0;
  for (const s of example.steps) {
    ++step;
    await click(page, s.click);
    if ((await dialog(page)).open) {
      await closeBox(page);
    }
    if (!compare(expectEqual, `picture after example step ${step}`, await drawn(page), s.pictureAfter, tables)) {
      return;
    }
  }
  // The guide's final policy, letter by letter, as arrows; its terminal
  // cells marked.
  const last = await drawn(page);
  const policy = guideFinalPolicy();
  const shownPolicy = policy.map(({ row, cells }) => ({
    row,
    cells: cells.map((_, c) => {
      const cell = last.cells[(row - 1) * 10 + 3 + c];
      return cell.arrows === 0 && cell.mark ? "TERMINALE" : cell.moves;
    }),
  }));
  expectEqual("picture at the worked example's end: the guide's final policy", [policy.length, shownPolicy], [4, policy]);
}

// The cells whose elements an action changes, and the window's state.
async function watch(page, action) {
  await page.evaluate(() => {
    const svg = document.querySelector("#Picture svg");
    const cells = Array.from(svg.querySelectorAll(":scope > g[role=img]")).slice(0, 100);
    window.changedCells = new Set();
    window.pictureWatch = new MutationObserver((records) => {
      for (const record of records) {
        const cell = cells.findIndex((g) => g.contains(record.target));
        window.changedCells.add(cell);
      }
    });
    window.pictureWatch.observe(svg, { subtree: true, attributes: true, childList: true, characterData: true });
  });
  await action();
  return page.evaluate(() => {
    window.pictureWatch.takeRecords().forEach((record) => {
      const cells = Array.from(document.querySelectorAll("#Picture svg > g[role=img]")).slice(0, 100);
      window.changedCells.add(cells.findIndex((g) => g.contains(record.target)));
    });
    window.pictureWatch.disconnect();
    return Array.from(window.changedCells).sort((a, b) => a - b);
  });
}

// An edit of a box redraws the cells it changed and no other, and changes
// nothing in the window: its texts, flags and focus are the edit's alone.
async function checkPictureEdits({ page, tables, expectEqual, state, setState }) {
  await showPicture(page);
  const initialised = tables.example.steps[0];
  await setState(page, initialised.textsAfter, initialised.flagsAfter);
  await edited(page);
  const edits = [
    // A policy of one move: that cell's arrows alone.
    { box: "Policy(44)", text: "U", cells: [44], check: (c) => [c.moves, c.mark], want: ["U", false] },
    // No code: no arrow, and the mark that says so.
    { box: "Policy(45)", text: "<b>x</b>", cells: [45], check: (c) => [c.arrows, c.mark], want: [0, true] },
    // Not a number: uncoloured and marked.
    { box: "Vs(46)", text: "abc", cells: [46], check: (c) => [c.fill, c.unread], want: ["#ffffff", true] },
  ];
  for (const edit of edits) {
    const before = await state(page);
    await page.focus(`[id="${edit.box}"]`);
    const focused = await state(page);
    const changed = await watch(page, async () => {
      await page.keyboard.press("ControlOrMeta+A");
      await page.keyboard.type(edit.text);
    });
    const after = await state(page);
    const index = tables.boxes.indexOf(edit.box);
    const texts = before.texts.map((t, i) => (i === index ? edit.text : t));
    const cell = (await drawn(page)).cells[edit.cells[0]];
    expectEqual(`picture: an edit of ${edit.box} redraws its cell alone`, changed, edit.cells);
    expectEqual(`picture: an edit of ${edit.box} draws it`, edit.check(cell), edit.want);
    expectEqual(
      `picture: an edit of ${edit.box} changes nothing else in the window`,
      [after.texts.filter((t, i) => t !== texts[i]).length, after.flags, after.focus],
      [0, before.flags, focused.focus],
    );
  }
  // Where Gamma gives no bound, as the worked example's 1, the scale is the
  // values' own range: a new end of it recolours every free cell with a
  // value.
  const changed = await watch(page, async () => {
    await page.focus('[id="Vs(54)"]');
    await page.keyboard.press("ControlOrMeta+A");
    await page.keyboard.type("-100");
  });
  const shown = await drawn(page);
  expectEqual(
    "picture: a new end of the scale redraws the free cells with a value, and names the end",
    [changed.length > 1, shown.legend?.minimum, shown.cells[54].fill],
    [true, "-100", "#440154"],
  );
}

// Hostile texts in every box leave the picture drawn as the desktop's code
// decides, and inert: no element and no attribute of theirs.
async function checkPictureHostile({ page, tables, expectEqual, setState }) {
  await showPicture(page);
  const structure = () =>
    page.evaluate(() => {
      const svg = document.querySelector("#Picture svg");
      const all = [svg, ...svg.querySelectorAll("*")];
      return {
        elements: all.map((e) => e.tagName).join(" "),
        attributes: Array.from(new Set(all.flatMap((e) => e.getAttributeNames()))).sort(),
        values: all.flatMap((e) => e.getAttributeNames().map((n) => e.getAttribute(n))),
      };
    });
  await setState(page, tables.example.texts, tables.startEnabled);
  await edited(page);
  const clean = await structure();
  for (const h of tables.hostile) {
    const name = `picture with the hostile text ${JSON.stringify(h.text).slice(0, 40)}`;
    for (const [where, texts, picture] of [
      ["in three boxes", h.texts, h.picture],
      ["in every box", h.everyBox.texts, h.everyBox.picture],
    ]) {
      await setState(page, texts, [true, true, true]);
      await edited(page);
      compare(expectEqual, `${name} ${where}`, await drawn(page), picture, tables);
      const now = await structure();
      expectEqual(
        `${name} ${where}: inert`,
        [now.elements === clean.elements, now.attributes, now.values.some((v) => /[^\w.,+\- ]/.test(h.text) && v.includes(h.text))],
        [true, clean.attributes, false],
      );
    }
  }
}

// The bar's button hides and shows the picture and says which; the picture
// is on at start where it fits beside the window at 100 %, and off where
// not; it is one Tab stop, the panel of sums after it another, and a
// press on it takes no focus.
async function checkPictureToggle({ openPage, release, tables, expectEqual, setState, state }) {
  for (const [viewport, on] of [
    [{ width: 1920, height: 1080 }, true],
    [{ width: 1000, height: 620 }, false],
  ]) {
    const page = await openPage("it-IT", { viewport });
    const look = () =>
      page.evaluate(withViewRect((slack, viewRect) => {
        const picture = document.getElementById("Picture");
        const form = viewRect(document.getElementById("Form1"));
        const p = viewRect(picture);
        return {
          hidden: picture.hidden,
          pressed: document.getElementById("ShowPicture").getAttribute("aria-pressed"),
          place: picture.hidden ? "none" : p.left >= form.right ? "beside" : p.top >= form.bottom ? "under" : "over",
          inView:
            picture.hidden ||
            (p.right <= document.documentElement.clientWidth + slack &&
              p.bottom <= document.documentElement.clientHeight + slack),
          focusable: Array.from(picture.querySelectorAll("[tabindex], a, [focusable=true]"), (e) => e.id),
        };
      }), 0.01 + layoutUnit);
    const name = `picture on a ${viewport.width}×${viewport.height} screen`;
    expectEqual(`${name}: at start`, await look(), {
      hidden: !on,
      pressed: String(on),
      place: on ? "beside" : "none",
      inView: true,
      focusable: ["BoardPicture", "Sums"],
    });
    await setState(page, tables.example.steps[0].textsAfter, tables.example.steps[0].flagsAfter);
    const before = await state(page);
    await page.click("#ShowPicture");
    const toggled = await look();
    expectEqual(`${name}: the bar's button ${on ? "hides" : "shows"} it`, [toggled.hidden, toggled.pressed], [on, String(!on)]);
    if (!toggled.hidden) {
      expectEqual(`${name}: shown, whole in view at fit`, [toggled.place !== "over", toggled.inView], [true, true]);
    }
    await page.click("#ShowPicture");
    expectEqual(`${name}: and back`, (await look()).hidden, !on);
    // A press on the picture leaves the focus where it was.
    if (on) {
      await page.focus('[id="Vs(44)"]');
      const box = await page.evaluate(withViewRect((_, viewRect) => viewRect(document.querySelector("#Picture svg"))));
      await page.mouse.click(box.left + box.width / 2, box.top + 20);
      expectEqual(`${name}: a press on it takes no focus`, (await state(page)).focus, "Vs(44)");
    }
    const after = await state(page);
    expectEqual(`${name}: the window's texts and flags unchanged`, [after.texts, after.flags], [before.texts, before.flags]);
    await release(page);
  }
}

check("picture after", { locale: "it-IT" }, checkPictureFlow);
check("picture: an edit", { locale: "it-IT" }, checkPictureEdits);
check("picture with the hostile text", { locale: "it-IT" }, checkPictureHostile);
check("picture on a screen", {}, checkPictureToggle);
