#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens the page in Debian's Firefox ESR, headless, which takes its
screenshot at the page's load event, and checks in that picture that the
window was drawn, below the page's bar, where the tables written from the
desktop's (page-tables.json) place each control, in a picture as wide as the
window and as high as the bar and the window, with the page's margin around
the window, where the window fits at 100 %: every text box's frame and
white, every frame's line and face, every button's border and face as
enabled or not at start, and ink in every caption and in every box with a
text, in the colours the page's style names (web/page.css). Keeps the
picture in SCREENSHOT.

  check-firefox.py PAGE TABLES SCREENSHOT

Runs with Debian's Python, the one Debian's Pillow (python3-pil) is for.
"""
import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile

from PIL import Image


def style_names(page):
    """The custom properties of the :root rule of the page's style
    (web/page.css), by name without the leading dashes."""
    style = re.search(r"<style>(.*?)</style>", pathlib.Path(page).read_text(encoding="utf-8"),
                      re.DOTALL)
    text = re.sub(r"/\*.*?\*/", "", style.group(1) if style else "", flags=re.DOTALL)
    root = re.search(r"(?:^|\})\s*:root\s*\{([^}]*)\}", text)
    if not root:
        sys.exit(f"check-firefox: no :root rule in the style of {page}")
    return {name: value.strip()
            for name, value in re.findall(r"--([\w-]+)\s*:\s*([^;]+);", root.group(1))}


def rgb(value):
    """A colour written #rgb or #rrggbb, as (red, green, blue)."""
    digits = value.removeprefix("#")
    if not re.fullmatch(r"[0-9a-fA-F]{3}|[0-9a-fA-F]{6}", digits):
        sys.exit(f"check-firefox: {value} is no colour the check reads")
    if len(digits) == 3:
        digits = "".join(2 * digit for digit in digits)
    return tuple(int(digits[i:i + 2], 16) for i in (0, 2, 4))


def pixels_of(value):
    """A length written in pixels, as a number."""
    if not re.fullmatch(r"\d+px", value):
        sys.exit(f"check-firefox: {value} is no length in pixels")
    return int(value.removesuffix("px"))


def screenshot(page, width, height, output):
    """The page as Firefox draws it at its load event, in a fresh profile
    and home of its own, in the language the tables are written in."""
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as home:
        profile = pathlib.Path(home, "profile")
        profile.mkdir()
        (profile / "user.js").write_text('user_pref("intl.accept_languages", "it-IT");\n')
        if os.path.exists(output):
            os.remove(output)
        run = subprocess.run(
            ["firefox-esr", "--headless", "-no-remote", "-profile", str(profile),
             "--screenshot", os.path.abspath(output), f"--window-size={width},{height}",
             pathlib.Path(page).resolve().as_uri()],
            env=dict(os.environ, HOME=home), capture_output=True, text=True, timeout=120)
        if run.returncode != 0 or not os.path.exists(output):
            sys.exit(f"check-firefox: Firefox made no screenshot (exit {run.returncode}):\n"
                     f"{run.stdout}{run.stderr}")


def main(page, tables_path, output):
    with open(tables_path, encoding="utf-8") as f:
        tables = json.load(f)
    names = style_names(page)
    missing = {"window-face", "box-face", "line", "light-line", "frame-face", "focus",
               "frame-line-top", "bar-height", "fit-margin"} - names.keys()
    if missing:
        sys.exit(f"check-firefox: the page's style names no {', '.join(sorted(missing))}")
    background = rgb(names["window-face"])
    box_face = rgb(names["box-face"])
    box_border = button_border = rgb(names["line"])
    focus_border = rgb(names["focus"])
    frame_line = disabled_border = rgb(names["light-line"])
    frame_face = rgb(names["frame-face"])
    disabled_face = background
    # A frame's line is this far below the top of its caption (fieldset::before).
    frame_line_top = pixels_of(names["frame-line-top"])
    # The window begins below the page's bar, the page's margin inside the
    # room's edges; the picture shows both, and the checks below are made in
    # the window's part of it.
    bar_height = pixels_of(names["bar-height"])
    margin = pixels_of(names["fit-margin"])
    width, height = tables["client"]
    size = (width + 2 * margin, bar_height + height + 2 * margin)
    screenshot(page, *size, output)
    whole = Image.open(output).convert("RGB")
    top = bar_height + margin
    picture = whole.crop((margin, top, margin + width, top + height))
    pixels = picture.load()

    checks = 0
    failures = []

    def check(what, ok, found):
        nonlocal checks
        checks += 1
        if not ok:
            failures.append(f"{what}: found {found}")

    def colour(what, x, y, *wanted):
        found = pixels[x, y]
        ok = any(all(abs(a - b) <= 2 for a, b in zip(found, w)) for w in wanted)
        check(f"{what} at ({x}, {y}) is {' or '.join('#%02x%02x%02x' % w for w in wanted)}",
              ok, "#%02x%02x%02x" % found)

    # Some pixel of the rectangle is darker than its face by far: a text.
    def ink(what, x, y, w, h, face):
        darkest = min(min(pixels[i, j]) for i in range(x, x + w) for j in range(y, y + h))
        check(f"{what}: a text in ({x}, {y}, {w}, {h})", darkest < min(face) - 60,
              f"the darkest {darkest}")

    check("the picture has the window's and the bar's size and the margin",
          whole.size == size, whole.size)
    if whole.size != size:
        report(failures, checks, output)
    colour("the window's background", width - 1, 0, background)

    focus = tables["tabOrder"][0]
    enabled = dict(zip(tables["buttons"], tables["startEnabled"]))
    for control in tables["controls"]:
        name = control["id"]
        x, y, w, h = control["rect"]
        if control["tag"] == "INPUT":
            # A box with the focus has its border in the focus colour, when
            # the browser's window has the focus.
            borders = (box_border, focus_border) if name == focus else (box_border,)
            colour(f"{name}'s left border", x, y + h // 2, *borders)
            colour(f"{name}'s face", x + w - 3, y + 2, box_face)
            if control["text"]:
                ink(name, x + 2, y + 2, w - 4, h - 4, box_face)
        elif control["tag"] == "FIELDSET":
            line = y + frame_line_top
            colour(f"{name}'s left line", x, line + (h - frame_line_top) // 2, frame_line)
            colour(f"{name}'s top line", x + w // 2, line, frame_line)
            colour(f"{name}'s face", x + 3, line + 3, frame_face)
            ink(f"{name}'s caption", x, y, w, frame_line_top - 1, background)
        elif control["tag"] == "BUTTON":
            if enabled[name]:
                colour(f"{name}'s left border", x, y + h // 2, button_border)
                # The face's gradient: lighter at the top.
                top, bottom = pixels[x + 3, y + 2], pixels[x + 3, y + h - 3]
                check(f"{name}'s face is lighter at the top", min(top) >= min(bottom) + 10,
                      f"{top} over {bottom}")
                ink(name, x + 2, y + 2, w - 4, h - 4, bottom)
            else:
                colour(f"{name}'s left border", x, y + h // 2, disabled_border)
                colour(f"{name}'s face", x + 3, y + 2, disabled_face)
                ink(name, x + 2, y + 2, w - 4, h - 4, disabled_face)
        elif control["tag"] == "LABEL":
            ink(name, x, y, w, h, background)
        else:
            check(f"{name}: a control the check knows", False, control["tag"])
    report(failures, checks, output)


def report(failures, checks, output):
    version = subprocess.run(["firefox-esr", "--version"], capture_output=True,
                             text=True).stdout.strip()
    for failure in failures[:20]:
        print(f"FAIL {failure}", file=sys.stderr)
    if len(failures) > 20:
        print(f"FAIL ... and {len(failures) - 20} more", file=sys.stderr)
    print(f"check-web: {version}, the window at the load event ({output}): "
          f"{checks - len(failures)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
