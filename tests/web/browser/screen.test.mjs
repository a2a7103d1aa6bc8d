// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a desktop's, a tablet's and a phone's screen: the window at
// the scale that fits, the bar's switch to 100 %, Enter moving to the next
// box; and printed, on one landscape page.

import { layoutUnit } from "../support/engines.mjs";
import { check } from "../support/fixture.mjs";
import { contextOptions, devices, touchDevices } from "../support/devices.mjs";
import { showPicture } from "../support/page-actions.mjs";
import { withViewRect } from "../support/view-rect.mjs";

const desktops = devices.filter((device) => !device.hasTouch);

// What the user sees of the page (its visual viewport), the window's and
// the bar's boxes and the scale the window is drawn at.
async function screen(page) {
  return page.evaluate(withViewRect((_, viewRect) => {
    const rect = (element) => {
      if (!element) {
        return { left: 0, top: 0, right: 0, bottom: 0 };
      }
      const r = viewRect(element);
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    };
    const view = window.visualViewport;
    return {
      view: {
        left: view.offsetLeft,
        top: view.offsetTop,
        right: view.offsetLeft + view.width,
        bottom: view.offsetTop + view.height,
      },
      room: [document.documentElement.clientWidth, document.documentElement.clientHeight],
      margin: parseFloat(getComputedStyle(document.documentElement).getPropertyValue("--fit-margin")),
      window: rect(document.getElementById("Form1")),
      picture: document.getElementById("Picture")?.hidden === false ? rect(document.getElementById("Picture")) : null,
      bar: rect(document.getElementById("Bar")),
      toggle: document.getElementById("Scale")?.textContent ?? null,
      // Pressed while the window fits the screen.
      pressed: document.getElementById("Scale")?.getAttribute("aria-pressed") ?? null,
    };
  }));
}

// Rectangle `inner` lies inside `outer`, to a hundredth of a pixel and the
// engine's step of layout.
function inside(inner, outer) {
  const e = 0.01 + layoutUnit;
  return (
    inner.left >= outer.left - e &&
    inner.top >= outer.top - e &&
    inner.right <= outer.right + e &&
    inner.bottom <= outer.bottom + e
  );
}

// The scale at which the window, with the picture beside or under it when
// shown, fits the room below the bar, from the tables' sizes: the larger of
// the two arrangements'.
function fittingScale(tables, [roomWidth, roomHeight], withPicture) {
  const [width, height] = tables.client;
  const [pictureWidth, pictureHeight] = tables.pictureSize;
  const gap = tables.pictureGap;
  const fitting = ([w, h]) => Math.min(roomWidth / w, roomHeight / h);
  if (!withPicture) {
    return fitting([width, height]);
  }
  return Math.max(
    fitting([width + gap + pictureWidth, Math.max(height, pictureHeight)]),
    fitting([Math.max(width, pictureWidth), height + gap + pictureHeight]),
  );
}

// At fit, the window, with the picture of the board where it is shown, is
// whole in view below the bar, the page's margin inside the viewport's
// edges, as large as that room lets it be (it fills the room's width or
// height), centred, and laid out as at 100 %, only larger or
// smaller; the bar's button switches to 100 % and back.
async function checkFit({ openPage, release, expectEqual, tables }, screens) {
  const [width, height] = tables.client;
  const { toActual, toFit } = tables.pageTexts["it-IT"];
  for (const device of screens) {
    const page = await openPage("it-IT", contextOptions(device));
    const s = await screen(page);
    const room = { left: s.margin, top: s.bar.bottom + s.margin, right: s.room[0] - s.margin, bottom: s.room[1] - s.margin };
    const w = s.window;
    const p = s.picture ?? w;
    const group = {
      left: Math.min(w.left, p.left),
      top: Math.min(w.top, p.top),
      right: Math.max(w.right, p.right),
      bottom: Math.max(w.bottom, p.bottom),
    };
    const scale = fittingScale(tables, [room.right - room.left, room.bottom - room.top], s.picture !== null);
    const fills =
      Math.abs(group.right - group.left - (room.right - room.left)) < 1 ||
      Math.abs(group.bottom - group.top - (room.bottom - room.top)) < 1;
    expectEqual(
      `fit on a ${device.name}: the window whole in view below the bar, at the scale that fits, centred`,
      {
        inView: inside(group, s.view) && inside(group, room),
        size: [w.right - w.left, w.bottom - w.top].map((d) => Math.round(d)),
        fills,
        centred: [
          group.left - room.left - (room.right - group.right),
          group.top - room.top - (room.bottom - group.bottom),
        ].map((d) => Math.abs(d) < 1),
        toggle: s.toggle,
        pressed: s.pressed,
      },
      {
        inView: true,
        size: [Math.round(width * scale), Math.round(height * scale)],
        fills: true,
        centred: [true, true],
        toggle: toActual,
        pressed: "true",
      },
    );
    // Every control where the layout places it, at the window's scale.
    const misplaced = await page.evaluate(
      withViewRect(({ controls, scale }, viewRect) => {
        const origin = viewRect(document.getElementById("Form1"));
        return controls
          .filter(({ id, rect }) => {
            const r = viewRect(document.getElementById(id));
            const shown = [r.left - origin.left, r.top - origin.top, r.width, r.height];
            return shown.some((v, i) => Math.abs(v / scale - rect[i]) > 0.5);
          })
          .map(({ id }) => id);
      }),
      { controls: tables.controls, scale },
    );
    expectEqual(`fit on a ${device.name}: every control in its place`, misplaced, []);
    if (s.toggle === null) {
      await release(page);
      continue;
    }
    await page.click("#Scale");
    const full = await screen(page);
    expectEqual(
      `fit on a ${device.name}: the bar's button draws the window at 100 %`,
      [full.window.right - full.window.left, full.window.bottom - full.window.top, full.toggle, full.pressed],
      [width, height, toFit, "false"],
    );
    await page.click("#Scale");
    const back = await screen(page);
    expectEqual(
      `fit on a ${device.name}: and back to fit`,
      [back.window, back.toggle, back.pressed],
      [s.window, toActual, "true"],
    );
    await release(page);
  }
}

// Enter in a box, an on-screen keyboard's action key ("next" on every box),
// moves to the next box in the window's Tab order, round from the last;
// on a button it presses the button.
async function checkEnter({ openPage, release, expectEqual, tables, setState, state }) {
  const page = await openPage("it-IT", contextOptions(touchDevices[2]));
  const hints = await page.evaluate(() =>
    Array.from(document.querySelectorAll("#Form1 > input"))
      .filter((box) => box.enterKeyHint !== "next")
      .map((box) => box.id),
  );
  expectEqual("Enter: every box's action key says next", hints, []);
  const boxes = tables.tabOrder.filter((id) => !tables.buttons.includes(id));
  const moves = [];
  for (const from of [boxes[0], "Teta", boxes[boxes.length - 1]]) {
    await page.focus(`[id="${from}"]`);
    await page.keyboard.press("Enter");
    moves.push(
      await page.evaluate(() => {
        const e = document.activeElement;
        return [e.id, e.selectionStart, e.selectionEnd === e.value.length];
      }),
    );
  }
  const next = (id) => boxes[(boxes.indexOf(id) + 1) % boxes.length];
  expectEqual(
    "Enter: to the next box, its text selected",
    moves,
    [boxes[0], "Teta", boxes[boxes.length - 1]].map((id) => [next(id), 0, true]),
  );
  const t = tables.transitions.find((t) => t.click === "Inizializza" && t.message === null);
  await setState(page, t.texts, t.from);
  await page.focus("#Inizializza");
  await page.keyboard.press("Enter");
  const after = await state(page);
  expectEqual("Enter on a button presses it", [after.flags, after.focus], [t.to, t.focusAfter]);
  await release(page);
}

// Printed, the window comes out whole on one page in landscape, at 100 %,
// without the bar or the picture, shown on the screen, on A4 and on
// Letter. The PDF is Chromium's.
async function checkPrint({ openPage, release, expectEqual, tables }) {
  const page = await openPage("it-IT", contextOptions(devices[1]));
  await showPicture(page);
  for (const format of ["A4", "Letter"]) {
    const pdf = (await page.pdf({ format, preferCSSPageSize: true })).toString("latin1");
    const pages = pdf.match(/\/Type\s*\/Page\b/g)?.length ?? 0;
    const box = pdf.match(/\/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\]/);
    expectEqual(`print on ${format}: one page, in landscape`, [pages, box !== null && Number(box[1]) > Number(box[2])], [
      1,
      true,
    ]);
  }
  await page.emulateMedia({ media: "print" });
  const printed = await page.evaluate(() => {
    const r = document.getElementById("Form1").getBoundingClientRect();
    const hidden = (id) => getComputedStyle(document.getElementById(id)).display === "none";
    return [r.width, r.height, hidden("Bar"), hidden("Picture")];
  });
  expectEqual("print: the window at 100 %, no bar, no picture", printed, [...tables.client, true, true]);
  await release(page);
}

// The focused box kept in view as the view shrinks, as an on-screen
// keyboard shrinks it, at the least scale, where the window is taller than
// its room: a box in view stays put, nothing scrolled; one out of view is
// scrolled into it.
async function checkBoxKeptInView({ openPage, expectEqual }) {
  for (const [box, scrolled] of [
    ["Griglia(0)", false],
    // In view below the view's middle, which centring it would scroll.
    ["Vs(0)", false],
    ["Vs(99)", true],
  ]) {
    const page = await openPage("en-US", { viewport: { width: 600, height: 200 } });
    await page.evaluate((id) => {
      document.getElementById(id).focus({ preventScroll: true });
      window.scrollTo(0, 0);
    }, box);
    await page.setViewportSize({ width: 600, height: 190 });
    const after = await page.evaluate(
      withViewRect(async (id, viewRect) => {
        await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
        const r = viewRect(document.getElementById(id));
        const e = 0.01;
        return {
          scrolled: window.scrollY > 0,
          inView: r.left >= -e && r.top >= -e && r.right <= innerWidth + e && r.bottom <= innerHeight + e,
        };
      }),
      box,
    );
    expectEqual(`a box kept in view at the least scale: ${box}`, after, { scrolled, inView: true });
  }
}

check("fit on a", {}, (t) => checkFit(t, desktops));
check("fit on a touch screen", { needs: ["touch"] }, (t) => checkFit(t, touchDevices));
check("Enter", { needs: ["touch"] }, checkEnter);
check("print", { needs: ["print"] }, checkPrint);
check("a box kept in view at the least scale", {}, checkBoxKeptInView);
