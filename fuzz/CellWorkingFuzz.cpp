// SPDX-License-Identifier: GPL-3.0-or-later
// Builds a small board from the input and checks a cell's sums against the
// commands. The first byte chooses the cell (its remainder by 100) and the
// format whose texts are also read in Italian (its hundreds); the next five
// the grid marks of the cell and of its neighbours up, right, down and left
// (from "", "O", "T" and marks that are neither); every other cell is an
// obstacle, so a sweep computes at most those five. The rest, split at '|',
// gives in this order the texts of V(s) of the cell and its neighbours, their
// Policy, Gamma, Rinforzo Nullo, Positivo and Negativo; a text not given is
// "0" for V(s), all four moves for Policy, the start text otherwise.
//
// Under each format, SweepWorkingText and ImprovementScoresText of the cell,
// in English and, in that one format, in Italian, must be UTF-8 that shows no
// control or reordering character raw (the user's texts are quoted as the
// reports quote them), and in English state the new value and the winner
// where there is one. Then each free cell's BackUpCell must agree with
// "Policy Evaluation" run on the same board: the value it gives is the text
// the sweep writes into the cell's V(s), or, where the sweep fails, the first
// free cell whose working fails fails at the same box with the same text and
// reason. ScoreCell must agree with "Policy Improvement" in the same way, its
// winner the code the improvement writes.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/Box.h"
#include "engine/CellBackup.h"
#include "engine/CellKind.h"
#include "engine/CellScores.h"
#include "engine/CommandFailure.h"
#include "engine/Markers.h"
#include "engine/MemoryBoard.h"
#include "engine/PolicyCode.h"
#include "engine/PolicyEvaluation.h"
#include "engine/PolicyImprovement.h"
#include "ui/CellWorking.h"
#include "ui/Translate.h"
#include "ui/TranslationTable.h"

namespace pi::fuzz {
namespace {

// The grid marks a byte chooses from: the two that make a cell not free, and
// free cells' marks that resemble them.
constexpr std::array<std::string_view, 8> kMarks = {"", "O", "T", "o", " T", "OO", "OSTACOLO", "t"};
constexpr char kSeparator = '|';

// The texts the rest of the input gives, in order.
enum Slot : std::size_t { kFirstVs = 0, kFirstPolicy = 5, kGamma = 10, kRinNull, kRinPos, kRinNeg };
constexpr std::array<TextField, 4> kParameterFields = {TextField::Gamma, TextField::RinNull,
                                                       TextField::RinPos, TextField::RinNeg};

// The cell and its neighbours up, right, down and left; -1 beyond the grid.
std::array<int, 5> Neighbourhood(int cell) {
    const int row = cell / kGridSide;
    const int column = cell % kGridSide;
    return {cell, row > 0 ? cell - kGridSide : -1, column < kGridSide - 1 ? cell + 1 : -1,
            row < kGridSide - 1 ? cell + kGridSide : -1, column > 0 ? cell - 1 : -1};
}

[[noreturn]] void BoardFault(const char* what, const Board& board, const NamedFormat& format,
                             int cell, const std::string& detail) {
    std::string texts;
    for (const std::array<int, 5> around = Neighbourhood(cell); const int c : around) {
        if (c >= 0) {
            texts += "\n    cell " + std::to_string(c) + ": mark \"" +
                     Escaped(board.GetText(CellField::Griglia, c)) + "\", V(s) \"" +
                     Escaped(board.GetText(CellField::Vs, c)) + "\", Policy \"" +
                     Escaped(board.GetText(CellField::Policy, c)) + "\"";
        }
    }
    for (const TextField field : kParameterFields) {
        texts += "\n    " + std::string(FactsOf(field).name) + " \"" +
                 Escaped(board.GetText(field)) + "\"";
    }
    std::fprintf(stderr,
                 "\n%s\n  format: %s\n  cell:   %d, its texts and its neighbours':%s\n  %s\n", what,
                 format.name, cell, texts.c_str(), detail.c_str());
    std::abort();
}

std::string FailureText(const CommandFailure& failure) {
    return BoxName(failure.box()) + " \"" + Escaped(failure.text()) + "\" " +
           std::string(FactsOf(failure.reason()).name);
}

bool SameFailure(const std::optional<CommandFailure>& working, const CommandFailure& stopped) {
    return working && working->box() == stopped.box() && working->reason() == stopped.reason() &&
           working->text() == stopped.text();
}

// Whether the text is UTF-8 in which every character can be seen in place:
// no control character but the line break, no bidirectional embedding,
// override or isolate other than the first-strong isolate the quotes use.
bool ShowsEveryCharacter(std::string_view text) {
    const std::optional<std::vector<char32_t>> points = CodePointsOf(text);
    if (!points) {
        return false;
    }
    for (const char32_t point : *points) {
        const bool control = (point < 0x20 && point != '\n') || (point >= 0x7F && point < 0xA0);
        const bool reordering =
            (point >= 0x202A && point <= 0x202E) || point == 0x2066 || point == 0x2067;
        if (control || reordering) {
            return false;
        }
    }
    return true;
}

void CheckTexts(const Board& board, const NamedFormat& format, int cell, bool english) {
    const std::string sweep = SweepWorkingText(board, format.format, cell);
    const std::string improvement = ImprovementScoresText(board, format.format, cell);
    if (!ShowsEveryCharacter(sweep)) {
        BoardFault("SweepWorkingText writes a character that cannot be seen", board, format, cell,
                   Escaped(sweep));
    }
    if (!ShowsEveryCharacter(improvement)) {
        BoardFault("ImprovementScoresText writes a character that cannot be seen", board, format,
                   cell, Escaped(improvement));
    }
    if (!english) {
        return;
    }
    const CellBackup backup = BackUpCell(board, format.format, cell);
    if (backup.newValue &&
        sweep.find("New value: " + RealToText(*backup.newValue, format.format)) ==
            std::string::npos) {
        BoardFault("SweepWorkingText does not state the new value", board, format, cell,
                   Escaped(sweep));
    }
    const CellScores scores = ScoreCell(board, format.format, cell);
    if (scores.winner &&
        !improvement.ends_with(": " + std::string(kPolicyCodes[*scores.winner].code))) {
        BoardFault("ImprovementScoresText does not end with the winner", board, format, cell,
                   Escaped(improvement));
    }
}

// The free cells a command computes, in the order it computes them.
std::vector<int> FreeCells(const Board& board) {
    std::vector<int> free;
    for (int c = 0; c < kCellCount; ++c) {
        if (CellKindOf(board.GetText(CellField::Griglia, c)) == CellKind::Free) {
            free.push_back(c);
        }
    }
    return free;
}

void CheckSweep(const MemoryBoard& board, const NamedFormat& format, int cell) {
    const std::vector<int> free = FreeCells(board);
    std::vector<CellBackup> backups;
    for (const int c : free) {
        backups.push_back(BackUpCell(board, format.format, c));
    }
    MemoryBoard swept = board;
    std::optional<CommandFailure> failure;
    try {
        EvaluatePolicy(swept, format.format);
    } catch (const CommandFailure& stopped) {
        failure = stopped;
    }
    if (failure) {
        for (const CellBackup& backup : backups) {
            if (backup.failure) {
                if (!SameFailure(backup.failure, *failure)) {
                    BoardFault("BackUpCell fails otherwise than Policy Evaluation", board, format,
                               backup.cell,
                               "the working: " + FailureText(*backup.failure) +
                                   "; the command: " + FailureText(*failure));
                }
                return;
            }
        }
        BoardFault("Policy Evaluation fails where no cell's working does", board, format, cell,
                   FailureText(*failure));
    }
    for (const CellBackup& backup : backups) {
        const std::string written = swept.GetText(CellField::Vs, backup.cell);
        if (backup.failure || !backup.newValue ||
            RealToText(*backup.newValue, format.format) != written) {
            BoardFault("BackUpCell gives another value than Policy Evaluation writes", board,
                       format, backup.cell,
                       "the working: " +
                           (backup.failure    ? FailureText(*backup.failure)
                            : backup.newValue ? RealToText(*backup.newValue, format.format)
                                              : std::string("no value")) +
                           "; the command wrote \"" + Escaped(written) + "\"");
        }
    }
}

void CheckImprovement(const MemoryBoard& board, const NamedFormat& format, int cell) {
    const std::vector<int> free = FreeCells(board);
    std::vector<CellScores> scores;
    for (const int c : free) {
        scores.push_back(ScoreCell(board, format.format, c));
    }
    MemoryBoard improved = board;
    std::optional<CommandFailure> failure;
    try {
        ImprovePolicy(improved, format.format);
    } catch (const CommandFailure& stopped) {
        failure = stopped;
    }
    if (failure) {
        for (const CellScores& score : scores) {
            if (score.failure) {
                if (!SameFailure(score.failure, *failure)) {
                    BoardFault("ScoreCell fails otherwise than Policy Improvement", board, format,
                               score.cell,
                               "the working: " + FailureText(*score.failure) +
                                   "; the command: " + FailureText(*failure));
                }
                return;
            }
        }
        BoardFault("Policy Improvement fails where no cell's working does", board, format, cell,
                   FailureText(*failure));
    }
    for (const CellScores& score : scores) {
        const std::string written = improved.GetText(CellField::Policy, score.cell);
        if (score.failure || !score.winner || kPolicyCodes[*score.winner].code != written) {
            BoardFault("ScoreCell gives another winner than Policy Improvement writes", board,
                       format, score.cell,
                       "the working: " +
                           (score.failure  ? FailureText(*score.failure)
                            : score.winner ? std::string(kPolicyCodes[*score.winner].code)
                                           : std::string("no winner")) +
                           "; the command wrote \"" + Escaped(written) + "\"");
        }
    }
}

MemoryBoard BoardOf(const std::uint8_t* data, std::size_t size, int& cell) {
    MemoryBoard board;
    const std::size_t head = size < 6 ? size : 6;
    const std::string_view rest(reinterpret_cast<const char*>(data) + head, size - head);
    cell = head > 0 ? data[0] % kCellCount : 0;
    for (int c = 0; c < kCellCount; ++c) {
        board.SetText(CellField::Griglia, c, kObstacleMark);
    }
    const std::array<int, 5> around = Neighbourhood(cell);
    for (std::size_t i = 0; i < around.size(); ++i) {
        if (around[i] >= 0) {
            const std::uint8_t mark = 1 + i < head ? data[1 + i] : 0;
            board.SetText(CellField::Griglia, around[i], kMarks[mark % kMarks.size()]);
            board.SetText(CellField::Vs, around[i], "0");
            board.SetText(CellField::Policy, around[i], kInitialPolicy);
        }
    }

    std::vector<std::string_view> texts;
    for (std::size_t start = 0; start <= rest.size() && texts.size() <= kRinNeg;) {
        const std::size_t end = std::min(rest.find(kSeparator, start), rest.size());
        texts.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    if (head < 6) {
        texts.clear();
    }
    for (std::size_t slot = 0; slot < texts.size(); ++slot) {
        if (slot < kGamma) {
            const int c = around[slot % around.size()];
            if (c >= 0) {
                board.SetText(slot < kFirstPolicy ? CellField::Vs : CellField::Policy, c,
                              texts[slot]);
            }
        } else {
            board.SetText(kParameterFields[slot - kGamma], texts[slot]);
        }
    }
    return board;
}

}  // namespace
}  // namespace pi::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int cell = 0;
    const pi::MemoryBoard board = pi::fuzz::BoardOf(data, size, cell);
    // Italian in one format, the one the first byte's hundreds choose, to
    // keep an input's work small: the formats change only the numbers.
    const std::size_t italianFormat = size > 0 ? data[0] / pi::kCellCount : 0;
    static const pi::TableTranslator italian{pi::kItalianTable};
    for (std::size_t f = 0; f < pi::fuzz::Formats().size(); ++f) {
        const pi::fuzz::NamedFormat& format = pi::fuzz::Formats()[f];
        pi::fuzz::CheckTexts(board, format, cell, true);
        if (f == italianFormat) {
            pi::SetTranslator(&italian);
            pi::fuzz::CheckTexts(board, format, cell, false);
            pi::SetTranslator(nullptr);
        }
        pi::fuzz::CheckSweep(board, format, cell);
        pi::fuzz::CheckImprovement(board, format, cell);
    }
    return 0;
}
