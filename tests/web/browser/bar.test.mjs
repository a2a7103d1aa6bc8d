// SPDX-License-Identifier: GPL-3.0-or-later
// What the page says about itself, and its user guide: the static title,
// the document's language, the line shown without JavaScript and the
// embedded icon; the bar above the window, with the program's name and
// release, "Guide" and the licence with where the source is; the guide
// opened from it, with its pictures, its own links and no script, closed by
// mouse and keyboard; and Enter on a focused button, which the page presses
// as every web page does (the desktop's buttons take Space alone).

import { check } from "../support/fixture.mjs";

// The page as it is read, before and without any script: its title, its
// language, its line for a browser without JavaScript, its icon, the bar's
// and the guide's texts in English, and no request leaving it.
async function checkPageAsRead({ newContext, pageUrl, tables, expectEqual }) {
  const requests = [];
  const context = await newContext({ javaScriptEnabled: false, locale: "it-IT" }, requests);
  const page = await context.newPage();
  await page.goto(pageUrl);
  const read = await page.evaluate(() => {
    const line = document.querySelector("noscript > *");
    const icon = document.querySelector('link[rel="icon"]');
    return {
      title: document.title,
      lang: document.documentElement.lang,
      noscript: line
        ? [line.textContent.includes("JavaScript"), line.getBoundingClientRect().height > 0]
        : null,
      icon: icon ? icon.href.slice(0, 22) : null,
      guide: document.getElementById("OpenGuide")?.getClientRects().length ?? null,
      texts: {
        guide: document.getElementById("OpenGuide")?.textContent,
        toActual: document.getElementById("Scale")?.textContent,
        scaleTitle: document.getElementById("Scale")?.title,
        picture: document.getElementById("ShowPicture")?.textContent,
        pictureTitle: document.getElementById("ShowPicture")?.title,
        numbers: document.getElementById("ShowNumbers")?.textContent,
        numbersTitle: document.getElementById("ShowNumbers")?.title,
        licence: document.getElementById("Source")?.previousSibling?.nodeValue.trim(),
        guideTitle: document.getElementById("GuideTitle")?.textContent,
        close: document.querySelector("#Guide .close")?.textContent,
      },
    };
  });
  // Before the program writes them, the bar and the guide's dialog read as
  // it writes them in English.
  const english = tables.pageTexts["en-US"];
  expectEqual("as read: the bar's and the guide's texts in English", read.texts, {
    guide: english.guide,
    toActual: english.toActual,
    scaleTitle: english.scaleTitle,
    picture: english.picture,
    pictureTitle: english.pictureTitle,
    numbers: english.numbers,
    numbersTitle: english.numbersTitle,
    licence: english.licence,
    guideTitle: english.guideTitle,
    close: english.close,
  });
  expectEqual("as read: the title is the program's", read.title, tables.title);
  expectEqual("as read: the document's language", read.lang, "en");
  expectEqual("as read: without JavaScript, a line says the page needs it", read.noscript, [
    true,
    true,
  ]);
  expectEqual("as read: the icon is an embedded PNG", read.icon, "data:image/png;base64,");
  expectEqual("as read: without JavaScript, no Guide that cannot open", read.guide, 0);
  expectEqual("as read: no request leaves the page", requests, []);
  await context.close();
}

// The bar, on a started page: its texts from the program's identity, above
// the window and clear of it; the icon a picture the browser decodes; the
// bar, its guide, the window and its box marked with the language of their
// texts.
async function checkBar({ page, tables, expectEqual }, locale) {
  const present = await page.evaluate(() =>
    ["Bar", "OpenGuide", "Guide"].filter((id) => document.getElementById(id) !== null),
  );
  const wanted = ["Bar", "OpenGuide", "Guide"];
  if (!expectEqual(`${locale} bar: the bar, its Guide and the guide`, present, wanted)) {
    return;
  }
  const shown = await page.evaluate(async () => {
    const bar = document.getElementById("Bar");
    const form = document.getElementById("Form1");
    const icon = new Image();
    icon.src = document.querySelector('link[rel="icon"]').href;
    await icon.decode();
    const language = (id) => document.getElementById(id).closest("[lang]").lang;
    const link = bar.querySelector("a");
    return {
      release: bar.querySelector(".release").textContent,
      guide: document.getElementById("OpenGuide").textContent,
      licence: bar.querySelector(".licence").textContent.replace(/\s+/g, " "),
      link: [link.href, link.textContent, link.target],
      clear: bar.getBoundingClientRect().bottom <= form.getBoundingClientRect().top,
      slim: bar.getBoundingClientRect().height <= 32,
      icon: [icon.naturalWidth > 0, icon.naturalHeight > 0],
      languages: ["Bar", "Guide", "Form1", "Box"].map(language),
    };
  });
  const release = `${tables.title} ${tables.release}`;
  expectEqual(`${locale} bar: the name and release`, shown.release, release);
  const texts = tables.pageTexts[locale];
  expectEqual(`${locale} bar: Guide`, shown.guide, texts.guide);
  expectEqual(`${locale} bar: the licence`, shown.licence.startsWith(`${texts.licence} `), true);
  expectEqual(`${locale} bar: where the source is, opened beside the page`, shown.link, [
    tables.homepage,
    tables.homepage,
    "_blank",
  ]);
  expectEqual(`${locale} bar: slim, above the window and clear of it`, [shown.slim, shown.clear], [
    true,
    true,
  ]);
  expectEqual(`${locale} bar: the icon is a picture`, shown.icon, [true, true]);
  const language = locale.startsWith("it") ? "it" : "en";
  expectEqual(
    `${locale} bar: languages of the bar, the guide, the window and its box`,
    shown.languages,
    [language, language, language, language],
  );
}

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
      image.getAttribute("src").slice(0, 23),
      image.naturalWidth > 0 && image.naturalHeight > 0,
      image.alt.length > 0,
    ]);
  });
  expectEqual("guide: pictures", pictures.length > 0, true);
  expectEqual(
    "guide: every picture embedded, decoded, described",
    pictures.filter(
      ([src, decoded, described]) => src !== "data:image/webp;base64," || !decoded || !described,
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
      .filter((url) => !url.startsWith("#") && !url.startsWith("data:image/webp;base64,"));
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
  // The keys' smooth scroll run to its end before the links are followed,
  // lest it carry on past a link's jump; then the guide back at its top.
  await page.evaluate(
    () =>
      new Promise((resolve) => {
        const content = document.querySelector("#Guide .content");
        let last = -1;
        let still = 0;
        let frames = 0;
        const step = () => {
          still = content.scrollTop === last ? still + 1 : 0;
          last = content.scrollTop;
          if (still >= 3 || ++frames > 600) {
            content.scrollTop = 0;
            resolve();
          } else {
            requestAnimationFrame(step);
          }
        };
        requestAnimationFrame(step);
      }),
  );

  const sections = await page.evaluate(() =>
    Array.from(document.querySelectorAll('#Guide a[href^="#"]')).map((a) => a.getAttribute("href")),
  );
  expectEqual("guide: links to its sections", sections.length > 0, true);
  for (const href of sections) {
    await page.click(`#Guide a[href="${href}"]`);
    // There within a few frames: a busy machine may scroll or decode the
    // guide's pictures later than the click.
    const reached = await page
      .waitForFunction(
        (href) => {
          const content = document.querySelector("#Guide .content");
          const target = document.getElementById(href.slice(1));
          const top = content.getBoundingClientRect().top;
          const offset = target ? target.getBoundingClientRect().top - top : null;
          const atEnd = content.scrollTop + content.clientHeight >= content.scrollHeight - 1;
          return offset !== null && (Math.abs(offset) < 2 || (offset > 0 && atEnd));
        },
        href,
        { timeout: 5000 },
      )
      .then(
        () => true,
        () => false,
      );
    const went = [reached, await page.evaluate(() => location.href)];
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

// Enter and Space on a focused button press it, as on any web page; Enter in
// a box presses nothing, as on the desktop.
async function checkEnterOnButton({
  page,
  tables,
  expectEqual,
  setState,
  state,
  dialog,
  closeBox,
}) {
  const first = tables.example.steps[0];
  const cases = [
    { focus: first.click, key: "Enter", pressed: true },
    { focus: first.click, key: "Space", pressed: true },
    { focus: "Gamma", key: "Enter", pressed: false },
  ];
  for (const c of cases) {
    await setState(page, tables.example.texts, tables.startEnabled);
    await page.focus(`[id="${c.focus}"]`);
    await page.keyboard.press(c.key);
    const box = await dialog(page);
    const message = box.open ? box.text : null;
    if (box.open) {
      await closeBox(page);
    }
    const after = await state(page);
    const [texts, flags, wanted] = c.pressed
      ? [first.textsAfter, first.flagsAfter, first.message]
      : [tables.example.texts, tables.startEnabled, null];
    const changed = tables.boxes.filter((id, i) => after.texts[i] !== texts[i]);
    const name = `${c.key} on ${c.focus}: ${c.pressed ? "pressed" : "nothing pressed"}`;
    expectEqual(name, [changed, after.flags, message], [[], flags, wanted]);
  }
}

check("as read", {}, checkPageAsRead);
for (const locale of ["it-IT", "en-US"]) {
  check(`${locale} bar`, { locale }, (t) => checkBar(t, locale));
}
check("guide", { locale: "it-IT" }, checkGuide);
check("Enter and Space on a focused button", { locale: "it-IT" }, checkEnterOnButton);
