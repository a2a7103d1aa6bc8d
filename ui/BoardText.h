// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace pi {

// A box's text, in UTF-16 code units as the window's toolkit and the browser
// hold it, as the board reads it: UTF-8. A surrogate pair is its one
// character; a lone surrogate, which the user can paste but UTF-8 cannot
// hold, keeps its code point in three bytes of its own, so that a report or
// a tooltip shows it as "<U+D800>" (VisibleText) and the units after it stay
// as they are.
std::string BoardText(std::u16string_view units);

}  // namespace pi
