// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Every text the user reads in a sentence of the program's is written in ui/
// in English and translated through one seam: the desktop translates through
// Qt's installed translation, the page through a table made from the same
// .ts file. lupdate finds the texts by these markers (ui/CMakeLists.txt
// names them to it), with the translator comments ("//:") before them.

// The text translated in its context: std::string, UTF-8.
#define PI_TR(context, text) ::pi::Translated(context, text)
// The text as written, for a table that is translated where it is used.
#define PI_TR_NOOP(context, text) text

namespace pi {

// Translates a source text of a context; a text it has no translation for
// comes back as it is.
class Translator {
  public:
    virtual ~Translator() = default;
    virtual std::string Translate(const char* context, const char* source) const = 0;
};

// The translator of every text from now on; none (English) when null. It
// must outlive its use.
void SetTranslator(const Translator* translator);

std::string Translated(const char* context, const char* source);

// The pattern with each of %1 .. %9 replaced by that argument, in one pass,
// so that a "%2" inside an argument stays as it is, as QString::arg with
// several arguments does. A marker without an argument stays too.
std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace pi
