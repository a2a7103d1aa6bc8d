#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a .ts file's finished, non-empty translations as a C++ table of
pi::TranslationEntry, named by the second argument, for a front-end that
translates without Qt (ui/TranslationTable.h).

    write-table.py TS_FILE TABLE_NAME OUTPUT_CPP
"""
import sys
import xml.etree.ElementTree as ElementTree


def literal(text):
    """A C++ string literal of the text's UTF-8 bytes: ASCII as it is, every
    other byte, quote, backslash and control as a three-digit octal escape,
    which no following character can lengthen."""
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if 0x20 <= byte < 0x7F and char not in '"\\?':
            out.append(char)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    ts_file, name, output = sys.argv[1:]
    rows = []
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        context_name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            # Qt's translator keeps the source for these, and so does the table.
            if (translation is None or not translation.text
                    or translation.get("type") in ("unfinished", "vanished", "obsolete")):
                continue
            rows.append("    {%s,\n     %s,\n     %s},"
                        % (literal(context_name), literal(message.findtext("source", "")),
                           literal(translation.text or "")))
    code = ('// Written by ui/translations/write-table.py from %s.\n'
            '#include "ui/TranslationTable.h"\n\n'
            'namespace pi {\n\n'
            'namespace {\n\n'
            'constexpr TranslationEntry kEntries[] = {\n%s\n};\n\n'
            '}  // namespace\n\n'
            'const std::span<const TranslationEntry> %s = kEntries;\n\n'
            '}  // namespace pi\n') % (ts_file.rsplit("/", 1)[-1], "\n".join(rows), name)
    with open(output, "w", encoding="ascii") as out:
        out.write(code)


if __name__ == "__main__":
    main()
