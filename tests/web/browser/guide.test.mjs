// The user guide opened from the bar: below it, whole in view, the focus in
// its text; its pictures embedded and decoded; no script in it; its links
// to its sections scroll it and leave the page's address alone; the keys
// scroll it; Escape, Close and a click beside it close it, the focus back on
// Guide.

import { check } from "../support/fixture.mjs";

async function guideState(page) {
  return page.evaluate(() => {
    const guide = document.getElementById("Guide");
    const active = document.activeElement;
    return {
      open: guide.open,
      focus: active === guide || guide.contains(active) ? "guide" : active.id || active.tagName,
    };
  });
}

// The guide opens from the bar below it, whole in view, with the focus in
// its text; its pictures are decoded; it holds no script; its links to its
// sections scroll it and leave the page's address alone; the keys scroll
// it; Escape, Close and a click beside it close it, the focus back on Guide.
async function checkGuide({ page, expectEqual }) {
  const present = await page.evaluate(() => document.getElementById("Guide") !== null);
  if (!expectEqual("guide: in the page", present, true)) {
    return;
  }
  const address = await page.evaluate(() => location.href);
  const closings = [
    ["Escape", () => page.keyboard.press("Escape")],
    ["Close", () => page.click("#Guide .close")],
    ["a click beside it", () => page.mouse.click(2, 300)],
  ];
  for (const [how, close] of closings) {
    await page.click("#OpenGuide");
    expectEqual(`guide: opens from the bar (${how})`, await guideState(page), {
      open: true,
      focus: "guide",
    });
    await close();
    expectEqual(`guide: ${how} closes it`, await guideState(page), {
      open: false,
      focus: "OpenGuide",
    });
  }

  await page.click("#OpenGuide");
  const placed = await page.evaluate(() => {
    const r = document.getElementById("Guide").getBoundingClientRect();
    const bar = document.getElementById("Bar").getBoundingClientRect();
    return [r.top >= bar.bottom, r.left >= 0, r.right <= innerWidth, r.bottom <= innerHeight];
  });
  expectEqual("guide: below the bar, whole in view", placed, [true, true, true, true]);

  const pictures = await page.evaluate(async () => {
    const images = Array.from(document.querySelectorAll("#Guide img"));
    await Promise.all(images.map((image) => image.decode()));
    return images.map((image) => [
      image.getAttribute("src").slice(0, 22),
      image.naturalWidth > 0 && image.naturalHeight > 0,
      image.alt.length > 0,
    ]);
  });
  expectEqual("guide: pictures", pictures.length > 0, true);
  expectEqual(
    "guide: every picture embedded, decoded, described",
    pictures.filter(
      ([src, decoded, described]) => src !== "data:image/png;base64," || !decoded || !described,
    ),
    [],
  );

  const active = await page.evaluate(() => {
    const guide = document.getElementById("Guide");
    const handlers = Array.from(guide.querySelectorAll("*")).flatMap((element) =>
      element.getAttributeNames().filter((name) => name.startsWith("on")),
    );
    const links = Array.from(guide.querySelectorAll("[href], [src]"))
      .map((element) => element.getAttribute("href") ?? element.getAttribute("src"))
      .filter((url) => !url.startsWith("#") && !url.startsWith("data:image/png;base64,"));
    return {
      elements: guide.querySelectorAll("script, iframe, object, embed, form, style, link").length,
      handlers,
      links,
    };
  });
  expectEqual("guide: no script, frame, handler or link outside it", active, {
    elements: 0,
    handlers: [],
    links: [],
  });

  // The browser scrolls smoothly, over some frames.
  await page.keyboard.press("PageDown");
  const scrolled = await page
    .waitForFunction(() => document.querySelector("#Guide .content").scrollTop > 0)
    .then(() => true, () => false);
  expectEqual("guide: the keys scroll it", scrolled, true);

  const sections = await page.evaluate(() =>
    Array.from(document.querySelectorAll('#Guide a[href^="#"]')).map((a) => a.getAttribute("href")),
  );
  expectEqual("guide: links to its sections", sections.length > 0, true);
  for (const href of sections) {
    await page.click(`#Guide a[href="${href}"]`);
    const went = await page.evaluate((href) => {
      const content = document.querySelector("#Guide .content");
      const target = document.getElementById(href.slice(1));
      const top = content.getBoundingClientRect().top;
      const offset = target ? target.getBoundingClientRect().top - top : null;
      const atEnd = content.scrollTop + content.clientHeight >= content.scrollHeight - 1;
      return [offset !== null && (Math.abs(offset) < 2 || (offset > 0 && atEnd)), location.href];
    }, href);
    expectEqual(`guide: ${href} scrolls it to its section, the address as it was`, went, [
      true,
      address,
    ]);
    await page.evaluate(() => {
      document.querySelector("#Guide .content").scrollTop = 0;
    });
  }
  await page.keyboard.press("Escape");
  expectEqual("guide: closed at the end", (await guideState(page)).open, false);
}

check("guide", { locale: "it-IT" }, checkGuide);
