// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Firefox ESR, headless, through WebDriver BiDi with puppeteer-core
// (it never downloads a browser), as the part of playwright's Browser,
// BrowserContext and Page that the page's checks use. A context is a BiDi
// user context: its locale set by emulation.setLocaleOverride, its viewport,
// touch, scripting, init scripts and routes given to each of its pages.

import puppeteer from "puppeteer-core";

const options = {
  browser: "firefox",
  protocol: "webDriverBiDi",
  executablePath: process.env.PI_FIREFOX || "/usr/bin/firefox-esr",
  headless: true,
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
  constructor(keyboard) {
    this.keyboard = keyboard;
  }

  // "Shift+Tab": the modifiers held while the key is pressed.
  async press(combination) {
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

  type(text) {
    return this.keyboard.type(text);
  }

  down(key) {
    return this.keyboard.down(keyParts(key)[0]);
  }

  up(key) {
    return this.keyboard.up(keyParts(key)[0]);
  }
}

class Mouse {
  constructor(mouse) {
    this.mouse = mouse;
  }

  click(x, y, options = {}) {
    return this.mouse.click(x, y, { count: options.clickCount ?? 1, ...options });
  }

  dblclick(x, y, options = {}) {
    return this.mouse.click(x, y, { ...options, count: 2 });
  }

  move(x, y, options) {
    return this.mouse.move(x, y, options);
  }

  down(options) {
    return this.mouse.down(options);
  }

  up(options) {
    return this.mouse.up(options);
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
    asPlaywrightGives.set(
      fn,
      // Not async: where scripting is off no promise settles.
      new Function(`return (arg) => {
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
      };`)(),
    );
  }
  return asPlaywrightGives.get(fn);
}

// What a frame and a page both answer. Where scripting is off, Firefox
// runs no script in the page's own realm, a sandbox's alone.
class Frame {
  constructor(frame, scripting = true) {
    this.frame = frame;
    this.scripting = scripting;
  }

  evaluate(fn, arg) {
    const realm = this.scripting ? this.frame : this.frame.isolatedRealm();
    return realm.evaluate(givingJson(fn), arg);
  }

  waitForFunction(fn, arg, { timeout = patience } = {}) {
    return this.frame.waitForFunction(fn, { timeout, polling: "raf" }, arg);
  }

  waitForSelector(selector, { timeout = patience } = {}) {
    return this.frame.waitForSelector(selector, { timeout });
  }

  focus(selector) {
    return this.frame.focus(selector);
  }

  click(selector) {
    return this.frame.click(selector);
  }

  hover(selector) {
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
    super(page.mainFrame(), context.options.javaScriptEnabled !== false);
    this.page = page;
    this._context = context;
    this.keyboard = new Keyboard(page.keyboard);
    this.mouse = new Mouse(page.mouse);
    this.touchscreen = page.touchscreen;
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
      this.frameOf.set(frame, frame === this.page.mainFrame() ? this : new Frame(frame, this.scripting));
    }
    return this.frameOf.get(frame);
  }

  goto(url, options) {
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

  async screenshot(options) {
    return Buffer.from(await this.page.screenshot(options));
  }

  async pdf(options) {
    return Buffer.from(await this.page.pdf(options));
  }

  setViewportSize({ width, height }) {
    return this.page.setViewport({ ...this.page.viewport(), width, height });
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
  constructor(context, options) {
    this.context = context;
    this.options = options;
    this.initScripts = [];
    this.routes = [];
    this.pages = new Set();
    this.listeners = [];
    // Pages the page itself opens, given the context's settings too.
    this.context.on("targetcreated", async (target) => {
      const opened = await target.page().catch(() => null);
      if (opened && ![...this.pages].some((page) => page.page === opened)) {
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

  async newPage() {
    return this.adopt(await this.context.newPage(), true);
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

  close() {
    return this.context.close();
  }
}

// The preferences of a Firefox that does for every page what WebDriver
// BiDi cannot set for a context's: scripting off.
function prefsFor({ javaScriptEnabled }) {
  return javaScriptEnabled === false ? { "javascript.enabled": false } : {};
}

class Browser {
  constructor() {
    // A Firefox for each set of preferences, launched when first needed.
    this.instances = new Map();
  }

  instance(prefs) {
    const key = JSON.stringify(prefs);
    if (!this.instances.has(key)) {
      this.instances.set(key, puppeteer.launch({ ...options, extraPrefsFirefox: prefs }));
    }
    return this.instances.get(key);
  }

  async newContext(options = {}) {
    const browser = await this.instance(prefsFor(options));
    const context = await browser.createBrowserContext();
    if (options.locale) {
      await browser.connection.send("emulation.setLocaleOverride", {
        locale: options.locale,
        userContexts: [context.userContext.id],
      });
    }
    return new Context(context, options);
  }

  async close() {
    const launched = await Promise.allSettled(this.instances.values());
    await Promise.all(launched.filter((l) => l.value).map((l) => l.value.close()));
  }
}

// Firefox keeps one WebDriver BiDi session at a time, so that a browser
// serves a single connection: each file of checks launches its own.
export async function launchFirefox() {
  const browser = new Browser();
  await browser.instance({});
  return browser;
}
