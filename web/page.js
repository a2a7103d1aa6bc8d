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

  // The bytes in base64 in the element `id`, which the browser does not run.
  // The WebAssembly is kept so: Emscripten's SINGLE_FILE would put it in the
  // module's script as a string literal, which the script engine scans when
  // it compiles the script and again when it first calls the module: the
  // page would load later.
  function embeddedBytes(id) {
    const text = atob(document.getElementById(id).textContent.trim());
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) {
      bytes[i] = text.charCodeAt(i);
    }
    return bytes;
  }

  // The page is the browser's top document, not a frame of another page.
  function isTopDocument() {
    try {
      return window.top === window;
    } catch {
      return false;
    }
  }

  // The window's controls that take the focus, in its Tab order: the
  // window places them in that order.
  function tabOrder(form) {
    return Array.from(form.querySelectorAll("input, button")).filter(function (control) {
      return !control.disabled;
    });
  }

  // Tab and Shift+Tab go round the window's controls, as on the desktop,
  // instead of leaving the page at its first or last one.
  function keepTabInside(form) {
    form.addEventListener("keydown", function (event) {
      if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey) {
        return;
      }
      const order = tabOrder(form);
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

  // The window's font, made from its bytes at once, before the window is
  // built: from a data: URL in the style it would load after the first
  // frame, which would show the window without its texts.
  function addWindowFont() {
    const font = new FontFace("Window Sans", embeddedBytes("Font"));
    document.fonts.add(font);
    return font.loaded;
  }

  // Enter in a box, the action key of an on-screen keyboard, which has no
  // Tab, moves to the next box in the window's Tab order. (On a button,
  // Enter presses it, as the browser does.)
  function enterMovesOn(form) {
    form.addEventListener("keydown", function (event) {
      const box = event.target;
      if (
        event.key !== "Enter" ||
        event.isComposing ||
        event.altKey ||
        event.ctrlKey ||
        event.metaKey ||
        event.shiftKey ||
        !(box instanceof HTMLInputElement)
      ) {
        return;
      }
      event.preventDefault();
      const boxes = tabOrder(form).filter(function (control) {
        return control instanceof HTMLInputElement;
      });
      const next = boxes[(boxes.indexOf(box) + 1) % boxes.length];
      next.focus();
      next.select();
    });
  }

  // The part of the screen the user sees: the visual viewport, which a
  // pinch zooms into and an on-screen keyboard shrinks, in the layout
  // viewport's coordinates, as getBoundingClientRect gives a rectangle.
  function visiblePart() {
    const view = window.visualViewport;
    return {
      left: view.offsetLeft,
      top: view.offsetTop,
      width: view.width,
      height: view.height,
      scale: view.scale,
    };
  }

  function isInside(rect, part) {
    return (
      rect.left >= part.left &&
      rect.top >= part.top &&
      rect.right <= part.left + part.width &&
      rect.bottom <= part.top + part.height
    );
  }

  // The box with the focus stays in view when the visible part of the
  // screen shrinks, as when an on-screen keyboard opens over the page.
  function keepFocusInView(form) {
    window.visualViewport.addEventListener("resize", function () {
      const box = document.activeElement;
      if (
        box instanceof HTMLInputElement &&
        form.contains(box) &&
        !isInside(box.getBoundingClientRect(), visiblePart())
      ) {
        box.scrollIntoView({ block: "center", inline: "center" });
      }
    });
  }

  // Draws the window, and the picture of the board when it is shown, at
  // the scale that fits the room below the bar, centred, or at 100 %; the
  // bar's button switches between the two and names the one it switches
  // to. The picture stands beside the window, to its right, where that
  // draws both larger than one under the other, and under it where not; at
  // 100 %, beside it where the room is wide enough. The room is the root's
  // client area, which a phone's browser does not widen to a window too
  // wide for it, as it does its inner width; measured first before the
  // window is built, where it lays out nothing else. `apply` then scales
  // the built window, `scale` gives the scale in use, `showPicture` shows
  // or hides the picture, and `fitsBeside` says whether the room holds the
  // window and the picture side by side at 100 %.
  function scaleWindow(main, form, picture, bar, button) {
    const root = document.documentElement;
    // The room between the window and the picture, in the window's pixels.
    const gap = 16;
    let fit = true;
    let scale = 1;
    let room = [0, 0];
    function measure() {
      // At fit the page has no scroll bars to take room.
      root.dataset.scale = fit ? "fit" : "100";
      room = [root.clientWidth, root.clientHeight - bar.getBoundingClientRect().height];
    }
    function sizes() {
      const svg = picture.firstElementChild;
      return {
        window: [parseFloat(form.style.width), parseFloat(form.style.height)],
        picture: [parseFloat(svg.getAttribute("width")), parseFloat(svg.getAttribute("height"))],
      };
    }
    function fitting([width, height]) {
      return Math.min(room[0] / width, room[1] / height);
    }
    function apply() {
      const { window: w, picture: p } = sizes();
      const beside = [w[0] + gap + p[0], Math.max(w[1], p[1])];
      const under = [Math.max(w[0], p[0]), w[1] + gap + p[1]];
      let arrangement = "none";
      if (picture.hidden) {
        scale = fit ? fitting(w) : 1;
      } else if (fit) {
        arrangement = fitting(beside) >= fitting(under) ? "beside" : "under";
        scale = fitting(arrangement === "beside" ? beside : under);
      } else {
        arrangement = room[0] >= beside[0] ? "beside" : "under";
        scale = 1;
      }
      main.dataset.picture = arrangement;
      main.style.setProperty("--window-scale", String(scale));
      button.textContent = fit ? "100 %" : "fit";
    }
    function change() {
      measure();
      apply();
    }
    button.addEventListener("click", function () {
      fit = !fit;
      change();
    });
    window.addEventListener("resize", change);
    measure();
    return {
      apply,
      scale: function () {
        return scale;
      },
      showPicture: function (shown) {
        picture.hidden = !shown;
        change();
      },
      fitsBeside: function () {
        const { window: w, picture: p } = sizes();
        return room[0] >= w[0] + gap + p[0] && room[1] >= Math.max(w[1], p[1]);
      },
    };
  }

  // The picture of the board: shown by the bar's button, which says whether
  // it is, and at start where it fits beside the window at 100 %. Drawn
  // anew after every edit of a box; the program draws it after every
  // command. It is a view: a press on it takes no focus from the window.
  function wirePicture(program, form, picture, button, scaling) {
    function show(shown) {
      button.setAttribute("aria-pressed", String(shown));
      scaling.showPicture(shown);
      program.showPicture(shown);
    }
    button.addEventListener("click", function () {
      show(picture.hidden);
    });
    form.addEventListener("input", function () {
      program.boxEdited();
    });
    picture.addEventListener("pointerdown", function (event) {
      event.preventDefault();
    });
    show(scaling.fitsBeside());
  }

  // An element of the page's own (a box, a tip) at the same size on the
  // screen whatever the pinch zoom, `size` times its size at 100 %, and no
  // larger than the visible part of the screen less `margin` screen pixels
  // each side: its zoom, and the room it has in its own pixels.
  function sizeInView(element, size, margin) {
    const part = visiblePart();
    const zoom = size / part.scale;
    element.style.zoom = String(zoom);
    const inset = (2 * margin) / part.scale;
    return { part, zoom, room: [(part.width - inset) / zoom, (part.height - inset) / zoom] };
  }

  // Moves a fixed element to (left, top), in the layout viewport's
  // coordinates: its own zoom scales its position too.
  function moveTo(element, zoom, left, top) {
    element.style.left = `${left / zoom}px`;
    element.style.top = `${top / zoom}px`;
  }

  // An open box stays whole in the middle of the visible part of the
  // screen, at any scale of the window and any zoom: at its size at 100 %,
  // or at the window's when the window is drawn larger; its text scrolls
  // when the screen is too small for it. Placed before it opens, so that
  // the focus it gives OK finds OK in view and scrolls nothing.
  function keepBoxInView(dialog, windowScale) {
    function place() {
      const { part, zoom, room } = sizeInView(dialog, Math.max(1, windowScale()), 8);
      const style = dialog.style;
      style.margin = "0";
      style.minWidth = `${Math.min(220, room[0])}px`;
      style.maxWidth = `${Math.min(480, room[0])}px`;
      style.maxHeight = `${room[1]}px`;
      style.transform = "translate(-50%, -50%)";
      moveTo(dialog, zoom, part.left + part.width / 2, part.top + part.height / 2);
    }
    dialog.addEventListener("beforetoggle", function (event) {
      if (event.newState === "open") {
        place();
      }
    });
    for (const type of ["resize", "scroll"]) {
      window.visualViewport.addEventListener(type, function () {
        if (dialog.open) {
          place();
        }
      });
    }
  }

  // A long press on a box or a button shows its help, the tooltip a mouse
  // would show, in the page's tip, above the finger where there is room;
  // a tap anywhere else hides it. The control keeps its text, selection
  // and focus, and a button is not pressed. Android reports a long press
  // as a context menu; other systems do not, hence the page's own timer.
  function helpOnLongPress(form, tip, program) {
    const longPress = 500;
    let timer = 0;
    let touched = null;
    let start = null;
    let shownFor = null;
    function place() {
      const { part, zoom, room } = sizeInView(tip, 1, 6);
      tip.style.maxWidth = `${Math.min(320, room[0])}px`;
      tip.style.maxHeight = `${room[1]}px`;
      const gap = 6 / part.scale;
      const c = shownFor.getBoundingClientRect();
      const t = tip.getBoundingClientRect();
      const above = c.top - gap - t.height;
      const top =
        above >= part.top + gap ? above : Math.min(c.bottom + gap, part.top + part.height - gap - t.height);
      const left = Math.max(
        part.left + gap,
        Math.min(c.left, part.left + part.width - gap - t.width),
      );
      moveTo(tip, zoom, left, top);
    }
    function show(control) {
      if (control instanceof HTMLInputElement) {
        program.pointerOnBox(control.id);
      }
      tip.textContent = control.title;
      tip.hidden = false;
      shownFor = control;
      place();
    }
    function hide() {
      tip.hidden = true;
      shownFor = null;
    }
    function cancel() {
      clearTimeout(timer);
      start = null;
    }
    document.addEventListener(
      "pointerdown",
      function (event) {
        if (shownFor !== null && event.target !== tip) {
          hide();
        }
      },
      true,
    );
    form.addEventListener("pointerdown", function (event) {
      cancel();
      const control = event.target.closest("input, button");
      touched = event.pointerType === "touch" ? control : null;
      if (touched !== null) {
        start = [event.clientX, event.clientY];
        timer = setTimeout(show, longPress, touched);
      }
    });
    form.addEventListener("pointermove", function (event) {
      if (start !== null && Math.hypot(event.clientX - start[0], event.clientY - start[1]) > 10) {
        cancel();
      }
    });
    form.addEventListener("pointerup", cancel);
    form.addEventListener("pointercancel", cancel);
    form.addEventListener("contextmenu", function (event) {
      if (touched !== null && event.target.closest("input, button") === touched) {
        event.preventDefault();
        cancel();
        if (shownFor !== touched) {
          show(touched);
        }
      }
    });
    // The end of the press that showed the tip is no tap: no focus, no click.
    form.addEventListener("touchend", function (event) {
      if (shownFor !== null) {
        event.preventDefault();
      }
    });
    window.visualViewport.addEventListener("resize", function () {
      if (shownFor !== null) {
        place();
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
  function start(program, fontLoaded) {
    const form = document.getElementById("Form1");
    const dialog = document.getElementById("Box");
    wireBox(program, dialog);
    const [decimal, minus] = numberFormat();
    const topDocument = isTopDocument();
    const picture = document.getElementById("Picture");
    const scaling = scaleWindow(
      document.querySelector("main"),
      form,
      picture,
      document.getElementById("Bar"),
      document.getElementById("Scale"),
    );
    program.startPage(form, dialog, picture, decimal, minus, navigator.language, topDocument);
    scaling.apply();
    wirePicture(program, form, picture, document.getElementById("ShowPicture"), scaling);
    // Inside another page, Tab leaves the window at its ends to that page.
    if (topDocument) {
      keepTabInside(form);
    }
    keepFocusOnClicks(form);
    enterMovesOn(form);
    keepFocusInView(form);
    keepBoxInView(dialog, scaling.scale);
    helpOnLongPress(form, document.getElementById("Tip"), program);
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
    // The first frame with the window and its texts: its time since the
    // navigation began is the page's load time.
    fontLoaded.then(function () {
      requestAnimationFrame(function () {
        performance.mark("window-drawn");
        document.documentElement.dataset.ready = "true";
      });
    });
  }

  // The module compiles and starts the WebAssembly at once, within this
  // call: the window is built while the page is read, before its load
  // event, so that a picture of the page taken at load shows it.
  const fontLoaded = addWindowFont();
  let started = false;
  const program = {
    wasmBinary: embeddedBytes("Wasm"),
    onRuntimeInitialized: function () {
      start(program, fontLoaded);
      started = true;
    },
  };
  document.addEventListener("DOMContentLoaded", wireGuide);
  PolicyIterationModule(program);
  if (!started) {
    throw new Error("the program did not start while the page was read");
  }
})();
