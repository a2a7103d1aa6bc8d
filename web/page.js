// Starts the page: loads the WebAssembly embedded in the file, builds the
// window and wires its buttons and its dialog to the program, all while the
// page is read.
(function () {
  "use strict";

  // The browser's decimal separator and minus sign, as the desktop takes
  // its locale's.
  function numberFormat() {
    let decimal = ".";
    let minus = "-";
    for (const part of new Intl.NumberFormat(navigator.language).formatToParts(-1.5)) {
      if (part.type === "decimal") {
        decimal = part.value;
      } else if (part.type === "minusSign") {
        minus = part.value;
      }
    }
    return [decimal, minus];
  }

  // The WebAssembly, in base64 in an element the browser does not run.
  // Emscripten's SINGLE_FILE would put it in the module's script as a string
  // literal, which the script engine scans when it compiles the script and
  // again when it first calls the module: the page would load later.
  function embeddedWasm() {
    const text = atob(document.getElementById("Wasm").textContent.trim());
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) {
      bytes[i] = text.charCodeAt(i);
    }
    return bytes;
  }

  // Tab and Shift+Tab go round the window's controls, as on the desktop,
  // instead of leaving the page at its first or last one.
  function keepTabInside(form) {
    form.addEventListener("keydown", function (event) {
      if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey) {
        return;
      }
      const order = Array.from(form.querySelectorAll("input, button"))
        .filter(function (control) {
          return !control.disabled;
        })
        .sort(function (a, b) {
          return a.tabIndex - b.tabIndex;
        });
      const first = order[0];
      const last = order[order.length - 1];
      const wrapTo = event.shiftKey
        ? document.activeElement === first && last
        : document.activeElement === last && first;
      if (wrapTo) {
        event.preventDefault();
        wrapTo.focus();
      }
    });
  }

  // The bar's "Guide" opens the user guide; Close, Escape or a click beside
  // it close it. Its links to its own sections scroll its text there, and
  // nothing else: not the page's address, nor a page the page is shown in.
  // The guide comes after this script in the page, so that the window is
  // built first.
  function wireGuide() {
    const guide = document.getElementById("Guide");
    const text = guide.querySelector(".content");
    // The focus in the text, so that the keys scroll it.
    document.getElementById("OpenGuide").addEventListener("click", function () {
      guide.showModal();
      text.focus();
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
  }

  // Builds the window and wires it to the started program.
  function start(program) {
    const form = document.getElementById("Form1");
    const dialog = document.getElementById("Box");
    dialog.querySelector(".ok").addEventListener("click", function () {
      dialog.close();
    });
    let closed = 0;
    dialog.addEventListener("close", function () {
      program.boxClosed();
      // Tells a test that what follows the box has run.
      document.documentElement.dataset.closed = String(++closed);
    });
    const [decimal, minus] = numberFormat();
    program.startPage(form, dialog, decimal, minus, navigator.language);
    keepTabInside(form);
    // A box's tooltip shows its whole text when the box is too narrow for it.
    form.addEventListener("mouseover", function (event) {
      if (event.target instanceof HTMLInputElement) {
        program.pointerOnBox(event.target.id);
      }
    });
    for (const button of form.querySelectorAll("button")) {
      button.addEventListener("click", function () {
        program.click(button.id);
      });
    }
    // The first frame with the window: its time since the navigation began
    // is the page's load time.
    requestAnimationFrame(function () {
      performance.mark("window-drawn");
      document.documentElement.dataset.ready = "true";
    });
  }

  // The module compiles and starts the WebAssembly at once, within this
  // call: the window is built while the page is read, before its load
  // event, so that a picture of the page taken at load shows it.
  let started = false;
  const program = {
    wasmBinary: embeddedWasm(),
    onRuntimeInitialized: function () {
      start(program);
      started = true;
    },
  };
  document.addEventListener("DOMContentLoaded", wireGuide);
  PolicyIterationModule(program);
  if (!started) {
    throw new Error("the program did not start while the page was read");
  }
})();
