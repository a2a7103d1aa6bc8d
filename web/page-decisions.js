// SPDX-License-Identifier: GPL-3.0-or-later
// What the page decides, apart from what it does: pure functions of numbers,
// names and opaque controls, with no DOM, which web/page.js asks and acts on.
//
// A module that page.js, page-guide.js and the tests import. The page
// inlines them as classic scripts, this one first, at the start of its
// body, since the guide is wired before the bar is read and the window is
// built while the page is read: web/assemble-page.py drops the import and
// the export, and PageDecisions, one frozen object, is a global of the page.
const PageDecisions = (function () {
  "use strict";

  // The least scale at fit: a room shorter than the bar, or none, would give
  // none or a negative one, which draws nothing. At a quarter the window's
  // lines and texts are still drawn, each the size a pinch zoom brings back
  // to reading, and the bar's 100 % shows it whole.
  const leastScale = 0.25;

  // The scale at which [width, height] fills `room` in both directions.
  function fitting(room, [width, height]) {
    return Math.min(room[0] / width, room[1] / height);
  }

  // The browser's zoom against the zoom the page was opened at: zooming
  // raises devicePixelRatio and shrinks the viewport by its factor. A phone's
  // high ratio from the start is its zoom 1. 1 where either ratio is unknown.
  function zoomFactor(ratio, ratioAtOpen) {
    return ratio > 0 && ratioAtOpen > 0 ? ratio / ratioAtOpen : 1;
  }

  // The room the window fits at fit: the viewport [width, height] as it was
  // at the zoom the page was opened at (times `zoom`), less the bar and
  // `margin` on every side. The window is drawn at the scale for that room
  // in the page's pixels of now, so zooming in enlarges it by the zoom's
  // factor and zooming out shrinks it; `scrolls` where it then overflows
  // the viewport.
  function fitRoom({ viewport: [width, height], bar, margin, zoom }) {
    return {
      room: [width * zoom - 2 * margin, height * zoom - bar - 2 * margin],
      scrolls: zoom > 1,
    };
  }

  // The window, and the picture of the board when it is shown, at the scale
  // that fits the room (`fit`) or at 100 %, `gap` window pixels apart. The
  // picture stands beside the window where that draws both larger than one
  // under the other; at 100 %, beside it where the room is wide enough.
  // At fit, never below leastScale. Sizes are [width, height]; gives the
  // scale and the arrangement,
  // "beside", "under" or "none" for no picture.
  function layout({ room, window: w, picture: p, gap, fit, shown }) {
    if (!shown) {
      return { arrangement: "none", scale: fit ? Math.max(leastScale, fitting(room, w)) : 1 };
    }
    const beside = [w[0] + gap + p[0], Math.max(w[1], p[1])];
    const under = [Math.max(w[0], p[0]), w[1] + gap + p[1]];
    if (fit) {
      const besideScale = fitting(room, beside);
      const underScale = fitting(room, under);
      return besideScale >= underScale
        ? { arrangement: "beside", scale: Math.max(leastScale, besideScale) }
        : { arrangement: "under", scale: Math.max(leastScale, underScale) };
    }
    return { arrangement: room[0] >= beside[0] ? "beside" : "under", scale: 1 };
  }

  // The height of the picture's column beside the window, in window pixels
  // at `scale`: the room's whole height where it is taller than the window
  // and the picture, so that the panel of sums under the picture takes the
  // room the window leaves below itself; never less than the two.
  function columnHeight({ room, window: w, picture: p, scale }) {
    return Math.max(w[1], p[1], room[1] / scale);
  }

  // The room holds the window and the picture side by side at 100 %.
  function fitsBeside({ room, window: w, picture: p, gap }) {
    return room[0] >= w[0] + gap + p[0] && room[1] >= Math.max(w[1], p[1]);
  }

  // The Scale button names the scale it switches to: its attribute
  // data-to-actual at fit, data-to-fit at 100 %.
  function scaleLabel(fit) {
    return fit ? "toActual" : "toFit";
  }

  // A press on what takes no focus in the window (a disabled button, a
  // frame) leaves the focus where it was, as on the desktop; a press on the
  // picture, a view, takes none from the window either. `where`: inForm,
  // focusable (a box, an enabled button, a label), inPicture.
  function pressKeepsFocus({ inForm, focusable, inPicture }) {
    return inPicture || (inForm && !focusable);
  }

  // Rectangle `rect` (left, top, right, bottom) lies in the visible part
  // `view` (left, top, width, height, scale: the visual viewport).
  function isInside(rect, view) {
    return (
      rect.left >= view.left &&
      rect.top >= view.top &&
      rect.right <= view.left + view.width &&
      rect.bottom <= view.top + view.height
    );
  }

  // An element of the page's own (a box, a tip) at the same size on the
  // screen whatever the pinch zoom, `size` times its size at 100 %, and no
  // larger than the visible part less `margin` screen pixels each side: its
  // zoom, and the room it has in its own pixels.
  function sizeInView(view, size, margin) {
    const zoom = size / view.scale;
    const inset = (2 * margin) / view.scale;
    return { zoom, room: [(view.width - inset) / zoom, (view.height - inset) / zoom] };
  }

  // A fixed element's style position for (left, top) in the layout
  // viewport's coordinates: its own zoom scales its position too.
  function zoomed(zoom, left, top) {
    return { left: left / zoom, top: top / zoom };
  }

  // An open box whole in the middle of the visible part: at its size at
  // 100 %, or at the window's scale when the window is drawn larger, within
  // `margin` of the edges, between `minWidth` and `maxWidth` wide where the
  // room allows. Gives its zoom, its style position (its centre) and its
  // style sizes, in its own pixels.
  function boxPlace(view, { windowScale, margin, minWidth, maxWidth }) {
    const { zoom, room } = sizeInView(view, Math.max(1, windowScale), margin);
    return {
      zoom,
      ...zoomed(zoom, view.left + view.width / 2, view.top + view.height / 2),
      minWidth: Math.min(minWidth, room[0]),
      maxWidth: Math.min(maxWidth, room[0]),
      maxHeight: room[1],
    };
  }

  // WebKit's rectangle of an element under `zoom`, in the document's
  // pixels divided by the zoom less the page's scroll [x, y], in the
  // viewport's pixels.
  function scaledRect(rect, zoom, [x, y]) {
    return {
      left: (rect.left + x) * zoom - x,
      top: (rect.top + y) * zoom - y,
      right: (rect.right + x) * zoom - x,
      bottom: (rect.bottom + y) * zoom - y,
      width: rect.width * zoom,
      height: rect.height * zoom,
    };
  }

  // The tip's zoom and its largest size in its own pixels, at most
  // `maxWidth` wide, `margin` screen pixels inside the visible part.
  function tipSize(view, { margin, maxWidth }) {
    const { zoom, room } = sizeInView(view, 1, margin);
    return { zoom, maxWidth: Math.min(maxWidth, room[0]), maxHeight: room[1] };
  }

  // Where the tip of size `tip` (width, height) goes for the control at
  // `control` (left, top, bottom), `margin` screen pixels away: above the
  // control where there is room, else below it, and kept in the visible
  // part; aligned with the control's left. Gives its style position.
  function tipPlace(view, zoom, control, tip, margin) {
    const gap = margin / view.scale;
    const above = control.top - gap - tip.height;
    const top =
      above >= view.top + gap
        ? above
        : Math.min(control.bottom + gap, view.top + view.height - gap - tip.height);
    const left = Math.max(
      view.left + gap,
      Math.min(control.left, view.left + view.width - gap - tip.width),
    );
    return zoomed(zoom, left, top);
  }

  // A press held this long, in milliseconds, without moving more than
  // `pressSlop` pixels, shows the control's help.
  const pressTime = 500;
  const pressSlop = 10;

  // The long press, as a machine of states: `pending` while a touch on a
  // control waits for its time, from `start`; `touched` the control the last
  // press on the window touched (a context menu on it shows its help, as
  // Android reports a long press); `shown` the control whose help the tip
  // shows. Controls are whatever the caller names them by. Its moves:
  //   a touch on a control          -> pending, the timer started
  //   any other press on the window -> not pending, nothing touched
  //   moved > pressSlop, up, cancel -> not pending
  //   the timer's time              -> the touched control's help shown
  //   a context menu on the touched control -> its help shown, no menu
  //   a press anywhere but the tip  -> the help hidden
  //   a touch's end, a help shown   -> no tap: no focus, no click
  const idlePress = Object.freeze({ pending: false, start: null, touched: null, shown: null });

  // The next state after `event`, and what to do: `timer` "start" or
  // "stop", `show` the control whose help to show, `hide` the tip,
  // `preventDefault` the event's. Events: "pointerdown" anywhere
  // (onTip, inForm, touch, control, x, y: a control is null where the press
  // found none), "pointermove" (x, y), "pointerup", "pointercancel",
  // "timeout", "contextmenu" (control), "touchend".
  function pressStep(state, event) {
    const done = { timer: null, show: null, hide: false, preventDefault: false };
    const stopped = { ...state, pending: false, start: null };
    switch (event.type) {
      case "pointerdown": {
        const hide = state.shown !== null && !event.onTip;
        const next = hide ? { ...state, shown: null } : state;
        if (!event.inForm) {
          return { state: next, ...done, hide };
        }
        const touched = event.touch ? event.control : null;
        if (touched === null) {
          return { state: { ...next, pending: false, start: null, touched }, ...done, timer: "stop", hide };
        }
        return {
          state: { ...next, pending: true, start: [event.x, event.y], touched },
          ...done,
          timer: "start",
          hide,
        };
      }
      case "pointermove":
        if (state.pending && Math.hypot(event.x - state.start[0], event.y - state.start[1]) > pressSlop) {
          return { state: stopped, ...done, timer: "stop" };
        }
        return { state, ...done };
      case "pointerup":
      case "pointercancel":
        return { state: stopped, ...done, timer: "stop" };
      case "timeout":
        return { state: { ...stopped, shown: state.touched }, ...done, show: state.touched };
      case "contextmenu":
        if (state.touched !== null && event.control === state.touched) {
          const show = state.shown !== state.touched ? state.touched : null;
          return {
            state: { ...stopped, shown: state.touched },
            ...done,
            timer: "stop",
            show,
            preventDefault: true,
          };
        }
        return { state, ...done };
      case "touchend":
        return { state, ...done, preventDefault: state.shown !== null };
      default:
        return { state, ...done };
    }
  }

  // A key's name from its event's key and code: WebKitGTK names Shift+Tab
  // (GTK's Left Tab) "Unidentified", its code still "Tab".
  function keyName(key, code) {
    return key === "Unidentified" && code === "Tab" ? "Tab" : key;
  }

  // What a key does, from what it is (key, shift, alt, ctrl, meta,
  // composing) and where: `boxOpen` a message box is open; `inForm` the key
  // went to the window, `onBox` to one of its text boxes. Gives the action,
  // "close-box", "focus-ok", "next-box" or null, and whether the key's
  // default is prevented. Tab is the browser's: at the top level, as inside
  // another page, it goes from the bar through the window and on to the
  // browser, as on every web page.
  function keyAction(key) {
    const act = (action) => ({ action, preventDefault: action !== null });
    const plain = !key.alt && !key.ctrl && !key.meta;
    if (key.boxOpen) {
      // The box keeps the focus on OK, as the desktop's does.
      if (key.key === "Escape") {
        return act("close-box");
      }
      return act(key.key === "Tab" ? "focus-ok" : null);
    }
    if (!key.inForm) {
      return act(null);
    }
    // Enter in a box, the action key of an on-screen keyboard, which has no
    // Tab, moves to the next box; on a button it presses it.
    if (key.key === "Enter" && plain && !key.shift && !key.composing && key.onBox) {
      return act("next-box");
    }
    return act(null);
  }

  // What a key does in the open guide, which keeps the focus: Tab on its
  // last control goes round to its first, Shift+Tab on its first to its
  // last (`atFirst`, `atLast`; both where the focus is on none of them);
  // elsewhere the browser moves the focus, and Escape closes the guide as
  // the browser closes a dialog. Gives the action, "wrap-to-first",
  // "wrap-to-last" or null, and whether the key's default is prevented.
  function guideKeyAction(key) {
    const plain = !key.alt && !key.ctrl && !key.meta;
    const action =
      key.key === "Tab" && plain && (key.shift ? key.atFirst : key.atLast)
        ? key.shift
          ? "wrap-to-last"
          : "wrap-to-first"
        : null;
    return { action, preventDefault: action !== null };
  }

  // The panel of a cell's sums beside the picture, as a state: `pinned`
  // the cell a press or the keyboard chose, `pointed` the cell the pointer
  // came onto last, each a cell's index or null. It shows the pinned cell,
  // else the pointed one, else its hint (null). The pointer shows a cell's
  // sums on its way; a press pins the cell, which the panel keeps while the
  // pointer crosses other cells on its way to the panel, until a press on
  // another cell pins that one; a press on the pinned cell unpins it. The
  // keyboard pins the cell it moves to. Events: "over", "press", "key",
  // each with its cell.
  const noSums = Object.freeze({ pinned: null, pointed: null });

  function sumsStep(state, { type, cell }) {
    switch (type) {
      case "over":
        return { ...state, pointed: cell };
      case "press":
        return { pinned: state.pinned === cell ? null : cell, pointed: cell };
      case "key":
        return { ...state, pinned: cell };
      default:
        return state;
    }
  }

  function sumsCell(state) {
    return state.pinned ?? state.pointed;
  }

  // The cell a key leads to from `cell` on a grid `side` cells a side, row
  // by row: an arrow to the next in its direction, stopping at the edge;
  // Home and End to the row's ends, with Ctrl to the first and the last
  // cell. Null for any other key, or one with Alt or Meta.
  function cellAfterKey({ key, ctrl, alt, meta }, cell, side) {
    if (alt || meta) {
      return null;
    }
    const row = Math.floor(cell / side);
    const column = cell % side;
    const at = (r, c) => Math.min(side - 1, Math.max(0, r)) * side + Math.min(side - 1, Math.max(0, c));
    const moves = {
      ArrowUp: () => at(row - 1, column),
      ArrowDown: () => at(row + 1, column),
      ArrowLeft: () => at(row, column - 1),
      ArrowRight: () => at(row, column + 1),
      Home: () => (ctrl ? 0 : at(row, 0)),
      End: () => (ctrl ? side * side - 1 : at(row, side - 1)),
    };
    if (ctrl && key !== "Home" && key !== "End") {
      return null;
    }
    return Object.hasOwn(moves, key) ? moves[key]() : null;
  }

  // What a screen reader is told as the keyboard moves the current cell:
  // the last line of the sweep's working and of the improvement's scores,
  // the new value and the winner, or where it stops; once where the two
  // are the same, as for a cell the commands leave alone.
  function sumsSummary(sweep, scores) {
    const last = (text) => text.split("\n").at(-1);
    const lines = [last(sweep), last(scores)];
    return lines[0] === lines[1] ? lines[0] : lines.join("\n");
  }

  // The decimal separator and the minus sign of a number format's parts
  // of -1.5 (Intl.NumberFormat's formatToParts), "." and "-" where it has
  // none.
  function numberSigns(parts) {
    let decimal = ".";
    let minus = "-";
    for (const part of parts) {
      if (part.type === "decimal") {
        decimal = part.value;
      } else if (part.type === "minusSign") {
        minus = part.value;
      }
    }
    return { decimal, minus };
  }

  // The browser goes to the address's fragment once the page is read: it
  // gives the focus to the element the fragment names, or takes it from
  // the window where that element takes none. The window's start stands
  // whatever the address says: at the top level, where the window took the
  // focus at start, the page gives it back, unless the focus is on some
  // other control than the fragment's (`focused`: the focused element's id,
  // null for none; `fragment`: the address's, without its "#", decoded).
  function startRestored({ topDocument, fragment, focused }) {
    return topDocument && fragment !== "" && (focused === null || focused === fragment);
  }

  // The id an address's fragment (location.hash) names: without its "#",
  // decoded, or as written where it is not well encoded.
  function fragmentId(hash) {
    const id = hash.replace(/^#/, "");
    try {
      return decodeURIComponent(id);
    } catch {
      return id;
    }
  }

  // The number format and the language of the C locale, as the desktop
  // takes them from Qt's: point, hyphen-minus, English.
  const cLocale = Object.freeze({ decimal: ".", minus: "-", language: "en" });

  // The number format and the language tag for the browser's language
  // `tag`, whatever it is: a BCP 47 tag, a POSIX locale's name ("it_IT.UTF-8",
  // "C", as WebKitGTK gives under the C locale), empty, or no string at all.
  // `partsOf(tag)` gives Intl's parts of -1.5 in that language, and throws
  // where Intl rejects the tag: the C locale's then, as for "C" itself.
  function pageLocale(tag, partsOf) {
    if (typeof tag !== "string") {
      return cLocale;
    }
    const language = tag.replace(/[.@].*$/s, "").replaceAll("_", "-");
    if (language === "" || language === "C" || language === "POSIX") {
      return cLocale;
    }
    try {
      return { ...numberSigns(partsOf(language)), language };
    } catch {
      return cLocale;
    }
  }

  // The first family of a CSS font list: the window's font, which the page
  // makes from its embedded bytes.
  function firstFamily(list) {
    return list
      .split(",")[0]
      .trim()
      .replace(/^(["'])(.*)\1$/, "$2");
  }

  return Object.freeze({
    leastScale,
    zoomFactor,
    fitRoom,
    layout,
    columnHeight,
    fitsBeside,
    scaleLabel,
    pressKeepsFocus,
    isInside,
    boxPlace,
    scaledRect,
    tipSize,
    tipPlace,
    pressTime,
    idlePress,
    pressStep,
    keyName,
    keyAction,
    guideKeyAction,
    noSums,
    sumsStep,
    sumsCell,
    cellAfterKey,
    sumsSummary,
    numberSigns,
    pageLocale,
    startRestored,
    fragmentId,
    firstFamily,
  });
})();

export default PageDecisions;
