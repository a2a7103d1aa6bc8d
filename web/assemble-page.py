#!/usr/bin/env python3
"""Writes the page as one self-contained file: the template with the style,
the window's font, its licence, the WebAssembly and the scripts put in, and
its Content-Security-Policy allowing exactly its own inline scripts and
styles, by the SHA-256 of each.

  assemble-page.py TEMPLATE STYLE SCRIPT MODULE WASM FONT LICENCE OUTPUT
"""
import base64
import hashlib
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


def main(template, style, script, module, wasm, font, licence, output):
    def text(path):
        with open(path, encoding="utf-8") as f:
            return f.read()

    def base64_of(path):
        with open(path, "rb") as f:
            return base64.b64encode(f.read()).decode("ascii")

    parts = {
        "@PAGE_STYLE@": text(style),
        "@PAGE_SCRIPT@": text(script),
        "@MODULE@": text(module),
        "@WASM@": base64_of(wasm),
        "@FONT@": base64_of(font),
        # A comment cannot hold "--".
        "@FONT_LICENCE@": text(licence).replace("--", "- -").strip(),
    }
    for name in ("@PAGE_SCRIPT@", "@MODULE@"):
        if "</script" in parts[name].lower():
            sys.exit(f"assemble-page: {name} would end its <script> early")
    page = text(template)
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
    if len(sys.argv) != 9:
        sys.exit(__doc__)
    main(*sys.argv[1:])
