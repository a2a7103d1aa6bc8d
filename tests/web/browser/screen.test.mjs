// The page on a desktop's, a tablet's and a phone's screen: the window at
// the scale that fits, the bar's switch to 100 %, help on a long press,
// Enter moving to the next box, and the focused box and an open box in the
// visible part of the screen.

import { check, devtools } from "../support/fixture.mjs";
import { contextOptions, devices, touchDevices } from "../support/devices.mjs";

// What the user sees of the page (its visual viewport), the window's and
// the bar's boxes and the scale the window is drawn at.
async function screen(page) {
  return page.evaluate(() => {
    const rect = (element) => {
      if (!element) {
        return { left: 0, top: 0, right: 0, bottom: 0 };
      }
      const r = element.getBoundingClientRect();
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
      window: rect(document.getElementById("Form1")),
      picture: document.getElementById("Picture")?.hidden === false ? rect(document.getElementById("Picture")) : null,
      bar: rect(document.getElementById("Bar")),
      toggle: document.getElementById("Scale")?.textContent ?? null,
    };
  });
}

// Rectangle `inner` lies inside `outer`, to a hundredth of a pixel.
function inside(inner, outer) {
  const e = 0.01;
  return (
    inner.left >= outer.left - e &&
    inner.top >= outer.top - e &&
    inner.right <= outer.right + e &&
    inner.bottom <= outer.bottom + e
  );
}

// At fit, the window, with the picture of the board where it is shown, is
// whole in view below the bar, as large as the room lets it be (it fills the
// room's width or height), centred, and laid out as at 100 %, only larger or
// smaller; the bar's button switches to 100 % and back.
async function checkFit({ openPage, expectEqual, tables }) {
  const [width, height] = tables.client;
  for (const device of devices) {
    const page = await openPage("it-IT", contextOptions(device));
    const s = await screen(page);
    const room = { left: 0, top: s.bar.bottom, right: s.room[0], bottom: s.room[1] };
    const w = s.window;
    const p = s.picture ?? w;
    const group = {
      left: Math.min(w.left, p.left),
      top: Math.min(w.top, p.top),
      right: Math.max(w.right, p.right),
      bottom: Math.max(w.bottom, p.bottom),
    };
    const scale = s.picture
      ? (w.right - w.left) / width
      : Math.min(s.room[0] / width, (s.room[1] - s.bar.bottom) / height);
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
      },
      {
        inView: true,
        size: [Math.round(width * scale), Math.round(height * scale)],
        fills: true,
        centred: [true, true],
        toggle: "100 %",
      },
    );
    // Every control where the layout places it, at the window's scale.
    const misplaced = await page.evaluate(
      ({ controls, scale }) => {
        const origin = document.getElementById("Form1").getBoundingClientRect();
        return controls
          .filter(({ id, rect }) => {
            const r = document.getElementById(id).getBoundingClientRect();
            const shown = [r.left - origin.left, r.top - origin.top, r.width, r.height];
            return shown.some((v, i) => Math.abs(v / scale - rect[i]) > 0.5);
          })
          .map(({ id }) => id);
      },
      { controls: tables.controls, scale },
    );
    expectEqual(`fit on a ${device.name}: every control in its place`, misplaced, []);
    if (s.toggle === null) {
      await page.context().close();
      continue;
    }
    await page.click("#Scale");
    const full = await screen(page);
    expectEqual(
      `fit on a ${device.name}: the bar's button draws the window at 100 %`,
      [full.window.right - full.window.left, full.window.bottom - full.window.top, full.toggle],
      [width, height, "fit"],
    );
    await page.click("#Scale");
    const back = await screen(page);
    expectEqual(
      `fit on a ${device.name}: and back to fit`,
      [back.window, back.toggle],
      [s.window, "100 %"],
    );
    await page.context().close();
  }
}

// The window's state a long press must leave as it was.
async function untouched(page, tables) {
  return page.evaluate((buttons) => {
    const e = document.activeElement;
    return {
      focus: e.id,
      selection: [e.selectionStart ?? null, e.selectionEnd ?? null],
      texts: Array.from(document.querySelectorAll("#Form1 > input")).map((b) => b.value),
      flags: buttons.map((id) => !document.getElementById(id).disabled),
      boxOpen: document.getElementById("Box").open,
    };
  }, tables.buttons);
}

// A long press on a box or a button shows its help, whole in view, and
// takes neither the focus nor the text nor a click; a tap elsewhere hides
// it. A box with a text too wide for it shows the text too, as its
// tooltip does.
async function checkLongPress({ openPage, expectEqual, tables }) {
  const w = tables.wholeText;
  const help = tables.helpAndNames["it-IT"].help;
  const cases = [
    { name: "Gamma", id: "Gamma", text: null, tip: help.Gamma },
    { name: "Inizializza", id: "Inizializza", text: null, tip: help.Inizializza },
    { name: `${w.box} with a text too wide for it`, id: w.box, text: w.text, tip: w.tips["it-IT"] },
  ];
  for (const device of touchDevices) {
    const page = await openPage("it-IT", contextOptions(device));
    // Touch and the page's zoom through Chromium's DevTools protocol.
    const cdp = await devtools(page);
    for (const c of cases) {
      if (c.text !== null) {
        await page.evaluate(([id, text]) => {
          document.getElementById(id).value = text;
        }, [c.id, c.text]);
      }
      const before = await untouched(page, tables);
      const [x, y] = await page.evaluate((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];
      }, c.id);
      await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
      const shown = await page
        .waitForFunction(() => document.getElementById("Tip")?.hidden === false, null, { timeout: 5000 })
        .then(
          () => true,
          () => false,
        );
      await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
      const tip = await page.evaluate(() => {
        const tip = document.getElementById("Tip");
        const r = tip?.getBoundingClientRect();
        const view = window.visualViewport;
        return tip
          ? {
              text: tip.textContent,
              inView:
                r.left >= view.offsetLeft &&
                r.top >= view.offsetTop &&
                r.right <= view.offsetLeft + view.width &&
                r.bottom <= view.offsetTop + view.height,
            }
          : null;
      });
      expectEqual(
        `long press on ${c.name}, ${device.name}: its help, whole in view`,
        [shown, tip],
        [true, { text: c.tip, inView: true }],
      );
      // A frame later, whatever the release sent has run.
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
      expectEqual(
        `long press on ${c.name}, ${device.name}: focus, texts and flags as they were`,
        await untouched(page, tables),
        before,
      );
      // The bar's corner, left of its texts.
      await page.touchscreen.tap(2, 2);
      expectEqual(
        `long press on ${c.name}, ${device.name}: a tap elsewhere hides the help`,
        await page.evaluate(() => document.getElementById("Tip")?.hidden ?? null),
        true,
      );
    }
    await page.context().close();
  }
}

// Enter in a box, an on-screen keyboard's action key ("next" on every box),
// moves to the next box in the window's Tab order, round from the last;
// on a button it presses the button.
async function checkEnter({ openPage, expectEqual, tables, setState, state }) {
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
  await page.context().close();
}

// The part of the screen the user sees shrinks (a pinch zoom here, an
// on-screen keyboard on a phone): the box with the focus stays in it, and
// an open box is whole in it, with its OK, at every size of the screen.
async function checkInView({ openPage, expectEqual, tables, setState, closeBox }) {
  const g = tables.gammaNotANumber;
  for (const device of touchDevices) {
    for (const zoom of [1, 3]) {
      const page = await openPage("it-IT", contextOptions(device));
      // Touch and the page's zoom through Chromium's DevTools protocol.
    const cdp = await devtools(page);
      await page.evaluate((id) => document.getElementById(id).focus({ preventScroll: true }), "Vs(99)");
      await cdp.send("Emulation.setPageScaleFactor", { pageScaleFactor: zoom });
      await page.waitForFunction((zoom) => window.visualViewport.scale === zoom, zoom);
      // The page has seen the view's change.
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
      const view = async (id) =>
        page.evaluate((id) => {
          const r = document.querySelector(id).getBoundingClientRect();
          const v = window.visualViewport;
          return (
            r.left >= v.offsetLeft - 0.01 &&
            r.top >= v.offsetTop - 0.01 &&
            r.right <= v.offsetLeft + v.width + 0.01 &&
            r.bottom <= v.offsetTop + v.height + 0.01
          );
        }, id);
      if (zoom > 1) {
        expectEqual(`in view, ${device.name} zoomed in: the box with the focus`, await view('[id="Vs(99)"]'), true);
      }
      await setState(page, g.texts, g.from);
      await page.evaluate(() => document.getElementById("Evaluation").click());
      const open = await page.evaluate(() => document.getElementById("Box").open);
      expectEqual(
        `in view, ${device.name} at zoom ${zoom}: a box whole in view, with its OK`,
        [open, await view("#Box"), await view("#Box .ok")],
        [true, true, true],
      );
      await closeBox(page);
      await page.context().close();
    }
  }
}

check("fit on a", {}, checkFit);
check("long press on", {}, checkLongPress);
check("Enter", {}, checkEnter);
check("in view", {}, checkInView);
