// SPDX-License-Identifier: GPL-3.0-or-later
// WebKitGTK as the part of playwright's Browser, BrowserContext and Page
// that the checks use, over WebDriver: Debian's WebKitWebDriver drives its
// MiniBrowser, through selenium-webdriver (pinned by package-lock.json), on
// an X server (Xvfb), for the browser has no headless mode. WebKitWebDriver
// holds one session at a time, and WebKitGTK takes the page's language from
// its process's locale: a context is a driver of its own, started with the
// context's locale, and its one page the driver's session. Each context
// has an X server of its own too: a window that another's opening makes
// inactive loses its page's focus. WebDriver classic reports no page errors, console or request:
// the page's own listeners keep them, from its first script run by the
// driver on, and every call hands them over (`drain`).

import { spawn } from "node:child_process";
import { EventEmitter } from "node:events";
import { createServer } from "node:net";
import { setTimeout as sleep } from "node:timers/promises";
import { Key, Origin, WebDriver } from "selenium-webdriver";
import { Executor, HttpClient } from "selenium-webdriver/http/index.js";

const driverPath = process.env.PI_WEBKIT_DRIVER || "/usr/bin/WebKitWebDriver";
const browserPath = process.env.PI_WEBKIT_BROWSER || "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

// MiniBrowser's window is never narrower, for its toolbar.
const narrowest = 447;

// What WebKit cannot do here, with why; the checks that need it are
// skipped.
export const lacks = {
  devtools: "the DevTools protocol is Chromium's",
  "page zoom": "WebKitWebDriver cannot change a page's device pixel ratio, as the browser's zoom does",
  "input at once": "WebKitWebDriver waits for the page to handle each input event before it sends the next",
  touch: "WebKitWebDriver emulates no touch screen, mobile viewport or page zoom",
  "init-script": "WebDriver classic runs no script before the page's own, and WebKitWebDriver offers no BiDi",
  route: "WebDriver classic cannot intercept a request, only see it once made",
  print: "WebKitWebDriver prints no PDF and emulates no print media",
  "forced-colours": "WebKitGTK emulates no forced colours",
  "narrow-window": `MiniBrowser's window is at least ${narrowest} pixels wide: no phone's screen`,
  "early-errors": "a page error before the page's load event is not seen: no listener is in the page yet",
};

// An X server on a display number of its own choosing.
async function startDisplay() {
  const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "3000x2000x24", "-nolisten", "tcp"], {
    stdio: ["ignore", "ignore", "inherit", "pipe"],
  });
  const display = await new Promise((resolve, reject) => {
    xvfb.once("error", reject);
    xvfb.once("exit", (code) => reject(new Error(`Xvfb stopped (${code})`)));
    xvfb.stdio[3].once("data", (data) => resolve(`:${String(data).trim()}`));
  });
  xvfb.removeAllListeners("exit");
  return { display, close: () => xvfb.kill() };
}

async function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// The process locale whose language WebKitGTK gives as `navigator.language`
// for a language tag: "it-IT" is it_IT.UTF-8; "C" is the C locale itself.
function processLocale(tag = "en-US") {
  return /^[a-z]{2,3}-[A-Z]{2}$/.test(tag) ? `${tag.replace("-", "_")}.UTF-8` : tag;
}

// The page's listeners that keep its errors, its console's errors and
// warnings, its refusals by its policy and its requests, and hand them over
// once read.
const installListeners = `
  if (!window.__webkitProblems) {
    const kept = (window.__webkitProblems = { errors: [], console: [], requests: [], seen: 0 });
    addEventListener("error", (e) => kept.errors.push(String(e.message ?? e)));
    addEventListener("unhandledrejection", (e) => kept.errors.push(String(e.reason?.message ?? e.reason)));
    addEventListener("securitypolicyviolation", (e) =>
      kept.console.push(["error", "Refused " + e.violatedDirective + ": " + e.blockedURI]));
    for (const type of ["error", "warn"]) {
      const original = console[type];
      console[type] = (...args) => {
        kept.console.push([type === "warn" ? "warning" : type, args.map(String).join(" ")]);
        return original.apply(console, args);
      };
    }
  }`;
const drain = `
  (() => {
    const kept = window.__webkitProblems;
    const entries = performance.getEntriesByType("resource");
    const out = { errors: kept.errors, console: kept.console,
                  requests: entries.slice(kept.seen).map((e) => e.name) };
    kept.seen = entries.length;
    kept.errors = [];
    kept.console = [];
    return out;
  })()`;

// A function and its argument as a script: the argument travels as JSON,
// the result back as JSON, with what the page kept since the last call.
function scriptOf(fn, arg, expression = null) {
  // A script given as text runs as it is, giving nothing.
  const call = typeof fn === "function" ? `(${fn})(${JSON.stringify(arg ?? null)})` : `(() => { ${fn}\n })()`;
  const body = expression ?? call;
  return `${installListeners}
    return Promise.resolve().then(() => ${body}).then(
      (value) => [value === undefined ? null : JSON.stringify(value), ${drain}],
      (error) => [{ error: String(error && error.stack || error) }, ${drain}]);`;
}

// playwright's key names as WebDriver's.
const keyNames = {
  Enter: Key.ENTER,
  Tab: Key.TAB,
  Escape: Key.ESCAPE,
  Space: " ",
  Backspace: Key.BACK_SPACE,
  Delete: Key.DELETE,
  ArrowLeft: Key.ARROW_LEFT,
  ArrowRight: Key.ARROW_RIGHT,
  ArrowUp: Key.ARROW_UP,
  ArrowDown: Key.ARROW_DOWN,
  Home: Key.HOME,
  End: Key.END,
  PageUp: Key.PAGE_UP,
  PageDown: Key.PAGE_DOWN,
  Shift: Key.SHIFT,
  Control: Key.CONTROL,
  ControlOrMeta: Key.CONTROL,
  Alt: Key.ALT,
  Meta: Key.META,
};
const keyOf = (name) => {
  if (keyNames[name]) {
    return keyNames[name];
  }
  if ([...name].length === 1) {
    return name;
  }
  throw new Error(`webkit: no key named ${name}`);
};

class Keyboard {
  constructor(page) {
    this.page = page;
  }

  async send(steps) {
    const actions = this.page.driver.actions({ async: true });
    for (const [down, key] of steps) {
      if (down) {
        actions.keyDown(key);
      } else {
        actions.keyUp(key);
      }
    }
    await this.page.act(actions);
  }

  // "Shift+Tab": the modifiers held down around the key.
  async press(combination) {
    const keys = combination === "+" ? ["+"] : combination.split("+").map(keyOf);
    await this.send([...keys.map((k) => [true, k]), ...keys.reverse().map((k) => [false, k])]);
  }

  async type(text) {
    await this.send([...text].flatMap((c) => [
      [true, c],
      [false, c],
    ]));
  }

  down(name) {
    return this.send([[true, keyOf(name)]]);
  }

  up(name) {
    return this.send([[false, keyOf(name)]]);
  }
}

const buttons = { left: 0, middle: 1, right: 2 };
class Mouse {
  constructor(page) {
    this.page = page;
    this.at = { x: 0, y: 0 };
  }

  // WebDriver's pointer moves in whole pixels of the viewport.
  async run(build) {
    const actions = this.page.driver.actions({ async: true });
    build(actions);
    await this.page.act(actions);
  }

  move(x, y) {
    this.at = { x: Math.round(x), y: Math.round(y) };
    return this.run((a) => a.move({ ...this.at, duration: 0, origin: Origin.VIEWPORT }));
  }

  down({ button = "left" } = {}) {
    return this.run((a) => a.press(buttons[button]));
  }

  up({ button = "left" } = {}) {
    return this.run((a) => a.release(buttons[button]));
  }

  click(x, y, { button = "left", clickCount = 1 } = {}) {
    this.at = { x: Math.round(x), y: Math.round(y) };
    return this.run((a) => {
      a.move({ ...this.at, duration: 0, origin: Origin.VIEWPORT });
      for (let i = 0; i < clickCount; ++i) {
        a.press(buttons[button]).release(buttons[button]);
      }
    });
  }

  dblclick(x, y, options = {}) {
    return this.click(x, y, { ...options, clickCount: 2 });
  }
}

class Page extends EventEmitter {
  constructor(context, driver, chrome) {
    super();
    this.ownContext = context;
    this.driver = driver;
    // The window's height above and below its view: its bar.
    this.chrome = chrome;
    this.closed = false;
    this.keyboard = new Keyboard(this);
    this.mouse = new Mouse(this);
  }

  context() {
    return this.ownContext;
  }

  isClosed() {
    return this.closed;
  }

  mainFrame() {
    return this;
  }

  frames() {
    return [this];
  }

  // Hands what the page kept to the listeners: its errors, its console's
  // messages, its requests to the context's routes.
  deliver(kept) {
    if (!kept) {
      return;
    }
    for (const message of kept.errors) {
      this.emit("pageerror", new Error(message));
    }
    for (const [type, text] of kept.console) {
      this.emit("console", { type: () => type, text: () => text });
    }
    for (const url of kept.requests) {
      this.ownContext.requested(url);
    }
  }

  async evaluate(fn, arg, expression = null) {
    const [value, kept] = await this.driver.executeScript(scriptOf(fn, arg, expression));
    this.deliver(kept);
    if (value && typeof value === "object" && value.error) {
      throw new Error(`webkit: evaluate: ${value.error}`);
    }
    return value === null ? undefined : JSON.parse(value);
  }

  // Input, then what the page kept while handling it.
  async act(actions) {
    await actions.perform();
    await this.evaluate(() => null);
  }

  // Once the page has loaded, what it kept while loading. A script sent
  // while WebKit still swaps the loaded document in may come back as no
  // result ("Could not parse script result"): sent again a frame later.
  async goto(url) {
    await this.driver.get(url);
    for (let tries = 1; ; ++tries) {
      try {
        await this.evaluate(() => null);
        return;
      } catch (error) {
        if (tries === 5 || !/Could not parse script result/.test(String(error?.message))) {
          throw error;
        }
        await new Promise((done) => setTimeout(done, 20));
      }
    }
  }

  // Polls in the page, a frame at a time: the page's policy lets no text
  // become a function there, so the function travels in the script.
  async waitForFunction(fn, arg, { timeout = 30000 } = {}) {
    const poll = `(async (test, arg) => {
      const end = performance.now() + ${Number(timeout)};
      for (;;) {
        const value = await test(arg);
        if (value) {
          return value;
        }
        if (performance.now() > end) {
          throw new Error("timed out after ${Number(timeout)} ms");
        }
        await new Promise((done) => requestAnimationFrame(done));
      }
    })(${fn}, ${JSON.stringify(arg ?? null)})`;
    return this.evaluate(null, null, poll);
  }

  waitForSelector(selector, { timeout = 30000 } = {}) {
    return this.waitForFunction((selector) => document.querySelector(selector) !== null, selector, { timeout });
  }

  waitForLoadState(state = "load", { timeout = 30000 } = {}) {
    return this.waitForFunction(
      (state) => document.readyState === "complete" || (state === "domcontentloaded" && document.readyState === "interactive"),
      state,
      { timeout },
    );
  }

  waitForTimeout(ms) {
    return sleep(ms);
  }

  // Where playwright acts on an element: its middle, once scrolled into
  // view.
  async middle(selector) {
    const middle = await this.evaluate((selector) => {
      const element = document.querySelector(selector);
      if (!element) {
        return null;
      }
      element.scrollIntoView({ block: "nearest", inline: "nearest" });
      const r = element.getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 2];
    }, selector);
    if (!middle) {
      throw new Error(`webkit: no element ${selector}`);
    }
    return middle;
  }

  async click(selector, options) {
    await this.mouse.click(...(await this.middle(selector)), options);
  }

  async hover(selector) {
    await this.mouse.move(...(await this.middle(selector)));
  }

  async focus(selector) {
    await this.evaluate((selector) => document.querySelector(selector).focus(), selector);
  }

  async screenshot(options = {}) {
    if (options.clip || options.fullPage) {
      throw new Error("webkit: a screenshot is of the view alone");
    }
    return Buffer.from(await this.driver.takeScreenshot(), "base64");
  }

  // The window's size for a view of `width` by `height`.
  async setViewportSize({ width, height }) {
    if (width < narrowest) {
      throw new Error(`webkit: ${lacks["narrow-window"]}`);
    }
    // The window's bar is not drawn at once, and takes less of a low
    // window: the view measured after each size, a frame later, and the
    // window made larger or smaller by what it lacks.
    let [w, h] = [0, 0];
    for (let tries = 0; tries < 10 && (w !== width || h !== height); ++tries) {
      this.chrome += height - h && tries ? height - h : 0;
      await this.driver.manage().window().setRect({ width, height: height + this.chrome });
      [w, h] = await this.evaluate(
        () => new Promise((done) => requestAnimationFrame(() => done([innerWidth, innerHeight]))),
      );
    }
    if (w !== width || h !== height) {
      throw new Error(`webkit: the view is ${w}×${h}, not ${width}×${height}`);
    }
  }

  async close() {
    if (!this.closed) {
      this.closed = true;
      await this.driver.quit().catch(() => {});
    }
  }
}

class Context {
  constructor(browser, options) {
    this.browser = browser;
    this.options = options;
    this.routes = [];
    this.pages = [];
    this.driver = null;
  }

  // playwright's pattern "**/*" and a function of the URL are all a route
  // here is given.
  async route(pattern, handler) {
    if (pattern !== "**/*") {
      throw new Error(`webkit: a route for ${pattern}: ${lacks.route}`);
    }
    this.routes.push(handler);
  }

  // A request the page made, to the routes, which can neither stop nor
  // answer it.
  requested(url) {
    const route = {
      request: () => ({ url: () => url }),
      continue: async () => {},
      abort: async () => {},
      fulfill: async () => {
        throw new Error(`webkit: ${lacks.route}`);
      },
    };
    for (const handler of this.routes) {
      handler(route);
    }
  }

  async addInitScript() {
    throw new Error(`webkit: ${lacks["init-script"]}`);
  }

  async waitForEvent(name) {
    throw new Error(`webkit: no ${name} event`);
  }

  async newPage() {
    if (this.pages.length) {
      throw new Error("webkit: one page a context");
    }
    const { locale, viewport = { width: 1280, height: 720 }, javaScriptEnabled = true } = this.options;
    this.display = await startDisplay();
    const port = await freePort();
    const lang = processLocale(locale);
    this.driver = spawn(driverPath, [`--port=${port}`], {
      env: { ...process.env, DISPLAY: this.display.display, LANG: lang, LC_ALL: lang, LANGUAGE: "" },
      stdio: "ignore",
    });
    const stopped = new Promise((resolve) => this.driver.once("exit", resolve));
    const executor = new Executor(new HttpClient(`http://127.0.0.1:${port}`));
    const capabilities = {
      // Without JavaScript: none of the page's own, the driver's still run.
      "webkitgtk:browserOptions": {
        binary: browserPath,
        args: ["--automation", ...(javaScriptEnabled ? [] : ["--enable-javascript=false"])],
      },
    };
    let driver = null;
    for (let tries = 0; !driver; ++tries) {
      try {
        driver = WebDriver.createSession(executor, capabilities);
        await driver.getSession();
      } catch (error) {
        driver = null;
        if (tries > 100) {
          throw error;
        }
        await Promise.race([sleep(20), stopped]);
      }
    }
    const page = new Page(this, driver, 0);
    await page.setViewportSize(viewport);
    this.pages.push(page);
    return page;
  }

  async close() {
    for (const page of this.pages) {
      await page.close();
    }
    this.driver?.kill();
    this.display?.close();
    this.browser.contexts.delete(this);
  }
}

class Browser {
  constructor() {
    this.contexts = new Set();
  }

  async newContext(options = {}) {
    const known = ["locale", "viewport", "javaScriptEnabled"];
    const unknown = Object.keys(options).filter((name) => !known.includes(name) && options[name]);
    if (unknown.length) {
      throw new Error(`webkit: no context with ${unknown.join(", ")}`);
    }
    const context = new Context(this, options);
    this.contexts.add(context);
    return context;
  }

  // Closes every context's driver and browser too.
  async close() {
    await Promise.all([...this.contexts].map((context) => context.close()));
  }
}

// Every context starts its own driver, browser and X server: the files'
// browsers share nothing that a server would start once.
export async function launchServer() {
  return { endpoint: "webkit", close: async () => {} };
}

export async function openBrowser() {
  return new Browser();
}
