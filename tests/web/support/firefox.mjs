// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Firefox ESR, headless, through WebDriver BiDi with puppeteer-core
// (it never downloads a browser), as the part of playwright's Browser,
// BrowserContext and Page that the page's checks use. A context is a BiDi
// user context: its locale set by emulation.setLocaleOverride, its viewport,
// touch, init scripts and routes given to each of its pages, each page in a
// window of its own. What BiDi cannot set for a context (scripting off,
// forced colours) a Firefox of the context's own does, by its preferences.

import puppeteer from "puppeteer-core";

const launchOptions = {
  browser: "firefox",
  protocol: "webDriverBiDi",
  executablePath: process.env.PI_FIREFOX || "/usr/bin/firefox-esr",
  headless: true,
  // Lets window.focus() take the focus back from Firefox's own bar (Page).
  extraPrefsFirefox: { "dom.disable_window_flip": false },
};

// Playwright waits this long unless told otherwise.
const patience = 30000;

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Playwright's names of the keys that puppeteer names otherwise.
const keyNames = { Space: " ", ControlOrMeta: "Control" };
function keyParts(combination) {
  const parts = combination === "+" ? ["+"] : combination.split("+");
  return parts.map((part) => keyNames[part] ?? part);
}

class Keyboard {
  constructor(keyboard, toFront) {
    this.keyboard = keyboard;
    this.toFront = toFront;
  }

  // "Shift+Tab": the modifiers held while the key is pressed.
  async press(combination) {
    await this.toFront();
    const parts = keyParts(combination);
    const key = parts.pop();
    for (const modifier of parts) {
      await this.keyboard.down(modifier);
    }
    await this.keyboard.press(key);
    for (const modifier of parts.reverse()) {
      await this.keyboard.up(modifier);
    }
  }

  async type(text) {
    await this.toFront();
    return this.keyboard.type(text);
  }

  async down(key) {
    await this.toFront();
    return this.keyboard.down(keyParts(key)[0]);
  }

  async up(key) {
    await this.toFront();
    return this.keyboard.up(keyParts(key)[0]);
  }
}

class Mouse {
  constructor(mouse, toFront) {
    this.mouse = mouse;
    this.toFront = toFront;
  }

  async click(x, y, options = {}) {
    await this.toFront(true);
    return this.mouse.click(x, y, { count: options.clickCount ?? 1, ...options });
  }

  async dblclick(x, y, options = {}) {
    await this.toFront(true);
    return this.mouse.click(x, y, { ...options, count: 2 });
  }

  async move(x, y, options) {
    await this.toFront();
    return this.mouse.move(x, y, options);
  }

  async down(options) {
    await this.toFront(true);
    return this.mouse.down(options);
  }

  async up(options) {
    await this.toFront();
    return this.mouse.up(options);
  }
}

// Playwright's tap, and a touch held from touchStart to touchEnd, for the
// checks that hold one where no DevTools protocol is.
class Touchscreen {
  constructor(touchscreen, toFront) {
    this.touchscreen = touchscreen;
    this.toFront = toFront;
    this.held = null;
  }

  async tap(x, y) {
    await this.toFront(true);
    return this.touchscreen.tap(x, y);
  }

  async touchStart(x, y) {
    await this.toFront(true);
    this.held = await this.touchscreen.touchStart(x, y);
  }

  async touchEnd() {
    await this.held?.end();
    this.held = null;
  }
}

// `fn` giving what playwright gives: a value with toJSON, as a DOMRect,
// as its JSON, which WebDriver BiDi gives as an object without properties.
const asPlaywrightGives = new WeakMap();
function givingJson(fn) {
  if (typeof fn !== "function") {
    return fn;
  }
  if (!asPlaywrightGives.has(fn)) {
    // Sent as its text, as puppeteer sends every function.
    const wrapper = () => {};
    // Not async: where scripting is off no promise settles.
    wrapper.toString = () => `(arg) => {
      const plain = (value) =>
        value === null || typeof value !== "object"
          ? value
          : typeof value.toJSON === "function"
            ? value.toJSON()
            : Array.isArray(value)
              ? value.map(plain)
              : Object.getPrototypeOf(value) === Object.prototype
                ? Object.fromEntries(Object.entries(value).map(([k, v]) => [k, plain(v)]))
                : value;
      const value = (${fn.toString()})(arg);
      return typeof value?.then === "function" ? value.then(plain) : plain(value);
    }`;
    asPlaywrightGives.set(fn, wrapper);
  }
  return asPlaywrightGives.get(fn);
}

// What a frame and a page both answer. Where scripting is off, Firefox
// runs no script in the page's own realm, a sandbox's alone.
class Frame {
  constructor(frame, scripting, toFront) {
    this.frame = frame;
    this.scripting = scripting;
    this.toFront = toFront;
  }

  async evaluate(fn, arg) {
    await this.toFront();
    const realm = this.scripting ? this.frame : this.frame.isolatedRealm();
    return realm.evaluate(givingJson(fn), arg);
  }

  async waitForFunction(fn, arg, { timeout = patience } = {}) {
    await this.toFront();
    return this.frame.waitForFunction(fn, { timeout, polling: "raf" }, arg);
  }

  async waitForSelector(selector, { timeout = patience } = {}) {
    await this.toFront();
    return this.frame.waitForSelector(selector, { timeout });
  }

  async focus(selector) {
    await this.toFront(true);
    return this.frame.focus(selector);
  }

  async click(selector) {
    await this.toFront(true);
    return this.frame.click(selector);
  }

  async hover(selector) {
    await this.toFront();
    return this.frame.hover(selector);
  }

  url() {
    return this.frame.url();
  }

  title() {
    return this.frame.title();
  }

  // Playwright's load states, as the document's.
  async waitForLoadState(state = "load") {
    const ready = state === "domcontentloaded" ? ["interactive", "complete"] : ["complete"];
    await this.frame.waitForFunction((ready) => ready.includes(document.readyState), { timeout: patience }, ready);
  }
}

// Playwright's names of the console's message types.
const consoleTypes = { warn: "warning" };
const consoleMessage = (message) => ({
  type: () => consoleTypes[message.type()] ?? message.type(),
  text: () => message.text(),
});

class Page extends Frame {
  constructor(page, context) {
    // Input goes to the focused window: the page's, brought to the front
    // before anything is done in it. A click, a tap or a script's focus
    // gives the page the focus too, as a user's click does and as
    // playwright's pages always have it: where Tab took it on to Firefox's
    // own bar, WebDriver BiDi's keys still reach the page and move its
    // focus, but with no focus event.
    const toFront = async (focus = false) => {
      if (context.front.page !== page) {
        await page.bringToFront();
        context.front.page = page;
      }
      if (focus) {
        await page.mainFrame().isolatedRealm().evaluate(() => document.hasFocus() || window.focus());
      }
    };
    super(page.mainFrame(), context.options.javaScriptEnabled !== false, toFront);
    this.page = page;
    this._context = context;
    this.keyboard = new Keyboard(page.keyboard, toFront);
    this.mouse = new Mouse(page.mouse, toFront);
    this.touchscreen = new Touchscreen(page.touchscreen, toFront);
    this.frameOf = new WeakMap();
    // Firefox reports a refusal by the page's Content-Security-Policy as an
    // error of the page's script, where Chromium reports it on the console:
    // given here as Chromium gives it.
    this.listeners = { console: [], pageerror: [] };
    const tell = (name, event) => this.listeners[name].forEach((listener) => listener(event));
    page.on("console", (message) => tell("console", consoleMessage(message)));
    page.on("pageerror", (error) => {
      if (error.message.startsWith("Content-Security-Policy: ")) {
        tell("console", { type: () => "error", text: () => error.message });
      } else {
        tell("pageerror", error);
      }
    });
  }

  context() {
    return this._context;
  }

  mainFrame() {
    return this.wrapFrame(this.page.mainFrame());
  }

  frames() {
    return this.page.frames().map((frame) => this.wrapFrame(frame));
  }

  wrapFrame(frame) {
    if (!this.frameOf.has(frame)) {
      this.frameOf.set(frame, frame === this.page.mainFrame() ? this : new Frame(frame, this.scripting, this.toFront));
    }
    return this.frameOf.get(frame);
  }

  async goto(url, options) {
    await this.toFront();
    return this.page.goto(url, options);
  }

  on(name, listener) {
    this.listeners[name].push(listener);
    return this;
  }

  removeAllListeners(name) {
    this.listeners[name] = [];
    return this;
  }

  isClosed() {
    return this.page.isClosed();
  }

  close() {
    return this.page.close();
  }

  // WebDriver BiDi's input.performActions: every action of `actions` in one
  // command, which Firefox dispatches in turn without waiting for the page's
  // tasks in between.
  async performActions(actions) {
    await this.toFront();
    await this.page.browser().connection.send("input.performActions", { context: this.frame._id, actions });
  }

  async screenshot(options) {
    await this.toFront();
    return Buffer.from(await this.page.screenshot(options));
  }

  async pdf(options) {
    return Buffer.from(await this.page.pdf(options));
  }

  // With a device pixel ratio, as the browser's zoom sets it.
  setViewportSize({ width, height, deviceScaleFactor }) {
    const ratio = deviceScaleFactor ? { deviceScaleFactor } : {};
    return this.page.setViewport({ ...this.page.viewport(), width, height, ...ratio });
  }

  waitForTimeout(ms) {
    return pause(ms);
  }
}

// A request as a route of playwright's sees it.
const routeOf = (request) => ({
  request: () => ({ url: () => request.url() }),
  continue: () => request.continue(),
  abort: () => request.abort(),
  fulfill: ({ status = 200, contentType, body, headers } = {}) => request.respond({ status, contentType, body, headers }),
});

class Context {
  constructor(context, options, browser, front) {
    this.context = context;
    this.browser = browser;
    // The page in front, of the contexts of one Firefox.
    this.front = front;
    this.options = options;
    this.initScripts = [];
    this.routes = [];
    this.pages = new Set();
    this.listeners = [];
    // Pages the page itself opens, given the context's settings too.
    this.context.on("targetcreated", async (target) => {
      if (target.type() !== "page") {
        return;
      }
      // A frame's target is a page's too, over the frame's browsing context.
      const opened = await target.page().catch(() => null);
      const topLevel = opened && !opened.mainFrame().browsingContext.parent;
      if (topLevel && ![...this.pages].some((page) => page.page === opened)) {
        const page = await this.adopt(opened, false);
        this.listeners.forEach((listener) => listener(page));
      }
    });
  }

  // The context's settings on one of its pages; a page it opened itself
  // keeps its viewport.
  async adopt(puppeteerPage, own) {
    const page = new Page(puppeteerPage, this);
    this.pages.add(page);
    // A window opens in front.
    this.front.page = puppeteerPage;
    const { viewport, hasTouch } = this.options;
    if (own && (viewport || hasTouch)) {
      await puppeteerPage.setViewport({
        ...(viewport ?? { width: 1280, height: 720 }),
        deviceScaleFactor: this.options.deviceScaleFactor,
        hasTouch: Boolean(hasTouch),
        isMobile: Boolean(this.options.isMobile),
      });
    }
    for (const [fn, arg] of this.initScripts) {
      await puppeteerPage.evaluateOnNewDocument(fn, arg);
    }
    if (this.routes.length) {
      await this.intercept(puppeteerPage);
    }
    return page;
  }

  async intercept(puppeteerPage) {
    if (puppeteerPage.intercepted) {
      return;
    }
    puppeteerPage.intercepted = true;
    await puppeteerPage.setRequestInterception(true);
    puppeteerPage.on("request", (request) => {
      if (request.isInterceptResolutionHandled()) {
        return;
      }
      const route = this.routes[this.routes.length - 1];
      return route ? route(routeOf(request)) : request.continue();
    });
  }

  // Each page in a window of its own, as in Chromium: a tab behind another
  // draws no frames, and its page waits for one.
  async newPage() {
    return this.adopt(await this.context.newPage({ type: "window" }), true);
  }

  // Every route is "**/*" here: the last handler given takes each request,
  // as in playwright.
  async route(pattern, handler) {
    this.routes.push(handler);
    for (const page of this.pages) {
      await this.intercept(page.page);
    }
  }

  async addInitScript(fn, arg) {
    this.initScripts.push([fn, arg]);
    for (const page of this.pages) {
      await page.page.evaluateOnNewDocument(fn, arg);
    }
  }

  // Only "page": the next page the context's pages open.
  waitForEvent(name, { timeout = patience } = {}) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no ${name} within ${timeout} ms`)), timeout);
      this.listeners.push((page) => {
        clearTimeout(timer);
        resolve(page);
      });
    });
  }

  async close() {
    await this.context.close();
    await this.browser?.close();
  }
}

// The preferences of a Firefox that does for every page what WebDriver
// BiDi cannot set for a context's: scripting off; forced colours, light or
// dark, as the system's.
function prefsFor({ javaScriptEnabled, forcedColors, colorScheme }) {
  const dark = colorScheme === "dark";
  return {
    ...(javaScriptEnabled === false ? { "javascript.enabled": false } : {}),
    ...(forcedColors === "active"
      ? {
          "browser.display.document_color_use": 2,
          "browser.display.use_system_colors": false,
          "browser.display.foreground_color": dark ? "#ffffff" : "#000000",
          "browser.display.background_color": dark ? "#000000" : "#ffffff",
          "ui.systemUsesDarkTheme": dark ? 1 : 0,
          "layout.css.prefers-color-scheme.content-override": dark ? 0 : 1,
        }
      : {}),
  };
}

class Browser {
  constructor(browser) {
    this.browser = browser;
    this.front = { page: null };
  }

  // A context with preferences of its own has a Firefox of its own, closed
  // with it.
  async newContext(options = {}) {
    const prefs = prefsFor(options);
    const own = Object.keys(prefs).length > 0;
    const browser = own
      ? await puppeteer.launch({ ...launchOptions, extraPrefsFirefox: { ...launchOptions.extraPrefsFirefox, ...prefs } })
      : this.browser;
    const context = await browser.createBrowserContext();
    if (options.locale) {
      await browser.connection.send("emulation.setLocaleOverride", {
        locale: options.locale,
        userContexts: [context.userContext.id],
      });
    }
    return new Context(context, options, own ? browser : null, own ? { page: null } : this.front);
  }

  close() {
    return this.browser.close();
  }
}

// Firefox keeps one WebDriver BiDi session at a time, so that a browser
// serves a single connection: each file of checks launches its own.
export async function launchFirefox() {
  return new Browser(await puppeteer.launch(launchOptions));
}
