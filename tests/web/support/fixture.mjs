// SPDX-License-Identifier: GPL-3.0-or-later
// What every browser check stands on: the page and the desktop's tables
// (build/web/, or PI_PAGE and PI_TABLES), the browser, a fresh page for a
// locale and a device, and the window's state read and set as the desktop's
// tests read and set a board. `check` registers one check with node:test:
// it fails alone, on a wrong row, on an exception, or on a page error, a
// console error or a request leaving the page, and closes what it opened.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { after, test } from "node:test";
import { fileURLToPath, pathToFileURL } from "node:url";
import { engine, lacking, openBrowser } from "./engines.mjs";
import { withViewRect } from "./view-rect.mjs";

const top = new URL("../../../", import.meta.url);

// The page is named after the program (build/web/identity.env).
function builtPage() {
  const identity = readFileSync(new URL("build/web/identity.env", top), "utf8");
  const name = identity.match(/^PI_NAME=["']?([^"'\n]+)/m)?.[1];
  return fileURLToPath(new URL(`build/web/${name}.html`, top));
}

export const pagePath = process.env.PI_PAGE || builtPage();
export const pageUrl = pathToFileURL(pagePath).href;
export const tables = JSON.parse(
  readFileSync(process.env.PI_TABLES || fileURLToPath(new URL("build/web/page-tables.json", top)), "utf8"),
);

// The browser of this file's checks: the server's at PI_BROWSER_ENDPOINT,
// else one of their own.
let launched = null;
async function browser() {
  launched ??= openBrowser(engine, process.env.PI_BROWSER_ENDPOINT);
  return launched;
}
after(async () => {
  if (launched) {
    await (await launched).close();
  }
});

export { engine };

// Chromium's DevTools protocol, for the checks that need it (input sent all
// at once, the accessibility tree, touch, the page's zoom); one connection a
// page.
const sessions = new WeakMap();
export async function devtools(page) {
  assert.equal(engine, "chromium", "the DevTools protocol is Chromium's");
  if (!sessions.has(page)) {
    sessions.set(page, await page.context().newCDPSession(page));
  }
  return sessions.get(page);
}

// Compares as the page's values travel, as JSON.
const asJson = (value) => (value === undefined ? null : JSON.parse(JSON.stringify(value)));
function same(actual, expected) {
  try {
    assert.deepStrictEqual(asJson(actual), asJson(expected));
    return true;
  } catch {
    return false;
  }
}

// Pages left clean, by the locale and device they were opened for, for the
// file's next check that asks for such a page: opening one costs half a
// second of the processor, and a fresh page's WebAssembly is not yet
// compiled at its best. Each page's key and the scale it opened at.
const spare = new Map();
const opened = new WeakMap();
after(() => spare.clear());
const keyOf = (locale, device) => JSON.stringify([locale, device ?? null]);

// The page can serve the next check as if fresh: no box or guide open, the
// window at the scale it opened at, the view not zoomed, shown on a screen.
async function clean(page) {
  if (page.isClosed()) {
    return false;
  }
  return page
    .evaluate(
      (scale) =>
        !document.getElementById("Box").open &&
        !document.getElementById("Guide")?.open &&
        document.documentElement.dataset.scale === scale &&
        window.visualViewport.scale === 1 &&
        !matchMedia("print").matches,
      opened.get(page).scale,
    )
    .catch(() => false);
}

// The keys that close a box, taken in turn.
const closingKeys = ["Enter", "Space", "Escape"];
let closings = 0;

// One check's run: the rows it compared, each reported as a subtest, and the
// problems the pages it opened met.
class Run {
  constructor(name) {
    this.name = name;
    this.rows = [];
    this.problems = [];
    this.contexts = [];
    this.refusalExpected = false;
    this.tables = tables;
    this.pageUrl = pageUrl;
    this.pagePath = pagePath;
    this.devtools = devtools;
    // Passes when `actual` equals `expected`; the row is reported by name.
    this.expectEqual = (name, actual, expected) => {
      const ok = same(actual, expected);
      this.rows.push({ name, actual: asJson(actual), expected: asJson(expected) });
      return ok;
    };
    // Refused connections and inline code are reported on the console.
    this.expectRefusal = (on) => {
      this.refusalExpected = on;
    };
    this.released = [];
    for (const name of ["openPage", "release", "watch", "newContext", "click", "state", "setState", "dialog", "closeBox"]) {
      this[name] = this[name].bind(this);
    }
  }

  get browser() {
    return launched;
  }

  // A context of the browser's, closed at the check's end. Every request
  // that is not the file itself is refused and kept as a problem, or in
  // `requests` when one is given; with `requests` null, none is refused.
  async newContext(options = {}, requests = this.problems) {
    const context = await (await browser()).newContext(options);
    this.contexts.push(context);
    if (requests !== null) {
      await context.route("**/*", (route) => {
        const url = route.request().url();
        if (url === pageUrl || url.startsWith("data:")) {
          return route.continue();
        }
        const request = url.slice(0, 120);
        requests.push(requests === this.problems ? `request leaving the page: ${request}` : request);
        return route.abort();
      });
    }
    return context;
  }

  // A fresh page in the language given, on a desktop's screen with the
  // window at 100 %, as the desktop draws it, or on the device given (the
  // context's options), the window at the scale that fits: a clean page a
  // check handed back (`release`), or a fresh one. Every page error and
  // console error or warning is a problem of the check's.
  async openPage(locale, device) {
    const key = keyOf(locale, device);
    if (spare.has(key)) {
      const page = spare.get(key);
      spare.delete(key);
      this.contexts.push(page.context());
      this.watch(page, locale);
      return page;
    }
    const context = await this.newContext({
      locale,
      ...(device ?? { viewport: { width: 1000, height: 620 } }),
    });
    const page = await context.newPage();
    this.watch(page, locale);
    await page.goto(pageUrl);
    await page.waitForSelector("html[data-ready=true]");
    if (!device) {
      await page.evaluate(() => document.getElementById("Scale").click());
    }
    opened.set(page, { key, scale: await page.evaluate(() => document.documentElement.dataset.scale) });
    return page;
  }

  // Keeps the page's errors, and its console's errors and warnings, as the
  // check's problems.
  watch(page, locale) {
    page.on("pageerror", (error) => this.problems.push(`${locale}: page error: ${error.message}`));
    page.on("console", (message) => {
      if ((message.type() === "error" || message.type() === "warning") && !this.refusalExpected) {
        this.problems.push(`${locale}: console ${message.type()}: ${message.text()}`);
      }
    });
  }

  // Sets every box's text and the three buttons' flags, as the desktop's
  // tests set a board.
  async setState(page, texts, flags) {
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

  async state(page) {
    return page.evaluate(
      ({ ids, buttons }) => ({
        texts: ids.map((id) => document.getElementById(id).value),
        flags: buttons.map((id) => !document.getElementById(id).disabled),
        focus: document.activeElement ? document.activeElement.id : null,
      }),
      { ids: tables.boxes, buttons: tables.buttons },
    );
  }

  async dialog(page) {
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

  // Closes the open box by a key, Enter, Space and Escape in turn; gives
  // whether it is still open.
  async closeBox(page) {
    const before = await page.evaluate(() => Number(document.documentElement.dataset.closed || 0));
    await page.keyboard.press(closingKeys[closings++ % closingKeys.length]);
    // What follows the box runs once the page has handled its closing.
    await page.waitForFunction(
      (before) => Number(document.documentElement.dataset.closed || 0) > before,
      before,
    );
    return (await this.dialog(page)).open;
  }

  // A click as the user makes it: the mouse pressed and released over the
  // control's middle, which must show the control itself, not something
  // over it.
  async click(page, id) {
    const middle = await page.evaluate(
      withViewRect((id, viewRect) => {
        const r = viewRect(document.getElementById(id));
        const [x, y] = [r.left + r.width / 2, r.top + r.height / 2];
        return document.elementFromPoint(x, y)?.id === id ? [x, y] : null;
      }),
      id,
    );
    if (middle === null) {
      this.problems.push(`the middle of ${id} shows something else, or lies outside the view`);
      return;
    }
    await page.mouse.click(...middle);
  }

  // Hands a page back for a later check, when it is clean, or closes it.
  async release(page) {
    const context = page.context();
    this.contexts = this.contexts.filter((c) => c !== context);
    if (await clean(page)) {
      page.removeAllListeners("pageerror");
      page.removeAllListeners("console");
      spare.set(opened.get(page).key, page);
      this.released.push(page);
    } else {
      await context.close().catch(() => {});
    }
  }

  // Closes every context the check opened; when it failed, the pages it
  // handed back too, which it may have left in a state no fresh page is in.
  async close(passed) {
    if (!passed) {
      for (const page of this.released) {
        if (spare.get(opened.get(page).key) === page) {
          spare.delete(opened.get(page).key);
          await page.context().close().catch(() => {});
        }
      }
    }
    for (const context of this.contexts) {
      await context.close().catch(() => {});
    }
  }
}

// The boxes whose texts differ from `expected`, each with both texts.
export function differences(actual, expected) {
  const out = [];
  expected.forEach((text, i) => {
    if (actual[i] !== text) {
      out.push(`${tables.boxes[i]}: ${JSON.stringify(actual[i])} != ${JSON.stringify(text)}`);
    }
  });
  return out;
}

// Registers the check `name`. With `locale` (and `device`) it runs on a
// page opened so, as `page`, which it hands back when it passes; without,
// it opens what it needs through `openPage` (and hands back through
// `release`) and `newContext`. `needs` names what the check asks of the
// engine beyond the pages' common part ("devtools", "touch", and the
// others tests/web/support/engines.mjs lists); a touch device needs
// "touch". Where the engine lacks one, the check is skipped, with why. Each row it compares is a subtest named as
// the row, led by the check's name, so that a name pattern finds the check
// and its rows together: Node 18 runs a subtest only when its own name
// matches too.
export function check(name, { locale, device, needs = [] } = {}, body) {
  const skip = lacking(device?.hasTouch ? [...needs, "touch"] : needs) ?? false;
  test(name, { skip }, async (t) => {
    const run = new Run(name);
    let failure = null;
    let page = null;
    try {
      page = locale ? await run.openPage(locale, device) : null;
      await body({ ...run, page, run });
    } catch (error) {
      failure = error;
    }
    const passed =
      failure === null && run.problems.length === 0 && run.rows.every((row) => same(row.actual, row.expected));
    if (page && passed) {
      await run.release(page);
    }
    await run.close(passed);
    for (const row of run.rows) {
      const rowName = row.name.startsWith(name) ? row.name : `${name}: ${row.name}`;
      await t.test(rowName, () => assert.deepStrictEqual(row.actual, row.expected));
    }
    await t.test(`${name}: no page error, console error or request leaving the page`, () =>
      assert.deepStrictEqual(run.problems, []),
    );
    if (failure) {
      throw failure;
    }
  });
}
