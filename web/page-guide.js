// SPDX-License-Identifier: GPL-3.0-or-later
// The user guide, which the bar's "Guide" opens; Close, Escape or a click
// beside it close it, and while it is open it keeps the focus. Its links to
// its own sections scroll its text there, and nothing else: not the page's
// address, nor a page the page is shown in. The page reads the guide and
// this script before its bar, so that Guide opens it from the first frame
// that shows the button, long before the window is built.
import PageDecisions from "./page-decisions.js";

(function () {
  "use strict";

  const decide = PageDecisions;
  const guide = document.getElementById("Guide");
  const text = guide.querySelector(".content");

  // What Tab goes round in the guide, in its order: its Close, its text and
  // the text's links.
  function guideOrder() {
    return Array.from(guide.querySelectorAll('button, a[href], [tabindex]:not([tabindex="-1"])')).filter(
      function (element) {
        return !element.disabled && element.getClientRects().length > 0;
      },
    );
  }

  // The bar comes after this script: its button's click is heard on the
  // document. The focus in the text, so that the keys scroll it.
  document.addEventListener("click", function (event) {
    if (event.target instanceof Element && event.target.closest("#OpenGuide") !== null) {
      guide.showModal();
      text.focus();
    }
  });
  guide.addEventListener("keydown", function (event) {
    // The order only for Tab, not for every key that scrolls the text.
    const key = decide.keyName(event.key, event.code);
    const order = key === "Tab" ? guideOrder() : [];
    const at = order.indexOf(document.activeElement);
    const { action, preventDefault } = decide.guideKeyAction({
      key,
      shift: event.shiftKey,
      alt: event.altKey,
      ctrl: event.ctrlKey,
      meta: event.metaKey,
      atFirst: order.length > 0 && at <= 0,
      atLast: order.length > 0 && (at < 0 || at === order.length - 1),
    });
    if (preventDefault) {
      event.preventDefault();
    }
    if (action !== null) {
      (action === "wrap-to-first" ? order[0] : order.at(-1)).focus();
    }
  });
  guide.querySelector(".close").addEventListener("click", function () {
    guide.close();
  });
  guide.addEventListener("click", function (event) {
    const link = event.target.closest('a[href^="#"]');
    if (event.target === guide) {
      guide.close();
    } else if (link) {
      event.preventDefault();
      const section = document.getElementById(link.getAttribute("href").slice(1));
      if (section) {
        text.scrollTop += section.getBoundingClientRect().top - text.getBoundingClientRect().top;
      }
    }
  });
})();
