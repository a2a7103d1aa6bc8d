// Starts the page: loads the WebAssembly embedded in the file, builds the
// window and wires its buttons and its dialog to the program.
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

  function embeddedWasm() {
    const text = atob(document.getElementById("Wasm").textContent.trim());
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) {
      bytes[i] = text.charCodeAt(i);
    }
    return bytes;
  }

  PolicyIterationModule({ wasmBinary: embeddedWasm() }).then(function (program) {
    const form = document.getElementById("Form1");
    const dialog = document.getElementById("Box");
    dialog.querySelector(".ok").addEventListener("click", function () {
      dialog.close();
    });
    dialog.addEventListener("close", function () {
      program.boxClosed();
    });
    const [decimal, minus] = numberFormat();
    program.startPage(form, dialog, decimal, minus);
    for (const button of form.querySelectorAll("button")) {
      button.addEventListener("click", function () {
        program.click(button.id);
      });
    }
    requestAnimationFrame(function () {
      document.documentElement.dataset.ready = "true";
    });
  });
})();
