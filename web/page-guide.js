// SPDX-License-Identifier: GPL-3.0-or-later
// The user guide, which the bar's "Guide" opens; Close, Escape or a click
// beside it close it. Its links to its own sections scroll its text there,
// and nothing else: not the page's address, nor a page the page is shown
// in. The page reads the guide and this script before its bar, so that
// Guide opens it from the first frame that shows the button, long before
// the window is built.
(function () {
  "use strict";

  const guide = document.getElementById("Guide");
  const text = guide.querySelector(".content");
  // The bar comes after this script: its button's click is heard on the
  // document. The focus in the text, so that the keys scroll it.
  document.addEventListener("click", function (event) {
    if (event.target instanceof Element && event.target.closest("#OpenGuide") !== null) {
      guide.showModal();
      text.focus();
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
