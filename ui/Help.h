// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BoardFields.h"
#include "engine/Box.h"
#include "engine/NumberFormat.h"

namespace pi {

// The help of a box or a button, translated: one or two lines, parted by
// "\n", saying what it is and what it takes or does. Every cell of an array
// has the same help. The rewards' range is written in the user's format.
// UTF-8.
std::string HelpText(const Box& box, const NumberFormat& format);
std::string HelpText(Button button);

// How much of a long text the tooltip shows, in characters, and in lines of
// how many characters.
inline constexpr std::size_t kWholeTextShown = 300;
inline constexpr std::size_t kWholeTextLineLength = 60;

// The lines in which the tooltip of a box too narrow for its text shows that
// text: its first kWholeTextShown characters, kWholeTextLineLength to a
// line, each made visible and isolated as in a report. A longer text's last
// line ends in "…", and a line with its length in characters follows. UTF-8
// in and out; plain text, for the front-end to escape where it needs to.
std::vector<std::string> WholeTextLines(std::string_view text);

}  // namespace pi
