// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/CommandFailure.h"
#include "engine/NumberFormat.h"

namespace pi {

// The longest quote of a box's text in a report, in characters; a longer text
// is cut there and ends in an ellipsis.
inline constexpr std::size_t kQuotedTextLength = 40;

// What the user reads when a command stops, translated (English without a
// translator): the box by the name the window shows, then, for a text that
// did not convert, that text quoted (QuotedText, made visible), what is wrong
// with it and what the box takes instead (ValidText); for a result beyond
// the range of a real, which numbers avoid it. An obstacle's or a terminal
// cell's marker read as a value adds how to go on, and a failure at Teta
// that the sweep is done. Numbers in it are written in the user's format.
// UTF-8.
std::string FailureReport(const CommandFailure& failure, const NumberFormat& format);

// The text cut to kQuotedTextLength characters, with "…" appended when
// something was cut.
std::string QuotedText(std::string_view text);

}  // namespace pi
