// SPDX-License-Identifier: GPL-3.0-or-later
// The colour scale of the picture of the board, as the desktop's code
// decides it (the tables' scale): the bound of the run, which stays put
// while the values of the worked example's world converge, its ends and caption in the
// legend; an edit of Gamma or a reward moves it, a Gamma that gives no
// bound falls back to the values' own range, and a value typed beyond the
// bound takes its nearer end and redraws its cell alone.

import { check } from "../support/fixture.mjs";
import { edited, showPicture } from "../support/page-actions.mjs";

// The legend as drawn (its ends, marks, caption and text alternative, or
// null when hidden), each cell's fill and text alternative.
async function drawnScale(page) {
  return page.evaluate(() => {
    const groups = Array.from(document.querySelectorAll("#Picture svg > g[role=img]"));
    const legend = groups[100];
    return {
      legend:
        legend.getAttribute("display") === "none"
          ? null
          : {
              minimum: legend.children[2].textContent,
              maximum: legend.children[3].textContent,
              marks: Array.from(legend.querySelectorAll("text.mark"))
                .filter((t) => t.getAttribute("display") !== "none")
                .map((t) => t.textContent),
              description: legend.children[0].textContent,
              caption: legend.children[4]?.textContent ?? null,
            },
      fills: groups.slice(0, 100).map((g) => g.children[1].getAttribute("fill")),
      descriptions: groups.slice(0, 100).map((g) => g.children[0].textContent),
    };
  });
}

// The fills of the cells the scale colours, by index, shown and wanted.
function scaleFills(shown, picture) {
  const want = {};
  const got = {};
  picture.cells.forEach((cell, i) => {
    if (cell.fill !== null) {
      want[i] = cell.fill;
      got[i] = shown.fills[i];
    }
  });
  return [got, want];
}

// The indexes of the cells whose elements an action changes.
async function changedCells(page, action) {
  await page.evaluate(() => {
    const cells = Array.from(document.querySelectorAll("#Picture svg > g[role=img]")).slice(0, 100);
    window.scaleChanged = new Set();
    const note = (records) => {
      for (const record of records) {
        window.scaleChanged.add(cells.findIndex((g) => g.contains(record.target)));
      }
    };
    window.scaleWatch = new MutationObserver(note);
    window.scaleNote = note;
    window.scaleWatch.observe(document.querySelector("#Picture svg"), {
      subtree: true,
      attributes: true,
      childList: true,
      characterData: true,
    });
  });
  await action();
  return page.evaluate(() => {
    window.scaleNote(window.scaleWatch.takeRecords());
    window.scaleWatch.disconnect();
    return Array.from(window.scaleChanged).filter((i) => i >= 0).sort((a, b) => a - b);
  });
}

// Every step of a run of the worked example's world, with Gamma as the
// window opens (the example's own gives no bound), shows from "Inizializza
// Sistema" on the same legend, the run's bound, with its caption; the
// values' colours are the desktop's.
async function checkScaleStaysPut({ page, tables, expectEqual, click, dialog, closeBox, setState }) {
  await showPicture(page);
  const run = tables.scale;
  await setState(page, run.texts, tables.startEnabled);
  await edited(page);
  const legends = [];
  let step = 0;
  for (const s of run.steps) {
    ++step;
    await click(page, s.click);
    if ((await dialog(page)).open) {
      await closeBox(page);
    }
    const shown = await drawnScale(page);
    legends.push(JSON.stringify(shown.legend));
    if (!expectEqual(`scale after step ${step}: the colours`, ...scaleFills(shown, s.pictureAfter))) {
      return;
    }
  }
  expectEqual(
    "scale along the worked example: one legend, the run's bound, from the first step to the last",
    [legends.length > 10, Array.from(new Set(legends))],
    [true, [JSON.stringify(tables.scale.legend)]],
  );
}

// From that run after its third sweep, an edit of Gamma or a
// reward moves the scale to its new bound and recolours the cells; Gamma 1
// gives the values' own range; a value typed beyond the bound leaves the
// scale as it is and redraws its cell alone, told as outside.
async function checkScaleFollowsEdits({ page, tables, expectEqual, setState }) {
  await showPicture(page);
  const scale = tables.scale;
  await setState(page, scale.thirdTexts, scale.thirdFlags);
  await edited(page);
  const start = await drawnScale(page);
  expectEqual("scale after three sweeps: the run's bound", start.legend, scale.legend);
  for (const edit of scale.edits) {
    await setState(page, scale.thirdTexts, scale.thirdFlags);
    await edited(page);
    const name = `scale after ${edit.box} is edited to ${edit.text}`;
    const changed = await changedCells(page, async () => {
      await page.focus(`[id="${edit.box}"]`);
      await page.keyboard.press("ControlOrMeta+A");
      await page.keyboard.type(edit.text);
    });
    const shown = await drawnScale(page);
    expectEqual(`${name}: the legend`, shown.legend, edit.picture.legend);
    expectEqual(`${name}: the colours`, ...scaleFills(shown, edit.picture));
    if (edit.cell !== null) {
      const cell = edit.cell;
      expectEqual(
        `${name}: its cell alone redrawn, told as outside, the scale as it was`,
        [changed, shown.descriptions[cell], shown.legend],
        [[cell], edit.picture.cells[cell].description, scale.legend],
      );
    } else {
      expectEqual(`${name}: the scale moved`, [changed.length > 1, shown.legend.minimum === scale.legend.minimum && shown.legend.maximum === scale.legend.maximum], [true, false]);
    }
  }
}

check("scale along the worked example", { locale: "it-IT" }, checkScaleStaysPut);
check("scale after an edit", { locale: "it-IT" }, checkScaleFollowsEdits);
