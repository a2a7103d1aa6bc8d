// Drives the page in Debian's Chromium, headless, and checks it against the
// tables written from the desktop's (page-tables.json): every control's
// place, size and text, the Tab order, the command flow's transitions with
// their messages and flags, failing clicks with their reports, hostile
// texts, the help and names in Italian and English, and the guide's
// worked example. A page error, a console error or a request that leaves
// the page fails the check.
//
//   node check-web.mjs PAGE TABLES

import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";
import { checkAxe, checkFirstFrame, checkFocusScrollsNothing, checkFrameGroups } from "./checks/frame.mjs";
import * as screen from "./checks/screen.mjs";
import * as faults from "./checks/faults.mjs";
import { checkBar, checkEnterOnButton, checkGuide, checkPageAsRead } from "./checks/bar.mjs";
import * as picture from "./checks/picture.mjs";

const [pagePath, tablesPath] = process.argv.slice(2);
if (!pagePath || !tablesPath) {
  console.error("usage: node check-web.mjs PAGE TABLES");
  process.exit(2);
}
const tables = JSON.parse(readFileSync(tablesPath, "utf8"));
const pageUrl = pathToFileURL(pagePath).href;

let passed = 0;
let failed = 0;

// One named check of a group: passes when `actual` equals `expected`.
function expectEqual(name, actual, expected) {
  const a = JSON.stringify(actual);
  const e = JSON.stringify(expected);
  if (a === e) {
    ++passed;
    return true;
  }
  ++failed;
  const cut = (text) => (text.length > 300 ? text.slice(0, 300) + "…" : text);
  console.error(`FAIL ${name}\n  actual:   ${cut(a)}\n  expected: ${cut(e)}`);
  return false;
}

const browser = await chromium.launch({
  executablePath: process.env.PI_CHROMIUM || "/usr/bin/chromium",
  // Composited without the emulated GPU, which costs a quarter more time and
  // changes nothing checked here; as root only without its sandbox.
  args: ["--disable-gpu", ...(process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [])],
});

// A fresh page in the language given, on a desktop's screen with the window
// at 100 %, as the desktop draws it, or on the device given (the context's
// options), the window at the scale that fits; every page error, console
// error and request that is not the file itself is kept for the end.
const problems = [];
let refusalExpected = false;
async function openPage(locale, device) {
  const context = await browser.newContext({
    locale,
    ...(device ?? { viewport: { width: 1000, height: 620 } }),
  });
  await context.route("**/*", (route) => {
    const url = route.request().url();
    if (url === pageUrl || url.startsWith("data:")) {
      return route.continue();
    }
    problems.push(`${locale}: request leaving the page: ${url.slice(0, 120)}`);
    return route.abort();
  });
  const page = await context.newPage();
  page.on("pageerror", (error) => problems.push(`${locale}: page error: ${error.message}`));
  page.on("console", (message) => {
    if ((message.type() === "error" || message.type() === "warning") && !refusalExpected) {
      problems.push(`${locale}: console ${message.type()}: ${message.text()}`);
    }
  });
  await page.goto(pageUrl);
  await page.waitForSelector("html[data-ready=true]");
  if (!device) {
    await page.evaluate(() => document.getElementById("Scale").click());
  }
  return page;
}

// Sets every box's text and the three buttons' flags, as the desktop's tests
// set a board, and makes sure no box is open.
async function setState(page, texts, flags) {
  await page.evaluate(
    ({ ids, texts, buttons, flags }) => {
      ids.forEach((id, i) => {
        document.getElementById(id).value = texts[i];
      });
      buttons.forEach((id, i) => {
        document.getElementById(id).disabled = !flags[i];
      });
    },
    { ids: tables.boxes, texts, buttons: tables.buttons, flags },
  );
}

async function state(page) {
  return page.evaluate(
    ({ ids, buttons }) => ({
      texts: ids.map((id) => document.getElementById(id).value),
      flags: buttons.map((id) => !document.getElementById(id).disabled),
      focus: document.activeElement ? document.activeElement.id : null,
    }),
    { ids: tables.boxes, buttons: tables.buttons },
  );
}

async function dialog(page) {
  return page.evaluate(() => {
    const box = document.getElementById("Box");
    const text = box.querySelector(".text");
    return {
      open: box.open,
      kind: box.className,
      title: box.querySelector(".title").textContent,
      text: text.textContent,
      markup: text.childElementCount,
      focus: document.activeElement ? document.activeElement.className : null,
    };
  });
}

// The keys that close a box, taken in turn.
const closingKeys = ["Enter", "Space", "Escape"];
let closings = 0;
async function closeBox(page) {
  const before = await page.evaluate(() => Number(document.documentElement.dataset.closed || 0));
  await page.keyboard.press(closingKeys[closings++ % closingKeys.length]);
  // What follows the box runs once the page has handled its closing.
  await page.waitForFunction(
    (before) => Number(document.documentElement.dataset.closed || 0) > before,
    before,
  );
  return (await dialog(page)).open;
}

// A click as the user makes it: the mouse pressed and released over the
// control's middle, which must show the control itself, not something over
// it. (A disabled button is clicked through the element, as a mouse cannot.)
async function click(page, id) {
  const middle = await page.evaluate((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    const [x, y] = [r.left + r.width / 2, r.top + r.height / 2];
    return document.elementFromPoint(x, y)?.id === id ? [x, y] : null;
  }, id);
  if (middle === null) {
    problems.push(`the middle of ${id} shows something else, or lies outside the view`);
    return;
  }
  await page.mouse.click(...middle);
}

function differences(actual, expected) {
  const out = [];
  expected.forEach((text, i) => {
    if (actual[i] !== text) {
      out.push(`${tables.boxes[i]}: ${JSON.stringify(actual[i])} != ${JSON.stringify(text)}`);
    }
  });
  return out;
}

// --- The window as it opens ---------------------------------------------------

async function checkLayout(page) {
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
}

// Tab visits every enabled control once, in order, and wraps around;
// Shift+Tab visits them backward.
// Presses Tab, or Shift+Tab, `count` times, and gives the id of each control
// that took the focus, in turn. The presses go to Chromium all at once (it
// handles input events in the order sent), in a tenth of the time of one
// press at a time; the page notes each control as it takes the focus.
const cdp = new Map();
async function tabThrough(page, count, forward) {
  if (!cdp.has(page)) {
    cdp.set(page, await page.context().newCDPSession(page));
  }
  await page.evaluate(() => {
    window.focusedInTurn = [];
    window.noteFocus = (event) => window.focusedInTurn.push(event.target.id);
    document.addEventListener("focusin", window.noteFocus);
  });
  const tab = { key: "Tab", code: "Tab", windowsVirtualKeyCode: 9, modifiers: forward ? 0 : 8 };
  const presses = [];
  for (let i = 0; i < count; ++i) {
    for (const type of ["keyDown", "keyUp"]) {
      presses.push(cdp.get(page).send("Input.dispatchKeyEvent", { type, ...tab }));
    }
  }
  await Promise.all(presses);
  return page.evaluate(() => {
    document.removeEventListener("focusin", window.noteFocus);
    return window.focusedInTurn;
  });
}

async function checkTabOrder(page) {
  for (const flags of [tables.startEnabled, [true, true, true], [false, false, false]]) {
    await setState(page, await (await state(page)).texts, flags);
    const enabled = tables.tabOrder.filter((id) => {
      const button = tables.buttons.indexOf(id);
      return button < 0 || flags[button];
    });
    for (const forward of [true, false]) {
      await page.focus(`[id="${tables.tabOrder[0]}"]`);
      const visited = await tabThrough(page, enabled.length, forward);
      const wanted = forward
        ? [...enabled.slice(1), enabled[0]]
        : [...enabled].reverse();
      expectEqual(
        `tab order: ${forward ? "Tab" : "Shift+Tab"} with flags ${JSON.stringify(flags)}`,
        visited,
        wanted,
      );
    }
  }
}

// --- The command flow ---------------------------------------------------------

async function checkTransitions(page) {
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
  // A disabled button takes no click.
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
}

async function checkFailingClicks(page, locale, compareTexts) {
  for (const f of tables.failingClicks) {
    await setState(page, f.texts, f.from);
    await click(page, f.click);
    const box = await dialog(page);
    expectEqual(`${locale} failing click ${f.name}: a warning`, [box.open, box.kind, box.markup], [
      true,
      "warning",
      0,
    ]);
    expectEqual(`${locale} failing click ${f.name}: the desktop's report`, box.text, f.reports[locale]);
    const open = await state(page);
    expectEqual(`${locale} failing click ${f.name}: no flag changes`, open.flags, f.from);
    if (compareTexts) {
      expectEqual(
        `${locale} failing click ${f.name}: texts`,
        differences(open.texts, f.textsAfter),
        [],
      );
    }
    expectEqual(`${locale} failing click ${f.name}: the box closes`, await closeBox(page), false);
    const selection = await page.evaluate(() => {
      const e = document.activeElement;
      return [e.id, e.selectionStart, e.selectionEnd, e.value.length];
    });
    const length = selection[3];
    expectEqual(`${locale} failing click ${f.name}: focus on the box, its text selected`, selection, [
      f.box,
      0,
      length,
      length,
    ]);
  }
}

// Every hostile text of the desktop's tests: each click gives the desktop's
// failure, or completes as on the desktop.
async function checkHostileTexts(page) {
  for (const h of tables.hostile) {
    await setState(page, h.texts, [true, true, true]);
    const name = JSON.stringify(h.text.length > 20 ? h.text.slice(0, 20) + "…" : h.text);
    for (const c of h.clicks) {
      await page.evaluate((buttons) => {
        for (const id of buttons) {
          document.getElementById(id).disabled = false;
        }
      }, tables.buttons);
      await click(page, c.click);
      let boxes = 0;
      let failure = null;
      for (let box = await dialog(page); box.open; box = await dialog(page)) {
        if (box.kind === "warning") {
          failure = true;
          expectEqual(`hostile ${name}, ${c.click}: the desktop's report`, box.text, c.reports["it-IT"]);
        } else {
          ++boxes;
        }
        expectEqual(`hostile ${name}, ${c.click}: no markup in the box`, box.markup, 0);
        await closeBox(page);
      }
      const after = await state(page);
      expectEqual(`hostile ${name}, ${c.click}: failure and messages`, [failure !== null, boxes], [
        c.failure !== null,
        c.messages,
      ]);
      if (c.failure !== null) {
        expectEqual(`hostile ${name}, ${c.click}: focus on the box`, after.focus, c.failure);
      }
      expectEqual(`hostile ${name}, ${c.click}: flags`, after.flags, c.flagsAfter);
      expectEqual(`hostile ${name}, ${c.click}: texts`, differences(after.texts, c.textsAfter), []);
    }
  }
  // Texts only a browser can hold: a lone surrogate, a text longer than the
  // longest a desktop box takes, and markup. Each fails in Gamma as any
  // other non-number does there.
  const g = tables.gammaNotANumber;
  const gamma = tables.boxes.indexOf("Gamma");
  for (const text of ["\uD800", "9".repeat(32767) + "x", '<img src="x" onerror="alert(1)">']) {
    const withText = (texts) => texts.map((t, i) => (i === gamma ? text : t));
    await setState(page, withText(g.texts), g.from);
    await click(page, "Evaluation");
    const box = await dialog(page);
    const name = JSON.stringify(text.slice(0, 12));
    expectEqual(`browser text ${name}: a warning, as text`, [box.open, box.kind, box.markup], [
      true,
      "warning",
      0,
    ]);
    await closeBox(page);
    const after = await state(page);
    expectEqual(`browser text ${name}: flags and focus`, [after.flags, after.focus], [
      g.from,
      g.failure,
    ]);
    expectEqual(`browser text ${name}: texts`, differences(after.texts, withText(g.textsAfter)), []);
  }
}

// --- Help ---------------------------------------------------------------------

// Every box and button has the desktop's help as its tooltip and its
// accessible description, and every box the desktop's name; a text too wide
// for its box shows whole in the tooltip, before the help.
async function checkHelp(page, locale) {
  const expected = tables.helpAndNames[locale];
  const shown = await page.evaluate((ids) => {
    const out = {};
    for (const id of ids) {
      const e = document.getElementById(id);
      out[id] = [e.title, e.getAttribute("aria-description"), e.getAttribute("aria-label")];
    }
    return out;
  }, Object.keys(expected.help));
  const wrong = Object.keys(expected.help).filter((id) => {
    const [title, description, name] = shown[id];
    const wantedName = id in expected.names ? expected.names[id] : null;
    return title !== expected.help[id] || description !== expected.help[id] || name !== wantedName;
  });
  expectEqual(`${locale} help and names of every control`, wrong, []);

  const w = tables.wholeText;
  await page.evaluate(([id, text]) => {
    document.getElementById(id).value = text;
  }, [w.box, w.text]);
  await page.hover(`[id="${w.box}"]`);
  const tip = await page.evaluate((id) => document.getElementById(id).title, w.box);
  expectEqual(`${locale} a text too wide for its box: whole in the tooltip`, tip, w.tips[locale]);
  await page.evaluate(([id]) => {
    document.getElementById(id).value = "";
  }, [w.box]);
  await page.mouse.move(0, 0);
  await page.hover(`[id="${w.box}"]`);
  const help = await page.evaluate((id) => document.getElementById(id).title, w.box);
  expectEqual(`${locale} a text that fits: the help alone`, help, expected.help[w.box]);
}

// The guide's worked example, click by click, with the desktop's texts.
async function checkExample(page) {
  await setState(page, tables.example.texts, tables.startEnabled);
  let step = 0;
  for (const s of tables.example.steps) {
    ++step;
    await click(page, s.click);
    const box = await dialog(page);
    if (!expectEqual(`example step ${step}: message`, box.open ? box.text : null, s.message)) {
      return;
    }
    if (box.open) {
      await closeBox(page);
    }
    const after = await state(page);
    if (
      !expectEqual(`example step ${step}: flags`, after.flags, s.flagsAfter) ||
      !expectEqual(`example step ${step}: texts`, differences(after.texts, s.textsAfter), [])
    ) {
      return;
    }
  }
  expectEqual("example: every step", step, tables.example.steps.length);
}

// A box a command rewrites while it has the focus (a click that leaves the
// focus where it was, as on a Mac) shows its new text from the start: the
// caret is at the start, not at the end where the user's typing left it.
async function checkWriteInFocusedBox(page) {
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
}

async function checkSecurityPolicy(page) {
  const policy = await page.evaluate(
    () => document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content ?? "",
  );
  expectEqual("the page allows nothing from outside", policy.startsWith("default-src 'none';"), true);
  // A connection the page tried is refused; the browser reports the refusal,
  // the one console error expected here.
  refusalExpected = true;
  const refused = await page.evaluate(async () => {
    try {
      await fetch("https://example.invalid/");
      return false;
    } catch {
      return true;
    }
  });
  await page.waitForTimeout(100);
  refusalExpected = false;
  expectEqual("the page can open no connection", refused, true);
}

const italian = await openPage("it-IT");
await checkLayout(italian);
await checkTabOrder(italian);
await checkTransitions(italian);
await checkHelp(italian, "it-IT");
await checkFailingClicks(italian, "it-IT", true);
await checkHostileTexts(italian);
await checkExample(italian);
await checkWriteInFocusedBox(italian);
await checkSecurityPolicy(italian);
const onItalian = { page: italian, tables, expectEqual, click, state, setState, dialog, closeBox };
await faults.checkQueuedClicks(onItalian);
await faults.checkQueuedKeys(onItalian);
await faults.checkFocusInBox(onItalian);
await faults.checkClickOnWhatTakesNoFocus(onItalian);
await faults.checkLoneSurrogates(onItalian, "it-IT");
await faults.checkInjectedInlineCode({ ...onItalian, expectRefusal: (on) => (refusalExpected = on) });
await faults.checkBoxClosedByScript(onItalian);
await checkBar({ page: italian, locale: "it-IT", tables, expectEqual });
await checkGuide({ page: italian, expectEqual });
await checkEnterOnButton({ page: italian, tables, expectEqual, setState, state, dialog, closeBox });
await picture.checkPictureFlow(onItalian);
await picture.checkPictureEdits(onItalian);
await picture.checkPictureHostile(onItalian);

const english = await openPage("en-US");
await checkHelp(english, "en-US");
await checkFailingClicks(english, "en-US", false);
const onEnglish = { page: english, tables, expectEqual, click, state, setState, dialog, closeBox };
await faults.checkLoneSurrogates(onEnglish, "en-US");
await checkBar({ page: english, locale: "en-US", tables, expectEqual });
await checkPageAsRead({ browser, pageUrl, tables, expectEqual });

const harness = {
  browser,
  openPage,
  pageUrl,
  pagePath,
  tables,
  expectEqual,
  click,
  state,
  setState,
  dialog,
  closeBox,
};
await checkFrameGroups(harness);
await checkAxe(harness);
await checkFirstFrame(harness);
await checkFocusScrollsNothing(harness);
await screen.checkFit(harness);
await screen.checkLongPress(harness);
await screen.checkEnter(harness);
await screen.checkInView(harness);
await screen.checkPrint(harness);
await screen.checkEmbedded(harness);
await picture.checkPictureToggle(harness);

await browser.close();

for (const problem of problems) {
  ++failed;
  console.error(`FAIL ${problem}`);
}
console.log(`check-web: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
