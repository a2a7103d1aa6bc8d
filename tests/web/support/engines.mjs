// SPDX-License-Identifier: GPL-3.0-or-later
// The browser engines the page's checks drive, the one place that knows
// them: how each is launched, and its type in playwright. PI_ENGINE names
// the engine of a run, Chromium unless it says otherwise.

import { chromium } from "playwright-core";

const engines = {
  chromium: {
    type: chromium,
    options: {
      executablePath: process.env.PI_CHROMIUM || "/usr/bin/chromium",
      // Composited without the emulated GPU, which costs a quarter more time
      // and changes nothing checked here; as root only without its sandbox.
      args: ["--disable-gpu", ...(process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [])],
    },
  },
};
export const engine = process.env.PI_ENGINE || "chromium";

function engineNamed(name) {
  if (!engines[name]) {
    throw new Error(`no browser engine named ${name}`);
  }
  return engines[name];
}

// The engine's browser as a server that every file's checks connect to
// (tests/web/support/browser-server.mjs): a browser costs more to start
// than most checks take.
export async function launchServer(name = engine) {
  const { type, options } = engineNamed(name);
  return type.launchServer(options);
}

// A browser of the engine's: the server's at `endpoint`, else one of its
// own.
export async function openBrowser(name, endpoint) {
  const { type, options } = engineNamed(name);
  return endpoint ? type.connect(endpoint) : type.launch(options);
}
