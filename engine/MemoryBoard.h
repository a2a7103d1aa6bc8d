// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "engine/Board.h"

namespace pi {

// A board held in memory, created with the start texts and flags.
// Serves tests, benchmarks and anything that runs the engine without a window.
class MemoryBoard final : public Board {
  public:
    MemoryBoard();

    std::string GetText(TextField field) const override;
    std::string GetText(CellField field, int cell) const override;
    void SetText(TextField field, std::string_view text) override;
    void SetText(CellField field, int cell, std::string_view text) override;

    bool IsEnabled(Button button) const override;
    void SetEnabled(Button button, bool enabled) override;

  private:
    const std::string& Cell(CellField field, int cell) const;

    std::array<std::string, kTextFieldCount> texts_;
    std::array<std::array<std::string, kCellCount>, kCellFieldCount> cells_;
    std::array<bool, kButtonCount> enabled_{};
};

}  // namespace pi
