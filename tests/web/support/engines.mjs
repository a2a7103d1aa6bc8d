// SPDX-License-Identifier: GPL-3.0-or-later
// The browser engines the page's checks drive, the one place that knows
// them: how each is launched and reached, and what each cannot do, with
// why. PI_ENGINE names the engine of a run, Chromium unless it says
// otherwise. Every engine's browser answers the part of playwright's
// Browser, BrowserContext and Page that the checks use; Chromium's is
// playwright's own.

import { chromium } from "playwright-core";
import { launchFirefox } from "./firefox.mjs";
import * as webkit from "./webkit.mjs";

const asRoot = process.getuid && process.getuid() === 0;

const chromiumOptions = {
  executablePath: process.env.PI_CHROMIUM || "/usr/bin/chromium",
  // Composited without the emulated GPU, which costs a quarter more time
  // and changes nothing checked here; as root only without its sandbox.
  args: ["--disable-gpu", ...(asRoot ? ["--no-sandbox"] : [])],
};

// What a check may need (`needs`) that an engine may lack: "devtools",
// Chromium's DevTools protocol; "input at once", input events sent together
// without waiting for the page in between (the DevTools protocol, or
// WebDriver BiDi's input.performActions as page.performActions); "touch";
// "print", the page printed at its own size and as the print medium; "page
// zoom", the device pixel ratio of an open page changed, as the browser's
// zoom changes it (the DevTools protocol, or setViewportSize's
// deviceScaleFactor).
const engines = {
  chromium: {
    async launchServer() {
      const server = await chromium.launchServer(chromiumOptions);
      return { endpoint: server.wsEndpoint(), close: () => server.close() };
    },
    openBrowser: (endpoint) => (endpoint ? chromium.connect(endpoint) : chromium.launch(chromiumOptions)),
    lacks: {},
  },
  firefox: {
    // Firefox keeps one WebDriver BiDi session at a time: no browser to
    // share, each file of checks launches its own.
    launchServer: async () => ({ endpoint: "", close: async () => {} }),
    openBrowser: () => launchFirefox(),
    lacks: {
      devtools: "the DevTools protocol is Chromium's",
      print:
        "WebDriver BiDi prints at the size and orientation the command gives, not the page's, and emulates no print medium",
    },
    // Firefox places boxes in sixtieths of a pixel.
    layoutUnit: 1 / 60,
  },
  // WebKitGTK through WebKitWebDriver (tests/web/support/webkit.mjs).
  webkit: {
    launchServer: webkit.launchServer,
    openBrowser: webkit.openBrowser,
    lacks: webkit.lacks,
  },
};

export const engine = process.env.PI_ENGINE || "chromium";
export const engineNames = Object.keys(engines);
// The step in which the engine places boxes, by which an edge computed to
// fall on a pixel's edge may pass it, where a checks' slack of a hundredth
// of a pixel does not cover it; none elsewhere.
export const layoutUnit = engines[engine]?.layoutUnit ?? 0;

function engineNamed(name) {
  if (!engines[name]) {
    throw new Error(`no browser engine named ${name}`);
  }
  return engines[name];
}

// Why the engine cannot run a check that needs `needs` (names such as
// "devtools" or "touch"), or null when it can.
export function lacking(needs, name = engine) {
  const { lacks } = engineNamed(name);
  const reasons = needs.filter((need) => lacks[need]).map((need) => lacks[need]);
  return reasons.length ? reasons.join("; ") : null;
}

// The engine's browser as a server that every file's checks connect to
// (tests/web/support/browser-server.mjs): a browser costs more to start
// than most checks take. Gives its address and how to stop it.
export async function launchServer(name = engine) {
  return engineNamed(name).launchServer();
}

// A browser of the engine's: the server's at `endpoint`, else one of its
// own.
export async function openBrowser(name, endpoint) {
  return engineNamed(name).openBrowser(endpoint);
}
