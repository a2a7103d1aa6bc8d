// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader finds it: its frames' groups in the
// accessibility tree and axe-core's rules over the page; the window's first
// frame, and the focus a command moves.

import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { check, devtools } from "../support/fixture.mjs";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// The caption of the frame whose rectangle holds the control's, or null.
function frameCaptionOf(tables, id) {
  const rect = tables.controls.find((control) => control.id === id).rect;
  const frame = tables.controls.find(
    ({ tag, rect: f }) =>
      tag === "FIELDSET" &&
      rect[0] >= f[0] &&
      rect[1] >= f[1] &&
      rect[0] + rect[2] <= f[0] + f[2] &&
      rect[1] + rect[3] <= f[1] + f[3],
  );
  return frame ? frame.text : null;
}

// In Chromium's accessibility tree every box a frame holds on the screen
// lies inside that frame's group, named by its caption, and no other box
// lies inside a group.
async function checkFrameGroups({ page, expectEqual, tables }) {
  // Chromium's accessibility tree, through its DevTools protocol.
  const cdp = await devtools(page);
  const idOf = new Map();
  const walk = (node) => {
    const attributes = node.attributes || [];
    const at = attributes.indexOf("id");
    if (at >= 0 && at % 2 === 0) {
      idOf.set(node.backendNodeId, attributes[at + 1]);
    }
    (node.children || []).forEach(walk);
  };
  walk((await cdp.send("DOM.getDocument", { depth: -1 })).root);
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const groupOf = (node) => {
    for (let up = byId.get(node.parentId); up; up = byId.get(up.parentId)) {
      if (up.role?.value === "group") {
        return up.name?.value ?? "";
      }
    }
    return null;
  };
  const found = new Map();
  for (const node of nodes) {
    const id = idOf.get(node.backendDOMNodeId);
    if (tables.boxes.includes(id) && node.role?.value === "textbox") {
      found.set(id, groupOf(node));
    }
  }
  const wrong = tables.boxes
    .map((id) => [id, found.has(id) ? found.get(id) : "no text box", frameCaptionOf(tables, id)])
    .filter(([, actual, expected]) => actual !== expected)
    .map(([id, actual, wanted]) => `${id}: in ${JSON.stringify(actual)}, not ${JSON.stringify(wanted)}`);
  expectEqual("accessibility tree: each box in its frame's group", wrong, []);
}

// The first frame that shows the window shows its texts: the window's font
// is ready then, and the page marks that frame as its load.
async function checkFirstFrame({ newContext, pageUrl, expectEqual }) {
  const context = await newContext({ locale: "it-IT", viewport: { width: 1000, height: 620 } });
  await context.addInitScript(() => {
    const frames = [];
    window.framesWithWindow = frames;
    const look = () => {
      const form = document.getElementById("Form1");
      if (form && form.children.length > 0) {
        frames.push({
          time: performance.now(),
          fontReady: document.fonts.check('12px "Window Sans"'),
          faces: Array.from(document.fonts)
            .filter((face) => face.family.replaceAll('"', "") === "Window Sans")
            .map((face) => face.status),
        });
      }
      if (frames.length < 2) {
        requestAnimationFrame(look);
      }
    };
    requestAnimationFrame(look);
  });
  const page = await context.newPage();
  await page.goto(pageUrl);
  await page.waitForSelector("html[data-ready=true]");
  await page.waitForFunction(() => window.framesWithWindow.length === 2);
  const [first, second] = await page.evaluate(() => window.framesWithWindow);
  const mark = await page.evaluate(() => performance.getEntriesByName("window-drawn")[0]?.startTime);
  expectEqual(
    "the first frame with the window: its font ready, its texts drawn",
    [first.fontReady, first.faces],
    [true, ["loaded"]],
  );
  expectEqual(
    "the first frame with the window: the page's load is marked in it",
    mark >= first.time && mark < second.time,
    true,
  );
  await context.close();
}

// A command moves the focus to the next step's button without scrolling the
// page: in a view smaller than the window, its scroll stays where it was.
async function checkFocusScrollsNothing({ page, expectEqual, tables, setState, state }) {
  const [width, height] = tables.client;
  // Half its width, which a desktop's browser window can be, and a third of
  // its height.
  await page.setViewportSize({ width: Math.floor(width / 2), height: Math.floor(height / 3) });
  for (const t of tables.transitions.filter(({ message }) => message === null)) {
    await setState(page, t.texts, t.from);
    const scroll = await page.evaluate((id) => {
      document.activeElement.blur();
      window.scrollTo(0, 0);
      document.getElementById(id).click();
      return [window.scrollX, window.scrollY];
    }, t.click);
    const after = await state(page);
    expectEqual(`transition ${t.name}: the focus moved, the page not scrolled`, [after.focus, scroll], [
      t.focusAfter,
      [0, 0],
    ]);
  }
}

// axe-core's rules over the page as it opens, with a box open, and after
// the guide's worked example: a serious or critical violation anywhere in
// the page fails; every other violation is printed. The script is
// evaluated through the DevTools protocol, which the page's
// Content-Security-Policy does not govern.
async function checkAxe({ page, expectEqual, tables, setState, click, dialog, closeBox }) {
  // With the picture of the board shown beside the window.
  await page.click("#ShowPicture");
  await page.evaluate(axeSource);
  const audit = async (when) => {
    const violations = await page.evaluate(async () => {
      const results = await window.axe.run(document, { resultTypes: ["violations"] });
      return results.violations.map(({ id, impact, help, nodes }) => {
        const targets = nodes.map((node) => node.target.join(" "));
        return { id, impact, help, targets };
      });
    });
    const grave = ({ impact }) => impact === "serious" || impact === "critical";
    expectEqual(
      `axe-core ${when}: no serious or critical violation`,
      violations
        .filter(grave)
        .map(({ id, impact, targets }) => `${impact} ${id}: ${targets.slice(0, 5).join(", ")}`),
      [],
    );
    for (const { id, impact, help, targets } of violations.filter((v) => !grave(v))) {
      console.log(`axe-core ${when}: ${impact} ${id} (${help}): ${targets.slice(0, 3).join(", ")}`);
    }
  };
  await audit("at start");

  await setState(page, tables.example.texts, tables.startEnabled);
  let opened = false;
  for (const step of tables.example.steps) {
    await click(page, step.click);
    if ((await dialog(page)).open) {
      if (!opened) {
        await audit("with a box open");
        opened = true;
      }
      await closeBox(page);
    }
  }
  expectEqual("axe-core: the worked example opened a box", opened, true);
  await audit("after the worked example");
}

check("accessibility tree", { locale: "it-IT", needs: ["devtools"] }, checkFrameGroups);
check("axe-core", { locale: "it-IT" }, checkAxe);
check("the first frame with the window", { needs: ["init-script"] }, checkFirstFrame);
check("a command moves the focus and scrolls nothing", { locale: "it-IT" }, checkFocusScrollsNothing);
