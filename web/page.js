// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the page: loads the WebAssembly embedded in the file, builds the
// window and wires its buttons and its dialog to the program, all while the
// page is read. What to do is PageDecisions'; this script asks it and acts
// on the page.
import PageDecisions from "./page-decisions.js";

(function () {
  "use strict";

  const decide = PageDecisions;
  // The window's controls, which take the focus and have help; and what a
  // press may give the focus to.
  const controls = "input, button";
  const focusable = "input, button:enabled, label";

  // The sizes and the window's font list, each written once, as custom
  // properties of the page's style; read once, at start.
  function styleSizes() {
    const style = getComputedStyle(document.documentElement);
    const pixels = (name) => parseFloat(style.getPropertyValue(name));
    return Object.freeze({
      boxMinWidth: pixels("--box-min-width"),
      boxMaxWidth: pixels("--box-max-width"),
      boxMargin: pixels("--box-margin"),
      tipMaxWidth: pixels("--tip-max-width"),
      tipMargin: pixels("--tip-margin"),
      pictureGap: pixels("--picture-gap"),
      fitMargin: pixels("--fit-margin"),
      fontFamily: decide.firstFamily(style.getPropertyValue("--window-font")),
    });
  }

  // The browser's decimal separator, minus sign and language, as the
  // desktop takes its locale's.
  function pageLocale() {
    return decide.pageLocale(navigator.language, function (tag) {
      return new Intl.NumberFormat(tag).formatToParts(-1.5);
    });
  }

  // The bytes in base64 in the element `id`, which the browser does not run.
  // The WebAssembly is kept so: Emscripten's SINGLE_FILE would put it in the
  // module's script as a string literal, which the script engine scans when
  // it compiles the script and again when it first calls the module: the
  // page would load later.
  // The browser's own decoder, where it has one, takes a tenth of the time.
  function embeddedBytes(id) {
    const base64 = document.getElementById(id).textContent.trim();
    if (Uint8Array.fromBase64) {
      return Uint8Array.fromBase64(base64);
    }
    const text = atob(base64);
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

  // The window's font, made from its bytes at once, before the window is
  // built: from a data: URL in the style it would load after the first
  // frame, which would show the window without its texts.
  function addWindowFont(family) {
    const font = new FontFace(family, embeddedBytes("Font"));
    document.fonts.add(font);
    return font.loaded;
  }

  // The window's controls that take the focus, in its Tab order: the
  // window places them in that order.
  function tabOrder(form) {
    return Array.from(form.querySelectorAll(controls)).filter(function (control) {
      return !control.disabled;
    });
  }

  // The box or button an event's target is, or is in; null for none.
  function controlOf(target) {
    return target instanceof Element ? target.closest(controls) : null;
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

  // An element's rectangle in the viewport's pixels, where the window's
  // CSS zoom draws it, as visiblePart's: WebKit gives a zoomed element's in
  // its own pixels, divided by its zoom, which a probe at zoom 2 tells.
  // (Of the tip, fixed in the view, only its size is read.)
  let rectsZoomed = null;
  function viewRect(element) {
    if (rectsZoomed === null) {
      const probe = document.createElement("div");
      probe.style.cssText = "position: absolute; width: 10px; height: 1px; zoom: 2; visibility: hidden";
      document.body.append(probe);
      rectsZoomed = probe.getBoundingClientRect().width > 15;
      probe.remove();
    }
    const rect = element.getBoundingClientRect();
    if (rectsZoomed) {
      return rect;
    }
    let zoom = 1;
    for (let e = element; e !== null; e = e.parentElement) {
      zoom *= parseFloat(getComputedStyle(e).zoom) || 1;
    }
    return decide.scaledRect(rect, zoom, [window.scrollX, window.scrollY]);
  }

  // Moves a fixed element to its style position and zoom.
  function moveTo(element, { zoom, left, top }) {
    element.style.zoom = String(zoom);
    element.style.left = `${left}px`;
    element.style.top = `${top}px`;
  }

  // The window, and the picture when it is shown, at the scale that fits
  // the room below the bar, centred, or at 100 %: the bar's button
  // switches between the two and names the one it switches to. The room
  // is the root's client area, which a phone's browser does not widen to a
  // window too wide for it, as it does its inner width; measured first
  // before the window is built, where it lays out nothing else. At fit
  // the room is the one at the zoom the page was opened at, `margin`
  // inside the viewport's edges: the browser's zoom enlarges the window.
  function windowScaling(parts, gap, margin) {
    const { main, form, picture, bar, scaleButton } = parts;
    const root = document.documentElement;
    const ratioAtOpen = window.devicePixelRatio;
    let fit = true;
    let scale = 1;
    let room = [0, 0];
    let fitted = { room, scrolls: false };
    // The bar's height at the zoom the page was opened at: zoomed in, the
    // bar takes more rows of a narrower viewport, which the fit ignores.
    let barAtOpen = 0;
    function measure() {
      // At fit the page has no scroll bars to take room.
      root.dataset.scale = fit ? "fit" : "100";
      delete root.dataset.scrolls;
      const barHeight = bar.getBoundingClientRect().height;
      const zoom = decide.zoomFactor(window.devicePixelRatio, ratioAtOpen);
      if (zoom === 1) {
        barAtOpen = barHeight;
      }
      room = [root.clientWidth, root.clientHeight - barHeight];
      fitted = decide.fitRoom({ viewport: [root.clientWidth, root.clientHeight], bar: barAtOpen, margin, zoom });
    }
    function sizes() {
      const svg = picture.firstElementChild;
      return {
        room,
        gap,
        window: [parseFloat(form.style.width), parseFloat(form.style.height)],
        picture: [parseFloat(svg.getAttribute("width")), parseFloat(svg.getAttribute("height"))],
      };
    }
    function apply() {
      const given = sizes();
      const chosen = decide.layout({ ...given, room: fit ? fitted.room : given.room, fit, shown: !picture.hidden });
      scale = chosen.scale;
      // Zoomed in at fit, the page scrolls to what lies beyond the viewport.
      root.toggleAttribute("data-scrolls", fit && fitted.scrolls);
      main.dataset.picture = chosen.arrangement;
      main.style.setProperty("--window-scale", String(scale));
      const column = decide.columnHeight({ ...given, room: fit ? fitted.room : given.room, scale });
      main.style.setProperty("--picture-column-height", `${column}px`);
      scaleButton.textContent = scaleButton.dataset[decide.scaleLabel(fit)];
      // Pressed: the window fits the screen.
      scaleButton.setAttribute("aria-pressed", String(fit));
    }
    function change() {
      measure();
      apply();
    }
    return {
      measure,
      apply,
      change,
      toggle: function () {
        fit = !fit;
        change();
      },
      scale: function () {
        return scale;
      },
      fitsBeside: function () {
        return decide.fitsBeside(sizes());
      },
    };
  }

  // The picture of the board, shown or hidden: its `hidden` is the one
  // record of it, which the bar's button's state and the program's drawing
  // follow. The program draws it after every command while it is shown.
  function pictureSwitch(program, picture, button, scaling) {
    function show(shown) {
      picture.hidden = !shown;
      button.setAttribute("aria-pressed", String(!picture.hidden));
      scaling.change();
      program.showPicture(!picture.hidden);
    }
    return {
      show,
      toggle: function () {
        show(picture.hidden);
      },
    };
  }

  // The cells' numbers in the picture, shown or not: the picture's
  // `data-numbers` is the one record of it, which the bar's button's state
  // follows. They show in the picture alone: pressing the button while the
  // picture is hidden shows it with them, and hiding the picture turns them
  // off, so that a pressed button always means numbers in view. Only the
  // attribute changes: the program draws every number with its cell.
  function numbersSwitch(picture, button, pictures) {
    function show(shown) {
      picture.toggleAttribute("data-numbers", shown);
      button.setAttribute("aria-pressed", String(shown));
    }
    return {
      toggle: function () {
        const shown = !picture.hasAttribute("data-numbers");
        if (shown && picture.hidden) {
          pictures.show(true);
        }
        show(shown);
      },
      // After the picture was shown or hidden.
      follow: function () {
        if (picture.hidden) {
          show(false);
        }
      },
    };
  }

  // The panel of a cell's sums beside the picture. The program computes
  // the sums of the panel's cell from the window's texts as they are, at
  // once and after every draw of the picture, only while it is shown, and
  // gives them to `write`, which sets them as text. The pointer and the
  // keyboard choose the cell (sumsStep); a press on the picture or the
  // panel leaves the focus where it was (pressKeepsFocus). The picture is
  // one Tab stop, whose current cell the arrow keys move: it names that
  // cell as its active descendant, ringed, and the panel's hidden summary
  // tells the new value and the winner. The panel's own text scrolls.
  function sumsPanel(program, { main, form, picture }) {
    const facts = program.pictureFacts();
    const svg = picture.querySelector("svg");
    const panel = document.getElementById("Sums");
    const part = (name) => panel.querySelector(name);
    const [heading, hint, sweep, scores, summary] = ["h2", ".hint", ".sweep", ".scores", ".summary"].map(part);
    const cells = facts.cellIds.map((id) => document.getElementById(id));
    const cellOf = new Map(cells.map((group, i) => [group, i]));
    main.style.setProperty("--window-width", form.style.width);
    main.style.setProperty("--window-height", form.style.height);
    picture.append(panel);
    panel.setAttribute("aria-label", facts.sumsName);
    heading.textContent = facts.sumsName;
    hint.textContent = facts.sumsHint;
    svg.setAttribute("tabindex", "0");
    // The ring: a light line under the focus's, seen on every fill; two
    // squares after the picture's groups.
    const square = cells[0].querySelector("rect");
    const ring = ["under", "over"].map(function (line) {
      const rect = document.createElementNS(svg.namespaceURI, "rect");
      rect.setAttribute("class", `ring ${line}`);
      rect.setAttribute("width", square.getAttribute("width"));
      rect.setAttribute("height", square.getAttribute("height"));
      svg.append(rect);
      return rect;
    });
    let state = decide.noSums;
    let telling = false;
    // Whether sums a command or an edit renewed wait to be computed.
    let waiting = false;
    // A text written again as it was would lay the panel out again.
    const setText = (element, text) => {
      if (element.textContent !== text) {
        element.textContent = text;
      }
    };
    // The program's sums of the panel's cell, shown at once.
    function write(cell, description, sweepText, scoresText) {
      setText(heading, description);
      hint.hidden = true;
      setText(sweep, sweepText);
      setText(scores, scoresText);
      if (telling) {
        summary.textContent = decide.sumsSummary(sweepText, scoresText);
      }
    }
    // After a command or an edit the program asks for the sums anew: they
    // are computed once the frame that shows the window's new texts is
    // drawn, so that the window's answer to a click waits for no panel.
    function renew() {
      if (waiting) {
        return;
      }
      waiting = true;
      requestAnimationFrame(() =>
        setTimeout(function () {
          waiting = false;
          program.showSums(decide.sumsCell(state) ?? -1, write, renew);
        }),
      );
    }
    function step(event, tell = false) {
      const before = decide.sumsCell(state);
      state = decide.sumsStep(state, event);
      const cell = decide.sumsCell(state);
      if (cell === before && !tell) {
        return;
      }
      for (const rect of ring) {
        rect.setAttribute("transform", cells[cell].getAttribute("transform"));
      }
      svg.setAttribute("aria-activedescendant", facts.cellIds[cell]);
      telling = tell;
      program.showSums(cell, write, renew);
      telling = false;
    }
    function pointed(type) {
      return function (event) {
        const cell = event.target instanceof Element ? cellOf.get(event.target.closest("g")) : undefined;
        if (cell !== undefined) {
          step({ type, cell });
        }
      };
    }
    // A mouse's press on the picture or the panel, both focusable, gives
    // neither the focus, whatever an engine makes of the cancelled
    // pointerdown before it.
    picture.addEventListener("mousedown", function (event) {
      event.preventDefault();
    });
    svg.addEventListener("pointerover", pointed("over"));
    svg.addEventListener("pointerdown", pointed("press"));
    svg.addEventListener("focus", function () {
      step({ type: "key", cell: decide.sumsCell(state) ?? 0 }, true);
    });
    svg.addEventListener("keydown", function (event) {
      const key = {
        key: decide.keyName(event.key, event.code),
        ctrl: event.ctrlKey,
        alt: event.altKey,
        meta: event.metaKey,
      };
      const cell = decide.cellAfterKey(key, decide.sumsCell(state) ?? 0, facts.gridSide);
      if (cell !== null) {
        event.preventDefault();
        step({ type: "key", cell }, true);
      }
    });
  }

  // An open box stays whole in the middle of the visible part of the
  // screen, at any scale of the window and any zoom; its text scrolls when
  // the screen is too small for it. Placed before it opens, so that the
  // focus it gives OK finds OK in view and scrolls nothing.
  function placeBox(dialog, windowScale, sizes) {
    const place = decide.boxPlace(visiblePart(), {
      windowScale,
      margin: sizes.boxMargin,
      minWidth: sizes.boxMinWidth,
      maxWidth: sizes.boxMaxWidth,
    });
    const style = dialog.style;
    style.margin = "0";
    style.minWidth = `${place.minWidth}px`;
    style.maxWidth = `${place.maxWidth}px`;
    style.maxHeight = `${place.maxHeight}px`;
    style.transform = "translate(-50%, -50%)";
    moveTo(dialog, place);
  }

  // The tip beside `control`, above it where there is room, sized first
  // and then placed by the size it takes.
  function placeTip(tip, control, sizes) {
    const view = visiblePart();
    const size = decide.tipSize(view, { margin: sizes.tipMargin, maxWidth: sizes.tipMaxWidth });
    tip.style.zoom = String(size.zoom);
    tip.style.maxWidth = `${size.maxWidth}px`;
    tip.style.maxHeight = `${size.maxHeight}px`;
    const place = decide.tipPlace(
      view,
      size.zoom,
      viewRect(control),
      viewRect(tip),
      sizes.tipMargin,
    );
    moveTo(tip, { zoom: size.zoom, ...place });
  }

  // The help a mouse would show as the control's tooltip, in the page's
  // tip: a box's tooltip renewed first, as the pointer's coming onto it
  // renews it.
  function showTip(program, tip, control, sizes) {
    if (control instanceof HTMLInputElement) {
      program.pointerOnBox(control.id);
    }
    tip.textContent = control.title;
    tip.hidden = false;
    placeTip(tip, control, sizes);
  }

  // A long press on a box or a button shows its help; a tap anywhere else
  // hides it. The control keeps its text, selection and focus, and a
  // button is not pressed. Android reports a long press as a context menu;
  // other systems do not, hence the page's own timer. `step` gives the
  // machine an event and does what it says; it returns whether to prevent
  // the event's default.
  function longPress(program, tip, sizes) {
    let state = decide.idlePress;
    let timer = 0;
    function step(event) {
      const next = decide.pressStep(state, event);
      state = next.state;
      if (next.timer !== null) {
        clearTimeout(timer);
      }
      if (next.timer === "start") {
        timer = setTimeout(step, decide.pressTime, { type: "timeout" });
      }
      if (next.hide) {
        tip.hidden = true;
      }
      if (next.show !== null) {
        showTip(program, tip, next.show, sizes);
      }
      return next.preventDefault;
    }
    return {
      step,
      shown: function () {
        return state.shown;
      },
    };
  }

  // The focused box stays in view when the visible part of the screen
  // shrinks, as when an on-screen keyboard opens over the page.
  function keepFocusInView(form) {
    const box = document.activeElement;
    if (
      box instanceof HTMLInputElement &&
      form.contains(box) &&
      !decide.isInside(viewRect(box), visiblePart())
    ) {
      box.scrollIntoView({ block: "center", inline: "center" });
    }
  }

  // OK, Enter, Space and Escape close the box, and what follows it runs at
  // once, within the same event: a click or a key queued behind it finds the
  // window as that step leaves it. Closed by a script, the box's step runs
  // at its close event; taken out of the document, as soon as the page
  // hears of it. The program takes no click until then and runs each step
  // once: `owed` counts the close events of the boxes the page closed and
  // handled itself, which come a task later and are passed over.
  function messageBox(program, dialog) {
    const ok = dialog.querySelector(".ok");
    let closed = 0;
    let owed = 0;
    function afterBox() {
      program.boxClosed();
      // Tells a test that what follows the box has run.
      document.documentElement.dataset.closed = String(++closed);
    }
    return {
      ok,
      closeEvent: function () {
        if (owed > 0) {
          --owed;
        } else if (!dialog.open) {
          afterBox();
        }
      },
      close: function () {
        if (dialog.open) {
          dialog.close();
          ++owed;
        }
        afterBox();
      },
    };
  }

  // Does what a key's action says, in the window or its open box.
  function keyActs(form, box, target) {
    return {
      "close-box": box.close,
      "focus-ok": function () {
        box.ok.focus();
      },
      "next-box": function () {
        const boxes = tabOrder(form).filter(function (control) {
          return control instanceof HTMLInputElement;
        });
        const next = boxes[(boxes.indexOf(target) + 1) % boxes.length];
        next.focus();
        next.select();
      },
    };
  }

  // What a key is and where it went, as keyAction reads it.
  function keyFacts(event, form, dialog) {
    return {
      key: decide.keyName(event.key, event.code),
      shift: event.shiftKey,
      alt: event.altKey,
      ctrl: event.ctrlKey,
      meta: event.metaKey,
      composing: event.isComposing,
      boxOpen: dialog.open,
      inForm: form.contains(event.target),
      onBox: event.target instanceof HTMLInputElement,
    };
  }

  // What a press is and where it went, as pressStep and pressKeepsFocus
  // read it.
  function pressFacts(event, form, picture, tip) {
    const target = event.target;
    const inForm = form.contains(target);
    return {
      type: "pointerdown",
      onTip: target === tip,
      inForm,
      inPicture: picture.contains(target),
      focusable: inForm && target instanceof Element && target.closest(focusable) !== null,
      touch: event.pointerType === "touch",
      control: inForm ? controlOf(target) : null,
      x: event.clientX,
      y: event.clientY,
    };
  }

  // The wiring: one listener per event and target, each asking the
  // decisions and acting; every default the page prevents is prevented in
  // the listener of its event, here.

  // The bar's Scale and Picture, and the room's changes of size.
  function wireBar(parts, pictures) {
    parts.scaleButton.addEventListener("click", parts.scaling.toggle);
    parts.pictureButton.addEventListener("click", pictures.toggle);
    parts.numbersButton.addEventListener("click", parts.numbers.toggle);
    parts.pictureButton.addEventListener("click", parts.numbers.follow);
    window.addEventListener("resize", parts.scaling.change);
    watchPixelRatio(parts.scaling.change);
  }

  // The browser's zoom changes devicePixelRatio, which a resize may not
  // tell: a query of the ratio of now reports its change, once.
  function watchPixelRatio(changed) {
    const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
    query.addEventListener(
      "change",
      function () {
        changed();
        watchPixelRatio(changed);
      },
      { once: true },
    );
  }

  // The window's buttons and boxes, to the program.
  function wireWindow(program, form) {
    // The picture is drawn anew after every edit of a box.
    form.addEventListener("input", function () {
      program.boxEdited();
    });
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
  }

  // Presses: the long press's events, and the focus a press leaves.
  function wirePresses(parts, press) {
    const { form, picture, tip } = parts;
    // Captured, so that the tip is hidden before anything the press does.
    // A disabled button gets no mousedown, whose default moves the focus to
    // the body; the pointerdown before it, cancelled, keeps it from coming.
    document.addEventListener(
      "pointerdown",
      function (event) {
        const facts = pressFacts(event, form, picture, tip);
        press.step(facts);
        if (decide.pressKeepsFocus(facts)) {
          event.preventDefault();
        }
      },
      true,
    );
    form.addEventListener("pointermove", function (event) {
      press.step({ type: "pointermove", x: event.clientX, y: event.clientY });
    });
    form.addEventListener("pointerup", function () {
      press.step({ type: "pointerup" });
    });
    form.addEventListener("pointercancel", function () {
      press.step({ type: "pointercancel" });
    });
    form.addEventListener("contextmenu", function (event) {
      if (press.step({ type: "contextmenu", control: controlOf(event.target) })) {
        event.preventDefault();
      }
    });
    form.addEventListener("touchend", function (event) {
      if (press.step({ type: "touchend" })) {
        event.preventDefault();
      }
    });
  }

  // The keys, in the window and in its open box.
  function wireKeys(parts, box) {
    const { form, dialog } = parts;
    document.addEventListener("keydown", function (event) {
      const { action, preventDefault } = decide.keyAction(keyFacts(event, form, dialog));
      if (preventDefault) {
        event.preventDefault();
      }
      if (action !== null) {
        keyActs(form, box, event.target)[action]();
      }
    });
  }

  // The message box: closed by OK, by a script or by its removal, placed
  // as it opens, the focus kept on OK.
  function wireBox(parts, box, sizes) {
    const { dialog, scaling } = parts;
    box.ok.addEventListener("click", box.close);
    // A close event comes a task later: by then the step may have opened
    // the next box, which is not the one that closed.
    dialog.addEventListener("close", box.closeEvent);
    dialog.addEventListener("beforetoggle", function (event) {
      if (event.newState === "open") {
        placeBox(dialog, scaling.scale(), sizes);
      }
    });
    // A click on the box or its backdrop leaves the focus on OK.
    dialog.addEventListener("mousedown", function (event) {
      if (event.target !== box.ok) {
        event.preventDefault();
      }
    });
    new MutationObserver(function () {
      if (dialog.open && !dialog.isConnected) {
        box.close();
      }
    }).observe(document.documentElement, { childList: true, subtree: true });
  }

  // The visible part of the screen, moved or resized: the focused box, an
  // open box and the tip kept in it.
  function wireView(parts, press, sizes) {
    const { form, dialog, tip, scaling } = parts;
    // WebKit tells of a resize at the start too, the view no smaller.
    let seen = [window.visualViewport.width, window.visualViewport.height];
    window.visualViewport.addEventListener("resize", function () {
      const now = [window.visualViewport.width, window.visualViewport.height];
      if (now[0] < seen[0] || now[1] < seen[1]) {
        keepFocusInView(form);
      }
      seen = now;
      if (dialog.open) {
        placeBox(dialog, scaling.scale(), sizes);
      }
      if (press.shown() !== null) {
        placeTip(tip, press.shown(), sizes);
      }
    });
    window.visualViewport.addEventListener("scroll", function () {
      if (dialog.open) {
        placeBox(dialog, scaling.scale(), sizes);
      }
    });
  }

  // The start's focus on the first box, and the page at its origin, given
  // back once the browser has gone to the address's fragment, which it does
  // before the load event.
  function wireStart(form, topDocument) {
    window.addEventListener("load", function () {
      const focused = document.activeElement;
      const restored = decide.startRestored({
        topDocument,
        fragment: decide.fragmentId(location.hash),
        focused: focused === null || focused === document.body ? null : focused.id,
      });
      if (restored) {
        window.scrollTo(0, 0);
        const first = tabOrder(form)[0];
        first.focus({ preventScroll: true });
        first.select();
      }
    });
  }

  // Wires the built window to the program; the picture shown at start
  // where it fits beside the window at 100 %.
  function wire(program, parts, sizes, topDocument) {
    const pictures = pictureSwitch(program, parts.picture, parts.pictureButton, parts.scaling);
    parts.numbers = numbersSwitch(parts.picture, parts.numbersButton, pictures);
    const box = messageBox(program, parts.dialog);
    const press = longPress(program, parts.tip, sizes);
    wireBar(parts, pictures);
    wireWindow(program, parts.form);
    wirePresses(parts, press);
    wireKeys(parts, box);
    wireBox(parts, box, sizes);
    wireView(parts, press, sizes);
    wireStart(parts.form, topDocument);
    sumsPanel(program, parts);
    pictures.show(parts.scaling.fitsBeside());
  }

  // The first frame with the window and its texts: its time since the
  // navigation began is the page's load time.
  function markDrawn(fontLoaded) {
    fontLoaded.then(function () {
      requestAnimationFrame(function () {
        performance.mark("window-drawn");
        document.documentElement.dataset.ready = "true";
      });
    });
  }

  // Builds the window and wires it to the started program.
  function start(program, sizes, fontLoaded) {
    const parts = {
      main: document.querySelector("main"),
      form: document.getElementById("Form1"),
      dialog: document.getElementById("Box"),
      picture: document.getElementById("Picture"),
      tip: document.getElementById("Tip"),
      bar: document.getElementById("Bar"),
      scaleButton: document.getElementById("Scale"),
      pictureButton: document.getElementById("ShowPicture"),
      numbersButton: document.getElementById("ShowNumbers"),
    };
    const { decimal, minus, language } = pageLocale();
    const topDocument = isTopDocument();
    parts.scaling = windowScaling(parts, sizes.pictureGap, sizes.fitMargin);
    parts.scaling.measure();
    const { form, dialog, picture } = parts;
    program.startPage(form, dialog, picture, decimal, minus, language, topDocument);
    parts.scaling.apply();
    wire(program, parts, sizes, topDocument);
    markDrawn(fontLoaded);
  }

  // The module compiles and starts the WebAssembly at once, within this
  // call: the window is built while the page is read, before its load
  // event, so that a picture of the page taken at load shows it.
  const sizes = styleSizes();
  const fontLoaded = addWindowFont(sizes.fontFamily);
  let started = false;
  const program = {
    wasmBinary: embeddedBytes("Wasm"),
    onRuntimeInitialized: function () {
      start(program, sizes, fontLoaded);
      started = true;
    },
  };
  PolicyIterationModule(program);
  if (!started) {
    throw new Error("the program did not start while the page was read");
  }
})();
