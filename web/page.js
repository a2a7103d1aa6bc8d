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

  // OK, Enter, Space and Escape close the box, and what follows it runs at
  // once, within the same event: a click or a key queued behind it finds the
  // window as that step leaves it. Closed by a script, the box's step runs
  // at its close event; taken out of the document, as soon as the page
  // hears of it. The program takes no click until then and runs each step
  // once. While it is open the focus stays on OK, as in the desktop's box.
  function wireBox(program, dialog) {
    const ok = dialog.querySelector(".ok");
    let closed = 0;
    function afterBox() {
      program.boxClosed();
      // Tells a test that what follows the box has run.
      document.documentElement.dataset.closed = String(++closed);
    }
    function closeBox() {
      dialog.close();
      afterBox();
    }
    ok.addEventListener("click", closeBox);
    // A close event comes a task later: by then the step may have opened
    // the next box, which is not the one that closed.
    dialog.addEventListener("close", function () {
      if (!dialog.open) {
        afterBox();
      }
    });
    new MutationObserver(function () {
      if (dialog.open && !dialog.isConnected) {
        dialog.close();
        afterBox();
      }
    }).observe(document.documentElement, { childList: true, subtree: true });
    document.addEventListener("keydown", function (event) {
      if (!dialog.open) {
        return;
      }
      if (event.key === "Escape") {
        event.preventDefault();
        closeBox();
      } else if (event.key === "Tab") {
        event.preventDefault();
        ok.focus();
      }
    });
    // A click on the box or its backdrop leaves the focus on OK.
    dialog.addEventListener("mousedown", function (event) {
      if (event.target !== ok) {
        event.preventDefault();
      }
    });
  }

  // A click on what takes no focus in the window, a disabled button or a
  // frame, leaves the focus where it was, as on the desktop. A disabled
  // button gets no mousedown, whose default moves the focus to the body;
  // the pointerdown before it, cancelled, keeps it from coming.
  function keepFocusOnClicks(form) {
    form.addEventListener("pointerdown", function (event) {
      if (!event.target.closest("input, button:enabled, label")) {
        event.preventDefault();
      }
    });
  }

  // Builds the window and wires it to the started program.
  function start(program) {
    const form = document.getElementById("Form1");
    const dialog = document.getElementById("Box");
    wireBox(program, dialog);
    const [decimal, minus] = numberFormat();
    program.startPage(form, dialog, decimal, minus, navigator.language);
    keepTabInside(form);
    keepFocusOnClicks(form);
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
  PolicyIterationModule(program);
  if (!started) {
    throw new Error("the program did not start while the page was read");
  }
})();
