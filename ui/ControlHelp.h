// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/BoardFields.h"
#include "engine/CommandFailure.h"
#include "engine/NumberFormat.h"

namespace pi {

// Where the help goes: each front-end sets it on its own controls, as their
// tooltips and accessible descriptions.
class HelpTarget {
  public:
    virtual ~HelpTarget() = default;

    virtual void SetHelp(const Box& box, const std::string& help) = 0;
    virtual void SetHelp(Button button, const std::string& help) = 0;
};

// Gives every box and button of the window its help (HelpText), once each.
// Every cell of an array has the same help, made once for all of them.
void GiveEveryControlHelp(HelpTarget& target, const NumberFormat& format);

}  // namespace pi
