// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/Box.h"
#include "engine/NumberFormat.h"

namespace pi {

// What a valid text of the box looks like, as the tail of a sentence: "a
// number such as 0,9" with the format's decimal separator, or for a reward,
// which the commands read as a whole number, "a whole number from -32768 to
// 32767" with its minus sign. Translated; the failure reports and the help
// both say it. UTF-8.
std::string ValidText(const Box& box, const NumberFormat& format);

}  // namespace pi
