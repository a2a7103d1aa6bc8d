// SPDX-License-Identifier: GPL-3.0-or-later
// The page in a tall course page, far down, in the line the README gives
// (another origin, sandboxed) and in a plain frame of the same origin:
// opening scrolls nothing and takes no focus, and Tab and Shift+Tab leave
// the window at its ends. In the README's line the bar's source link opens
// the home page in a new page of its own origin, and the frame holds the
// window with the picture beside it at 90 % or more.

import { readFileSync } from "node:fs";
import { createServer } from "node:http";
import { check } from "../support/fixture.mjs";

// The line README.md gives a teacher for a course page, as the guide gives it.
function courseLine() {
  const line = (file) =>
    readFileSync(new URL(`../../../${file}`, import.meta.url), "utf8").match(/<iframe [^\n]*<\/iframe>/)?.[0] ?? null;
  return [line("README.md"), line("docs/guide.md")];
}

// Serves `files` (path to [type, text]) on 127.0.0.1; gives its origin.
async function serve(files) {
  const server = createServer((request, response) => {
    const file = files.get(request.url);
    response.writeHead(file ? 200 : 404, { "content-type": file ? file[0] : "text/plain" });
    response.end(file ? file[1] : "");
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { server, origin: `http://127.0.0.1:${server.address().port}` };
}

// Inside a tall course page, far down, in the line the README gives (other
// origin, sandboxed) and in a plain frame of the same origin: opening
// scrolls nothing and takes no focus; Tab from the link before the frame
// enters the page at its bar, then the window's first control; Tab from the
// window's last control goes to the link after the frame, Shift+Tab from its
// first one back through the bar to the link before it.
async function checkEmbedded({ newContext, expectEqual, tables, pagePath }) {
  const [readme, guide] = courseLine();
  expectEqual("a course page: README and the guide give the same line", [readme !== null, readme], [true, guide]);
  if (readme === null) {
    return;
  }
  const page = readFileSync(pagePath);
  const file = "/policy-iteration.html";
  const pages = await serve(new Map([[file, ["text/html", page]]]));
  const host = (frame) =>
    `<!DOCTYPE html><html><body><a id="before" href="#">before</a>` +
    `<div style="height: 3000px"></div>${frame}<a id="after" href="#">after</a>` +
    `<div style="height: 2000px"></div></body></html>`;
  const hosts = await serve(
    new Map([
      ["/other.html", ["text/html", host(readme.replace(/src="[^"]*"/, `src="${pages.origin}${file}"`))]],
      [file, ["text/html", page]],
      ["/same.html", ["text/html", host(`<iframe src="${file}" width="1000" height="640"></iframe>`)]],
    ]),
  );
  const order = tables.tabOrder.filter((id) => {
    const button = tables.buttons.indexOf(id);
    return button < 0 || tables.startEnabled[button];
  });
  for (const [name, path] of [
    ["another origin, the README's line", "/other.html"],
    ["the same origin", "/same.html"],
  ]) {
    // Served on 127.0.0.1, the pages' requests all stay on the machine.
    const context = await newContext({ viewport: { width: 1200, height: 800 } }, null);
    const tab = await context.newPage();
    await tab.goto(hosts.origin + path);
    const frame = tab.frames()[1];
    await frame.waitForFunction(() => document.getElementById("Form1")?.childElementCount > 0);
    // Where the focus is in the course page and in the frame, once a task of
    // each has run: the frame of another origin runs in a process of its
    // own, which tells the course page of a move a little later. (A frame
    // out of view draws no frames.)
    const taskDone = () => new Promise((done) => setTimeout(done, 0));
    const focus = async () => {
      await frame.evaluate(taskDone);
      await tab.evaluate(taskDone);
      return Promise.all([
        tab.evaluate(() => document.activeElement.id || document.activeElement.tagName),
        frame.evaluate(() => document.activeElement.id || document.activeElement.tagName),
      ]);
    };
    expectEqual(
      `embedded, ${name}: opening scrolls nothing and takes no focus`,
      [await tab.evaluate(() => window.scrollY), await focus()],
      [0, ["BODY", "BODY"]],
    );
    const bar = await frame.evaluate(() =>
      Array.from(document.querySelectorAll("#Bar button, #Bar a")).map((control) => control.id),
    );
    const press = async (key, times) => {
      const seen = [];
      for (let i = 0; i < times; ++i) {
        await tab.keyboard.press(key);
        seen.push((await focus())[1]);
      }
      return seen;
    };
    await tab.focus("#before");
    const entered = await press("Tab", bar.length + 1);
    await frame.focus(`[id="${order[order.length - 1]}"]`);
    await tab.keyboard.press("Tab");
    const left = await focus();
    await tab.keyboard.press("Shift+Tab");
    const back = await focus();
    await frame.focus(`[id="${order[0]}"]`);
    const through = await press("Shift+Tab", bar.length);
    await tab.keyboard.press("Shift+Tab");
    const out = await focus();
    expectEqual(
      `embedded, ${name}: Tab and Shift+Tab leave the window at its ends`,
      [entered, left[0], back, through, out[0]],
      [[...bar, order[0]], "after", ["IFRAME", order[order.length - 1]], [...bar].reverse(), "before"],
    );
    await context.close();
  }
  await checkCourseLine({ newContext, expectEqual, tables, url: hosts.origin + "/other.html" });
  pages.server.close();
  hosts.server.close();
}

// The scale at which the window with the picture fits `room`, from the
// tables' sizes: the larger of beside and under.
function scaleWithPicture(tables, [roomWidth, roomHeight]) {
  const [width, height] = tables.client;
  const [pictureWidth, pictureHeight] = tables.pictureSize;
  const gap = tables.pictureGap;
  const fitting = ([w, h]) => Math.min(roomWidth / w, roomHeight / h);
  return Math.max(
    fitting([width + gap + pictureWidth, Math.max(height, pictureHeight)]),
    fitting([Math.max(width, pictureWidth), height + gap + pictureHeight]),
  );
}

// The README's line, at `url`: the frame's room below the bar holds the
// window and the picture at 90 % or more, and the bar's source link opens
// the home page (served here by the context) in a new page that left the
// frame's sandbox: the home page's own origin, its script run.
async function checkCourseLine({ newContext, expectEqual, tables, url }) {
  const home = new URL(tables.homepage);
  const context = await newContext({ viewport: { width: 1600, height: 900 } }, null);
  await context.route("**/*", (route) => {
    const request = new URL(route.request().url());
    if (request.hostname === "127.0.0.1") {
      return route.continue();
    }
    if (request.origin === home.origin) {
      return route.fulfill({
        contentType: "text/html",
        body: "<!DOCTYPE html><title>home</title><script>document.title = self.origin;</script>",
      });
    }
    return route.abort();
  });
  const tab = await context.newPage();
  await tab.goto(url);
  const frame = tab.frames()[1];
  await frame.waitForFunction(() => document.getElementById("Form1")?.childElementCount > 0);
  const room = await frame.evaluate(() => [
    document.documentElement.clientWidth,
    document.documentElement.clientHeight - document.getElementById("Bar").getBoundingClientRect().height,
  ]);
  const scale = scaleWithPicture(tables, room);
  expectEqual(
    "embedded, the README's line: the window with the picture at 90 % or more",
    { room, atLeast90: scale >= 0.9 },
    { room, atLeast90: true },
  );
  // Without allow-popups the browser opens nothing: no page comes.
  const opened = context.waitForEvent("page", { timeout: 5000 }).catch(() => null);
  await frame.click("#Source");
  const popup = await opened;
  let landed = null;
  if (popup) {
    await popup.waitForLoadState();
    landed = { url: popup.url(), origin: await popup.evaluate(() => self.origin), title: await popup.title() };
  }
  expectEqual(
    "embedded, the README's line: the source link opens the home page outside the sandbox",
    landed,
    { url: tables.homepage, origin: home.origin, title: home.origin },
  );
  await context.close();
}

check("embedded", { needs: ["route"] }, checkEmbedded);
