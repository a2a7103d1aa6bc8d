// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "engine/BoardFields.h"

namespace pi {

// Every text of the window and the enabled flag of each command button.
// It is the program's only state: the window implements it over its own
// widgets, so there is no second copy of any text. Cell indices are 0..99.
class Board {
  public:
    virtual ~Board() = default;

    virtual std::string GetText(TextField field) const = 0;
    virtual std::string GetText(CellField field, int cell) const = 0;
    virtual void SetText(TextField field, std::string_view text) = 0;
    virtual void SetText(CellField field, int cell, std::string_view text) = 0;

    virtual bool IsEnabled(Button button) const = 0;
    virtual void SetEnabled(Button button, bool enabled) = 0;
};

}  // namespace pi
