// SPDX-License-Identifier: GPL-3.0-or-later
// An element's rectangle in the view's pixels, where the page's CSS zoom
// draws it, whatever the engine: Chromium's getBoundingClientRect gives
// that, WebKit's gives it in the zoomed element's own pixels (the
// document's divided by its zoom, less the page's scroll), which a probe
// of zoom 2 tells apart.

// Runs in the page: self-contained.
function viewRect(element) {
  const probe = document.createElement("div");
  probe.style.cssText = "position: absolute; width: 10px; height: 1px; zoom: 2; visibility: hidden";
  document.body.append(probe);
  const scaled = probe.getBoundingClientRect().width > 15;
  probe.remove();
  const r = element.getBoundingClientRect();
  let zoom = 1;
  for (let e = scaled ? null : element; e; e = e.parentElement) {
    zoom *= parseFloat(getComputedStyle(e).zoom) || 1;
  }
  const [x, y] = [window.scrollX, window.scrollY];
  return {
    left: (r.left + x) * zoom - x,
    top: (r.top + y) * zoom - y,
    right: (r.right + x) * zoom - x,
    bottom: (r.bottom + y) * zoom - y,
    width: r.width * zoom,
    height: r.height * zoom,
  };
}

// `fn`, a function for page.evaluate, given viewRect after its argument:
// page.evaluate sends a function's text, so the text holds both.
export function withViewRect(fn) {
  // eslint-disable-next-line no-new-func -- a function of two functions' texts, run in the page
  return new Function(`return (arg) => (${fn})(arg, ${viewRect});`)();
}
