// SPDX-License-Identifier: GPL-3.0-or-later
// Faults found by driving the page hard: clicks and keys queued behind the
// one that closes a box, a box closed by script or taken out of the
// document, the focus while a box is open and after a click on what takes
// no focus, and lone surrogates in reports and tooltips. Clicks and keys
// queued together go to Chromium at once through its DevTools protocol,
// which handles them in the order sent, without waiting for the page in
// between.

import { check, devtools, engine } from "../support/fixture.mjs";

// Two frames and a task after each: what the page queued behind its input,
// a close event included, has run.
async function settle(page) {
  for (let i = 0; i < 2; ++i) {
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0))));
  }
}

async function middleOf(page, selector) {
  return page.evaluate((selector) => {
    const r = document.querySelector(selector).getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, selector);
}

// The events of a click at a point, and of a key press, for the protocol.
function clickEvents(point) {
  return ["mousePressed", "mouseReleased"].map((type) => [
    "Input.dispatchMouseEvent",
    { type, ...point, button: "left", clickCount: 1 },
  ]);
}
const keys = {
  Enter: { key: "Enter", code: "Enter", windowsVirtualKeyCode: 13, text: "\r" },
  Space: { key: " ", code: "Space", windowsVirtualKeyCode: 32, text: " " },
  Escape: { key: "Escape", code: "Escape", windowsVirtualKeyCode: 27 },
  7: { key: "7", code: "Digit7", windowsVirtualKeyCode: 55, text: "7" },
};
function keyEvents(name) {
  const key = keys[name];
  return [
    ["Input.dispatchKeyEvent", { type: key.text ? "keyDown" : "rawKeyDown", ...key }],
    ["Input.dispatchKeyEvent", { type: "keyUp", ...key }],
  ];
}

// Sends every event at once and waits until the page has handled them all;
// without the DevTools protocol, one after another through the page's mouse
// and keyboard, with no wait for the page in between.
async function sendTogether(page, events) {
  if (engine === "chromium") {
    const cdp = await devtools(page);
    await Promise.all(events.map(([method, params]) => cdp.send(method, params)));
  } else {
    for (const [method, { type, x, y, code }] of events) {
      if (method === "Input.dispatchMouseEvent") {
        await page.mouse.move(x, y);
        await (type === "mousePressed" ? page.mouse.down() : page.mouse.up());
      } else {
        const name = code.replace(/^Digit/, "");
        await (type === "keyUp" ? page.keyboard.up(name) : page.keyboard.down(name));
      }
    }
  }
  await settle(page);
}

// Counts from now on each time a box opens.
async function countOpenings(page) {
  await page.evaluate(() => {
    // The page's one box, in the document or not.
    window.pageBox ??= document.getElementById("Box");
    const box = window.pageBox;
    window.boxOpenings = 0;
    window.boxWatch?.disconnect();
    window.boxWatch = new MutationObserver(() => {
      if (box.open) {
        ++window.boxOpenings;
      }
    });
    window.boxWatch.observe(box, { attributes: true, attributeFilter: ["open"] });
  });
}

function transitionNamed(tables, name) {
  return tables.transitions.find((t) => t.name === name);
}

// What the window shows, with the box if one is open.
async function shown(t, page) {
  const box = await t.dialog(page);
  return { ...(await t.state(page)), box: box.open ? [box.kind, box.text] : null };
}

// A click on OK and one on "Policy Improvement" (enabled behind the box
// "Delta minore di Teta!") sent together do what they do one after the
// other: the improvement runs once, after the step that follows the box.
async function checkQueuedClicks(t) {
  const { page, tables, expectEqual } = t;
  const stops = transitionNamed(tables, "later sweep stops");
  const run = async (together) => {
    await t.setState(page, stops.texts, stops.from);
    await t.click(page, "Evaluation");
    const ok = await middleOf(page, "#Box .ok");
    const improvement = await middleOf(page, '[id="Improvement"]');
    if (together) {
      await sendTogether(page, [...clickEvents(ok), ...clickEvents(improvement)]);
    } else {
      await page.mouse.click(ok.x, ok.y);
      await settle(page);
      await page.mouse.click(improvement.x, improvement.y);
      await settle(page);
    }
    const after = await shown(t, page);
    if (after.box !== null) {
      await t.closeBox(page);
    }
    return after;
  };
  const oneAfterTheOther = await run(false);
  expectEqual(
    "queued clicks: OK, then Policy Improvement, one after the other: the improvement ran",
    JSON.stringify(oneAfterTheOther.flags) === JSON.stringify(stops.to),
    false,
  );
  expectEqual("queued clicks: OK and Policy Improvement sent together", await run(true), oneAfterTheOther);
}

// Keys queued on a failing evaluation: the first runs it, the second closes
// its warning, and the third goes to the box the step put the focus in, its
// text selected; the evaluation runs once.
async function checkQueuedKeys(t) {
  const { page, tables, expectEqual } = t;
  const f = tables.failingClicks.find((failing) => failing.click === "Evaluation");
  const box = tables.boxes.indexOf(f.box);
  // Enter in a box moves on to the next box in the window's Tab order.
  const boxOrder = tables.tabOrder.filter((id) => tables.boxes.includes(id));
  const next = boxOrder[(boxOrder.indexOf(f.box) + 1) % boxOrder.length];
  const rows = [
    [["Enter", "Enter", "Enter"], next, f.textsAfter[box]],
    [["Enter", "Enter", "7"], f.box, "7"],
    [["Space", "Space", "7"], f.box, "7"],
    [["Enter", "Escape", "7"], f.box, "7"],
    [["Space", "Escape", "Space"], f.box, " "],
  ];
  for (const [sequence, focus, text] of rows) {
    await t.setState(page, f.texts, f.from);
    await page.focus(`[id="${f.click}"]`);
    await countOpenings(page);
    await sendTogether(page, sequence.flatMap(keyEvents));
    const after = await page.evaluate(
      (id) => [
        window.boxOpenings,
        document.getElementById("Box").open,
        document.activeElement.id,
        document.getElementById(id).value,
      ],
      f.box,
    );
    expectEqual(`queued keys ${sequence.join(", ")}: one warning, closed, the box typed into`, after, [
      1,
      false,
      focus,
      text,
    ]);
  }
}

// A box closed by a script, or taken out of the document, runs its step
// once, and the page goes on: the next command shows its box.
async function checkBoxClosedByScript(t) {
  const { page, tables, expectEqual } = t;
  const stops = transitionNamed(tables, "later sweep stops");
  const stable = transitionNamed(tables, "improvement stable");
  await countOpenings(page);
  const ways = {
    "dialog.close()": () => window.pageBox.close(),
    "dialog.remove()": () => window.pageBox.remove(),
    "dialog.remove() after close()": () => {
      window.pageBox.close();
      window.pageBox.remove();
    },
  };
  for (const [name, close] of Object.entries(ways)) {
    await t.setState(page, stops.texts, stops.from);
    await t.click(page, "Evaluation");
    await page.evaluate(close);
    await settle(page);
    const after = await t.state(page);
    expectEqual(`box closed by ${name}: the step after it ran`, [after.flags, after.focus], [
      stops.to,
      stops.focusAfter,
    ]);
    await t.setState(page, stable.texts, stable.from);
    await countOpenings(page);
    await page.evaluate(() => document.getElementById("Improvement").click());
    const box = await page.evaluate(() => [
      window.pageBox.open,
      window.pageBox.isConnected,
      window.pageBox.querySelector(".text").textContent,
    ]);
    expectEqual(`box closed by ${name}: the next command shows its box`, box, [
      true,
      true,
      stable.message,
    ]);
    if (!box[1]) {
      continue;
    }
    if (box[0]) {
      await t.closeBox(page);
    }
    const end = await t.state(page);
    expectEqual(`box closed by ${name}: the next command's step ran once`, [
      await page.evaluate(() => window.boxOpenings),
      end.flags,
      end.focus,
    ], [1, stable.to, stable.focusAfter]);
  }
}

// While a box is open the focus stays on OK: Tab and Shift+Tab, and a click
// on the backdrop or on the box's text, leave it there, and Enter, Space and
// Escape still close the box.
async function checkFocusInBox(t) {
  const { page, tables, expectEqual } = t;
  const stable = transitionNamed(tables, "improvement stable");
  const moves = {
    Tab: () => page.keyboard.press("Tab"),
    "Shift+Tab": () => page.keyboard.press("Shift+Tab"),
    "a click on the backdrop": () => page.mouse.click(3, 3),
    "a click on the text": async () => {
      const text = await middleOf(page, "#Box .text");
      await page.mouse.click(text.x, text.y);
    },
  };
  for (const [name, move] of Object.entries(moves)) {
    for (const key of ["Enter", "Space", "Escape"]) {
      await t.setState(page, stable.texts, stable.from);
      await t.click(page, "Improvement");
      await move();
      const focus = (await t.dialog(page)).focus;
      await page.keyboard.press(key);
      await settle(page);
      const after = await t.state(page);
      const open = (await t.dialog(page)).open;
      if (open) {
        await page.evaluate(() => document.querySelector("#Box .ok").click());
      }
      expectEqual(`box after ${name}, then ${key}: OK kept the focus, the box closed`, [
        focus,
        open,
        after.flags,
        after.focus,
      ], ["ok", false, stable.to, stable.focusAfter]);
    }
  }
}

// A click on a disabled button or on a frame's caption leaves the focus
// where it was, as on the desktop, and Space then acts on the focused
// control: the second click of a double-click on "Policy Improvement" finds
// it disabled, and Space runs the evaluation whose button has the focus.
async function checkClickOnWhatTakesNoFocus(t) {
  const { page, tables, expectEqual } = t;
  const changes = transitionNamed(tables, "improvement changes");
  const run = async (double) => {
    await t.setState(page, changes.texts, changes.from);
    const improvement = await middleOf(page, '[id="Improvement"]');
    if (double) {
      await page.mouse.dblclick(improvement.x, improvement.y);
    } else {
      await page.mouse.click(improvement.x, improvement.y);
    }
    await settle(page);
    const focus = (await t.state(page)).focus;
    await page.keyboard.press("Space");
    await settle(page);
    const after = await shown(t, page);
    if (after.box !== null) {
      await t.closeBox(page);
    }
    return { focus, after };
  };
  const single = await run(false);
  const next = "a click on Policy Improvement: the focus on the next step";
  expectEqual(next, single.focus, changes.focusAfter);
  expectEqual(
    "a double-click on Policy Improvement: as one click, and Space evaluates",
    await run(true),
    single,
  );

  const disabled = tables.buttons.filter((id, i) => !changes.to[i]);
  const rows = [
    ...disabled.map((id) => ["Gamma", `[id="${id}"]`]),
    ["Evaluation", '[id="Frame1"] > legend'],
    [tables.tabOrder[0], '[id="Frame2"] > legend'],
  ];
  for (const [focused, target] of rows) {
    await t.setState(page, changes.texts, changes.to);
    await page.focus(`[id="${focused}"]`);
    const point = await middleOf(page, target);
    await page.mouse.click(point.x, point.y);
    const focus = (await t.state(page)).focus;
    expectEqual(`a click on ${target} with the focus on ${focused}: the focus stays`, focus, focused);
  }
}

// A lone surrogate in Gamma is quoted by its code point, as the desktop
// quotes it, and keeps the character after it, in the report and in the
// tooltip of a text too wide for the box.
async function checkLoneSurrogates(t, locale) {
  const { page, tables, expectEqual } = t;
  const gamma = tables.boxes.indexOf("Gamma");
  for (const row of tables.loneSurrogates) {
    const text = String.fromCharCode(...row.units);
    const name = JSON.stringify(text.slice(-3));
    await t.setState(page, row.texts.map((old, i) => (i === gamma ? text : old)), row.from);
    await t.click(page, "Evaluation");
    const box = await t.dialog(page);
    expectEqual(`${locale} lone surrogate ${name}: the desktop's report`, [box.kind, box.text], [
      "warning",
      row.reports[locale],
    ]);
    if (box.open) {
      await t.closeBox(page);
    }
    await page.mouse.move(0, 0);
    await page.hover('[id="Gamma"]');
    const [tip, tooWide] = await page.evaluate(() => {
      const e = document.getElementById("Gamma");
      return [e.title, e.scrollWidth > e.clientWidth];
    });
    const wanted = tooWide ? row.tips[locale] : tables.helpAndNames[locale].help.Gamma;
    expectEqual(`${locale} lone surrogate ${name}: the tooltip`, tip, wanted);
  }
}

check("queued clicks", { locale: "it-IT" }, checkQueuedClicks);
check("queued keys", { locale: "it-IT" }, checkQueuedKeys);
check("box after", { locale: "it-IT" }, checkFocusInBox);
check("a click on what takes no focus", { locale: "it-IT" }, checkClickOnWhatTakesNoFocus);
check("box closed by", { locale: "it-IT" }, checkBoxClosedByScript);
for (const locale of ["it-IT", "en-US"]) {
  check(`${locale} lone surrogate`, { locale }, (t) => checkLoneSurrogates(t, locale));
}
