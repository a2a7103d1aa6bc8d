// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace pi {

// The texts of the page's panel of a cell's sums beside the picture, in the
// user's language: its name, and the line it shows before a cell is chosen.
// The sums themselves are SweepWorkingText's and ImprovementScoresText's.
// UTF-8.
struct SumsPanelTexts {
    std::string name;
    std::string hint;

    bool operator==(const SumsPanelTexts&) const = default;
};

// The panel's texts, translated with the translator installed now.
SumsPanelTexts TextsOfSumsPanel();

}  // namespace pi
