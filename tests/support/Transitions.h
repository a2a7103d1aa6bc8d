// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command flow's transitions and failing clicks, written once for the
// flow on a MemoryBoard and for the same clicks in the window.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "commandflow/CommandFlow.h"
#include "engine/Board.h"
#include "engine/CommandFailure.h"
#include "engine/Initialisation.h"
#include "engine/NumberFormat.h"
#include "engine/PolicyEvaluation.h"
#include "tests/support/RecordingNotifier.h"

namespace pi::testing {

inline std::string TextOf(const Board& board, const Box& box) {
    if (const auto* field = std::get_if<TextField>(&box)) {
        return board.GetText(*field);
    }
    const auto& cell = std::get<CellBox>(box);
    return board.GetText(cell.field, cell.cell);
}

inline void SetTextOf(Board& board, const Box& box, std::string_view text) {
    if (const auto* field = std::get_if<TextField>(&box)) {
        board.SetText(*field, text);
        return;
    }
    const auto& cell = std::get<CellBox>(box);
    board.SetText(cell.field, cell.cell, text);
}

// Boards on which the body of a command gives a known result, with the
// numbers in the start texts' format.
namespace boards {

inline void StartTexts(Board&) {}

inline void Initialised(Board& board) {
    InitialiseBoard(board, CommaFormat());
}

// The first sweep changes every value by 1, far from Teta "0,1".
inline void SweepGoesOn(Board& board) {
    Initialised(board);
}

inline void SweepStops(Board& board) {
    board.SetText(TextField::Teta, "5");
    Initialised(board);
}

// With every value equal, "URDL" stays the best policy everywhere.
inline void PolicyStays(Board& board) {
    Initialised(board);
}

// After one sweep, the neighbours of a terminal cell prefer the move into it.
inline void PolicyChanges(Board& board) {
    board.SetText(CellField::Griglia, 5, "T");
    Initialised(board);
    EvaluatePolicy(board, CommaFormat());
}

}  // namespace boards

using Prepare = void (*)(Board&);

// A click that completes: the state it starts from, the board on which its
// body gives the result, the state it ends in, and its message with the
// flags while the message is open.
struct Transition {
    std::string_view name;
    Flags from;
    Button click;
    Prepare prepare;
    Flags to;
    std::optional<std::string_view> message = std::nullopt;
    Flags flagsWhileOpen = {};  // only when there is a message
};

// Every transition of a run.
inline constexpr Transition kTransitions[] = {
    {"initialise", kAwaitInitialise, Button::Inizializza, boards::StartTexts, kAwaitEvaluation},
    {"first sweep goes on", kAwaitEvaluation, Button::Evaluation, boards::SweepGoesOn,
     kEvaluateOrImprove},
    {"first sweep stops", kAwaitEvaluation, Button::Evaluation, boards::SweepStops,
     kAwaitImprovement, kDeltaBelowTetaMessage, kNoButton},
    {"later sweep goes on", kEvaluateOrImprove, Button::Evaluation, boards::SweepGoesOn,
     kEvaluateOrImprove},
    {"later sweep stops", kEvaluateOrImprove, Button::Evaluation, boards::SweepStops,
     kAwaitImprovement, kDeltaBelowTetaMessage, kAwaitImprovement},
    {"early improvement changes", kEvaluateOrImprove, Button::Improvement, boards::PolicyChanges,
     kAwaitEvaluation},
    {"early improvement stable", kEvaluateOrImprove, Button::Improvement, boards::PolicyStays,
     kAwaitInitialise, kPolicyStableMessage, kNoButton},
    {"improvement changes", kAwaitImprovement, Button::Improvement, boards::PolicyChanges,
     kAwaitEvaluation},
    {"improvement stable", kAwaitImprovement, Button::Improvement, boards::PolicyStays,
     kAwaitInitialise, kPolicyStableMessage, kNoButton},
};

// The transition of a click from `from` that shows a message or none; null
// where a run has no such transition.
inline const Transition* FindTransition(const Flags& from, Button click, bool withMessage) {
    for (const Transition& transition : kTransitions) {
        if (transition.from == from && transition.click == click &&
            transition.message.has_value() == withMessage) {
            return &transition;
        }
    }
    return nullptr;
}

// A click whose body stops at `box`. No flag changes, the failure is
// reported, and `kept` shows `keptText` afterwards: a text the body wrote
// before it stopped, or one it left as it was. With `correction` typed into
// `box` the same click completes.
struct FailingClick {
    std::string_view name;
    Flags from;
    Button click;
    Prepare prepare;
    Box box;
    FailureReason reason;
    Box kept;
    std::string_view keptText;
    std::string_view correction;
};

inline const FailingClick kFailingClicks[] = {
    {"initialise, Init not a number", kAwaitInitialise, Button::Inizializza,
     [](Board& board) { board.SetText(TextField::Init, "abc"); }, TextField::Init,
     FailureReason::NotANumber, CellBox{CellField::Vs, 0}, "", "0,5"},
    {"sweep that would stop, Gamma empty", kAwaitEvaluation, Button::Evaluation,
     [](Board& board) {
         boards::SweepStops(board);
         board.SetText(TextField::Gamma, "");
     },
     TextField::Gamma, FailureReason::NotANumber, TextField::Delta, "0", "0,9"},
    {"sweep that would go on, reward out of range", kEvaluateOrImprove, Button::Evaluation,
     [](Board& board) {
         boards::SweepGoesOn(board);
         board.SetText(TextField::RinNull, "40000");
     },
     TextField::RinNull, FailureReason::BeyondWholeRange, CellBox{CellField::Vs, 0}, "0", "-1"},
    {"sweep reading a former obstacle's value", kAwaitEvaluation, Button::Evaluation,
     [](Board& board) {
         board.SetText(CellField::Griglia, 11, "O");
         boards::Initialised(board);
         board.SetText(CellField::Griglia, 11, "");
     },
     CellBox{CellField::Vs, 11}, FailureReason::NotANumber, CellBox{CellField::Policy, 11},
     "OSTACOLO", "0"},
    {"sweep whose arithmetic overflows", kAwaitEvaluation, Button::Evaluation,
     [](Board& board) {
         boards::Initialised(board);
         board.SetText(CellField::Vs, 0, "1E308");
         board.SetText(TextField::Gamma, "10");
     },
     CellBox{CellField::Vs, 0}, FailureReason::ResultBeyondRange, CellBox{CellField::Vs, 1}, "0",
     "0"},
    {"improvement that would be stable, Gamma not a number", kAwaitImprovement, Button::Improvement,
     [](Board& board) {
         boards::PolicyStays(board);
         board.SetText(TextField::Gamma, "g");
     },
     TextField::Gamma, FailureReason::NotANumber, CellBox{CellField::Policy, 0}, "URDL", "0,9"},
    {"improvement that would change, stopped midway", kEvaluateOrImprove, Button::Improvement,
     [](Board& board) {
         boards::PolicyChanges(board);
         board.SetText(CellField::Vs, 50, "zz");
     },
     CellBox{CellField::Vs, 50}, FailureReason::NotANumber, CellBox{CellField::Policy, 4}, "URDL",
     "-1"},
};

// The failure the click raises: the box's text before the click, or none
// where the arithmetic overflowed.
inline CommandFailure ExpectedFailure(const FailingClick& failing, const Board& prepared) {
    return CommandFailure(failing.box,
                          failing.reason == FailureReason::ResultBeyondRange
                              ? std::string()
                              : TextOf(prepared, failing.box),
                          failing.reason);
}

}  // namespace pi::testing
