#pragma once

#include <string>
#include <string_view>

#include "engine/Board.h"
#include "engine/CommandFailure.h"

namespace pi {

// The names the user sees, in the window's language. They caption the frames,
// labels and buttons, name every control for screen readers, and name the box
// in a failure report, so that all three agree.

// The caption of a cell array's frame: "Griglia", "V(s)", "Policy".
std::string_view ArrayCaption(CellField field);

// The caption of the label that names a single box: "V(s) iniziale", "Gamma".
std::string_view FieldCaption(TextField field);

// The caption of a command button: "Inizializza Sistema".
std::string_view ButtonCaption(Button button);

// A box as the user finds it: "Gamma", or a cell by its array, row and column,
// counted from 1: "V(s), riga 1, colonna 1" is Vs(0).
std::string DisplayName(const Box& box);

}  // namespace pi
