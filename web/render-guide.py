#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the user guide as HTML for the page: rendered by cmark-gfm with
GitHub's tables, which leaves out raw HTML and dangerous links, each heading
with the id GitHub gives it (the guide's own links name those), and each
picture put in as a data: URL from the guide's folder, in lossless WebP
(made by cwebp), a sixth of its PNG's size. The ids begin with "guide-",
apart from the window's.

  render-guide.py CMARK_GFM CWEBP GUIDE OUTPUT
"""
import base64
import collections
import html
import pathlib
import re
import subprocess
import sys


def slug(heading):
    """GitHub's anchor for a heading's HTML: its text in lower case, without
    punctuation, a hyphen for each space."""
    text = html.unescape(re.sub(r"<[^>]*>", "", heading)).lower()
    return re.sub(r"[^\w\- ]", "", text).replace(" ", "-")


def png_size(picture):
    """A PNG's width and height, from its header: the guide's text keeps the
    picture's room while the browser decodes it, so that a link into the
    guide lands on its section whenever the pictures above it come."""
    header = picture.read_bytes()[:24]
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        sys.exit(f"render-guide: {picture} is no PNG picture")
    return int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")


def webp(cwebp, picture):
    """The picture's pixels, every one as it is, as a lossless WebP."""
    return subprocess.run([cwebp, "-quiet", "-lossless", "-exact", "-z", "9", "-metadata", "none",
                           str(picture), "-o", "-"], capture_output=True, check=True).stdout


def main(cmark, cwebp, guide, output):
    source = pathlib.Path(guide)
    rendered = subprocess.run([cmark, "--extension", "table", str(source)],
                              capture_output=True, text=True, check=True).stdout
    # The guide's own comments (the generated figures' marks) come out as these.
    rendered = rendered.replace("<!-- raw HTML omitted -->\n", "")

    seen = collections.Counter()

    def with_id(match):
        level, inner = match.group(1), match.group(2)
        name = slug(inner)
        seen[name] += 1
        if seen[name] > 1:
            name = f"{name}-{seen[name] - 1}"
        return f'<h{level} id="guide-{name}">{inner}</h{level}>'

    def to_heading(match):
        if match.group(1) not in seen:
            sys.exit(f"render-guide: the guide links to #{match.group(1)}, which no heading has")
        return f'<a href="#guide-{match.group(1)}"'

    rendered = re.sub(r"<h([1-6])>(.*?)</h\1>", with_id, rendered)
    rendered = re.sub(r'<a href="#([^"]*)"', to_heading, rendered)

    def embedded(match):
        picture = source.parent / html.unescape(match.group(1))
        if picture.suffix != ".png":
            sys.exit(f"render-guide: {picture} is no PNG picture")
        width, height = png_size(picture)
        data = base64.b64encode(webp(cwebp, picture)).decode("ascii")
        return f'<img width="{width}" height="{height}" src="data:image/webp;base64,{data}"'

    rendered = re.sub(r'<img src="([^":]*)"', embedded, rendered)
    pathlib.Path(output).write_text(rendered, encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
