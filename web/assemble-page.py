#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page as one self-contained file: the template with the style,
the window's font, its licence, the WebAssembly, the scripts (the page's
decisions, the script that acts on them and the guide's), the icon and the
user guide (render-guide.py) put in, and the program's identity, each NAME=TEXT given
for every @NAME@ of the template; its
Content-Security-Policy allows exactly its own inline scripts and styles, by
the SHA-256 of each.

  assemble-page.py TEMPLATE STYLE DECISIONS SCRIPT GUIDE_SCRIPT MODULE WASM FONT
                   LICENCE ICON GUIDE OUTPUT NAME=TEXT...
"""
import base64
import hashlib
import html
import re
import sys

# Every inline script and style element and its text, as the browser hashes
# it; a script of a type of its own (the WebAssembly's and the font's bytes)
# is data, never run, and needs no hash.
INLINE = re.compile(r"<(script|style)((?:\s[^>]*)?)>(.*?)</\1>", re.DOTALL | re.IGNORECASE)


def hashes(page, tag):
    """The policy's sources for the page's inline elements `tag`."""
    found = []
    for match in INLINE.finditer(page):
        if match.group(1).lower() != tag or "type=" in match.group(2).lower():
            continue
        digest = hashlib.sha256(match.group(3).encode("utf-8")).digest()
        found.append("'sha256-" + base64.b64encode(digest).decode("ascii") + "'")
    return " ".join(found)


# What ties the page's script to its decisions as modules, which the page
# inlines as classic scripts: an import of a module of web/, and an export
# of one name.
MODULE_LINE = re.compile(r'^(import \w+ from "\./[\w-]+\.js";|export default \w+;)\n', re.MULTILINE)


def classic_script(text, path):
    """The module's text as a classic script: its import and export lines
    dropped, the names they tie being globals of the page."""
    text = MODULE_LINE.sub("", text)
    if re.search(r"^\s*(import|export)\b", text, re.MULTILINE):
        sys.exit(f"assemble-page: {path} imports or exports more than a classic script can take")
    return text


def main(template, style, decisions, script, guide_script, module, wasm, font, licence, icon,
         guide, output, *identity):
    def text(path):
        with open(path, encoding="utf-8") as f:
            return f.read()

    def base64_of(path):
        with open(path, "rb") as f:
            return base64.b64encode(f.read()).decode("ascii")

    parts = {
        "@PAGE_STYLE@": text(style),
        "@PAGE_DECISIONS@": classic_script(text(decisions), decisions),
        "@PAGE_SCRIPT@": classic_script(text(script), script),
        "@PAGE_GUIDE@": classic_script(text(guide_script), guide_script),
        "@MODULE@": text(module),
        "@WASM@": base64_of(wasm),
        "@FONT@": base64_of(font),
        # A comment cannot hold "--".
        "@FONT_LICENCE@": text(licence).replace("--", "- -").strip(),
        "@ICON@": base64_of(icon),
        "@GUIDE@": text(guide),
    }
    for name in ("@PAGE_DECISIONS@", "@PAGE_SCRIPT@", "@PAGE_GUIDE@", "@MODULE@"):
        if "</script" in parts[name].lower():
            sys.exit(f"assemble-page: {name} would end its <script> early")
    page = text(template)
    # The identity first, so that no part's own text is taken for it.
    for name, value in (item.split("=", 1) for item in identity):
        if f"@{name}@" not in page:
            sys.exit(f"assemble-page: @{name}@ is not in {template}")
        page = page.replace(f"@{name}@", html.escape(value))
    for name, value in parts.items():
        if page.count(name) != 1:
            sys.exit(f"assemble-page: {name} is not once in {template}")
        page = page.replace(name, value)
    for name, tag in (("@SCRIPT_HASHES@", "script"), ("@STYLE_HASHES@", "style")):
        if page.count(name) != 1:
            sys.exit(f"assemble-page: {name} is not once in {template}")
        page = page.replace(name, hashes(page, tag))
    with open(output, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    if len(sys.argv) < 13:
        sys.exit(__doc__)
    main(*sys.argv[1:])
