#!/usr/bin/env python3
"""Writes the page as one self-contained file: the template with the style,
the window's font, its licence, the WebAssembly and the scripts put in.

  assemble-page.py TEMPLATE STYLE SCRIPT MODULE WASM FONT LICENCE OUTPUT
"""
import base64
import sys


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
    with open(output, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    if len(sys.argv) != 9:
        sys.exit(__doc__)
    main(*sys.argv[1:])
