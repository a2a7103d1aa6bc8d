// SPDX-License-Identifier: GPL-3.0-or-later
// The Content-Security-Policy: the page allows nothing from outside and can
// open no connection; it runs its own inline scripts and styles alone, by
// their hashes, and WebAssembly, and injected inline code or style does
// nothing.

import { check } from "../support/fixture.mjs";

check("the page allows nothing from outside", { locale: "it-IT" }, async ({ page, expectEqual, expectRefusal }) => {
  const policy = await page.evaluate(
    () => document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content ?? "",
  );
  expectEqual("the page allows nothing from outside", policy.startsWith("default-src 'none';"), true);
  // A connection the page tried is refused; the browser reports the refusal,
  // the one console error expected here.
  expectRefusal(true);
  const refused = await page.evaluate(async () => {
    try {
      await fetch("https://example.invalid/");
      return false;
    } catch {
      return true;
    }
  });
  await page.waitForTimeout(100);
  expectRefusal(false);
  expectEqual("the page allows nothing from outside: it can open no connection", refused, true);
});

// The page runs its own inline scripts and styles alone, by their hashes:
// an inline handler, script, style element or style attribute injected into
// it does nothing. The browser reports each refusal: `expectRefusal` tells
// the check it expects them.
async function checkInjectedInlineCode(t) {
  const { page, expectEqual, expectRefusal } = t;
  const policy = await page.evaluate(
    () => document.querySelector('meta[http-equiv="Content-Security-Policy"]').content,
  );
  const directive = (name) =>
    policy
      .split(";")
      .map((part) => part.trim().split(/\s+/))
      .find((words) => words[0] === name)
      ?.slice(1) ?? [];
  const ownHashes = await page.evaluate(async () => {
    const hash = async (text) => {
      const digest = await crypto.subtle.digest("SHA-256", new TextEncoder().encode(text));
      return `'sha256-${btoa(String.fromCharCode(...new Uint8Array(digest)))}'`;
    };
    const of = async (selector) =>
      Promise.all(Array.from(document.querySelectorAll(selector), (e) => hash(e.textContent)));
    return { script: await of("script:not([type])"), style: await of("style") };
  });
  expectEqual("policy: scripts by their hashes alone, and WebAssembly", directive("script-src"), [
    ...ownHashes.script,
    "'wasm-unsafe-eval'",
  ]);
  expectEqual("policy: styles by their hashes alone", directive("style-src"), ownHashes.style);

  expectRefusal(true);
  const ran = await page.evaluate(async () => {
    window.injected = [];
    const probe = document.createElement("div");
    document.body.append(probe);
    probe.setAttribute("onclick", "window.injected.push('handler')");
    probe.click();
    const script = document.createElement("script");
    script.textContent = "window.injected.push('script')";
    document.body.append(script);
    const style = document.createElement("style");
    style.textContent = "#Gamma { visibility: hidden }";
    document.head.append(style);
    if (getComputedStyle(document.getElementById("Gamma")).visibility === "hidden") {
      window.injected.push("style element");
    }
    style.remove();
    probe.setAttribute("style", "visibility: hidden");
    if (getComputedStyle(probe).visibility === "hidden") {
      window.injected.push("style attribute");
    }
    probe.remove();
    script.remove();
    await new Promise((done) => setTimeout(done, 50));
    return window.injected;
  });
  expectRefusal(false);
  expectEqual("injected inline code and style: none takes effect", ran, []);
}

check("policy", { locale: "it-IT" }, checkInjectedInlineCode);
