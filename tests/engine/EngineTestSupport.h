// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Board.h"
#include "engine/CommandFailure.h"
#include "engine/MemoryBoard.h"
#include "engine/NumberFormat.h"
#include "engine/PolicyCode.h"

namespace pi {

// Readable names in test output: "Vs(42)", "Gamma".
inline void PrintTo(const CellBox& box, std::ostream* os) {
    *os << BoxName(box);
}
inline void PrintTo(const Box& box, std::ostream* os) {
    *os << BoxName(box);
}
inline void PrintTo(FailureReason reason, std::ostream* os) {
    *os << FactsOf(reason).name;
}

}  // namespace pi

namespace pi::testing {

// A board whose marks come from ten rows of ten characters: '.' leaves the
// mark empty, any other character becomes a one-letter mark ("O", "T", "o").
// For boards whose picture is the point; BoardWithMarks for a few marks.
inline MemoryBoard BoardWithGrid(const std::array<std::string_view, kGridSide>& rows) {
    MemoryBoard board;
    for (int row = 0; row < kGridSide; ++row) {
        for (int column = 0; column < kGridSide; ++column) {
            const char mark = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (mark != '.') {
                board.SetText(CellField::Griglia, row * kGridSide + column, std::string(1, mark));
            }
        }
    }
    return board;
}

// The Griglia text of one cell: {45, "O"}.
struct CellMark {
    int cell;
    std::string_view mark;
};

inline void SetMarks(Board& board, const std::vector<CellMark>& marks) {
    for (const CellMark& mark : marks) {
        board.SetText(CellField::Griglia, mark.cell, mark.mark);
    }
}

// A board with the start texts and these marks, every other mark empty:
// BoardWithMarks({{45, "O"}, {44, "T"}}).
inline MemoryBoard BoardWithMarks(const std::vector<CellMark>& marks) {
    MemoryBoard board;
    SetMarks(board, marks);
    return board;
}

// A policy code worked out from the moves it names: its letters in the
// order U, R, D, L, and the weight of each named move, 1, 0.5, the double
// nearest to one third, or 0.25 for one to four moves.
struct DerivedCode {
    std::string letters;
    std::vector<std::size_t> moves;  // 0 Up, 1 Right, 2 Down, 3 Left, ascending
    double weight = 0.0;
    MoveProbabilities probabilities;
};

// The codes of the 15 non-empty sets of moves, in the order the improvement
// scores them: more moves first, then by the first move in which they differ.
inline const std::vector<DerivedCode>& DerivedPolicyCodes() {
    static const std::vector<DerivedCode> codes = [] {
        volatile double one = 1.0;
        volatile double three = 3.0;
        const double weights[] = {1.0, 0.5, one / three, 0.25};
        constexpr std::string_view kLetters = "URDL";
        std::vector<DerivedCode> all;
        for (unsigned set = 1; set < 16; ++set) {
            DerivedCode code;
            double* const slots[] = {&code.probabilities.pU, &code.probabilities.pR,
                                     &code.probabilities.pD, &code.probabilities.pL};
            for (std::size_t move = 0; move < 4; ++move) {
                if ((set & (1U << move)) != 0) {
                    code.moves.push_back(move);
                }
            }
            code.weight = weights[code.moves.size() - 1];
            for (const std::size_t move : code.moves) {
                code.letters += kLetters[move];
                *slots[move] = code.weight;
            }
            all.push_back(std::move(code));
        }
        std::sort(all.begin(), all.end(), [](const DerivedCode& a, const DerivedCode& b) {
            if (a.moves.size() != b.moves.size()) {
                return a.moves.size() > b.moves.size();
            }
            return a.moves < b.moves;
        });
        return all;
    }();
    return codes;
}

inline const NumberFormat kComma = CommaFormat();
inline const NumberFormat kDot = {".", "-"};
// A format whose minus sign lies outside ASCII (U+2212) and whose decimal
// separator is the Arabic one (U+066B).
inline const NumberFormat kUnicode = {"\u066B", "\u2212"};

// Replaces the comma and the leading "-" of a comma-format text by the
// format's own separator and minus sign.
inline std::string Respell(std::string_view text, const NumberFormat& format) {
    std::string result;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == ',') {
            result += format.decimalSeparator;
        } else if (text[k] == '-' && k == 0) {
            result += format.minusSign;
        } else {
            result += text[k];
        }
    }
    return result;
}

inline void SetAll(Board& board, CellField field, std::string_view text) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        board.SetText(field, cell, text);
    }
}

// Every text of a board, to compare the board before and after a command.
struct BoardTexts {
    std::vector<std::pair<std::string, std::string>> texts;  // name, text
};

inline BoardTexts Snapshot(const Board& board) {
    BoardTexts snapshot;
    for (const TextFieldFacts& facts : kTextFields) {
        snapshot.texts.emplace_back(facts.name, board.GetText(facts.field));
    }
    for (const CellFieldFacts& facts : kCellFields) {
        for (int cell = 0; cell < kCellCount; ++cell) {
            snapshot.texts.emplace_back(BoxName(CellBox{facts.field, cell}),
                                        board.GetText(facts.field, cell));
        }
    }
    return snapshot;
}

// The names of the boxes whose text differs between two snapshots, in the
// order Init, Gamma, Teta, Delta, RinNull, RinPos, RinNeg, Griglia, Vs, Policy.
inline std::vector<std::string> ChangedBoxes(const BoardTexts& before, const BoardTexts& after) {
    std::vector<std::string> changed;
    for (std::size_t k = 0; k < before.texts.size(); ++k) {
        if (before.texts[k].second != after.texts[k].second) {
            changed.push_back(before.texts[k].first);
        }
    }
    return changed;
}

// A board that records, by box name, every text read and written.
class RecordingBoard final : public Board {
  public:
    explicit RecordingBoard(MemoryBoard texts = MemoryBoard()) : texts_(std::move(texts)) {}

    std::string GetText(TextField field) const override {
        reads_.push_back(BoxName(field));
        return texts_.GetText(field);
    }
    std::string GetText(CellField field, int cell) const override {
        reads_.push_back(BoxName(CellBox{field, cell}));
        return texts_.GetText(field, cell);
    }
    void SetText(TextField field, std::string_view text) override {
        writes_.push_back(BoxName(field));
        texts_.SetText(field, text);
    }
    void SetText(CellField field, int cell, std::string_view text) override {
        writes_.push_back(BoxName(CellBox{field, cell}));
        texts_.SetText(field, cell, text);
    }
    bool IsEnabled(Button button) const override { return texts_.IsEnabled(button); }
    void SetEnabled(Button button, bool enabled) override {
        writes_.push_back("button");
        texts_.SetEnabled(button, enabled);
    }

    const std::vector<std::string>& reads() const { return reads_; }
    const std::vector<std::string>& writes() const { return writes_; }
    bool WasRead(std::string_view name) const {
        return std::find(reads_.begin(), reads_.end(), name) != reads_.end();
    }
    std::ptrdiff_t ReadCount(std::string_view name) const {
        return std::count(reads_.begin(), reads_.end(), name);
    }
    // The names read that start with `prefix`, such as every "Vs(".
    std::vector<std::string> ReadsOf(std::string_view prefix) const {
        std::vector<std::string> names;
        for (const std::string& name : reads_) {
            if (std::string_view(name).starts_with(prefix)) {
                names.push_back(name);
            }
        }
        return names;
    }
    void ForgetReads() { reads_.clear(); }

  private:
    MemoryBoard texts_;
    mutable std::vector<std::string> reads_;
    std::vector<std::string> writes_;
};

// The failure a command throws, or nothing when it completes.
template <typename Command>
std::optional<CommandFailure> FailureOf(Command&& command) {
    try {
        std::forward<Command>(command)();
    } catch (const CommandFailure& failure) {
        return failure;
    }
    return std::nullopt;
}

// Checks a failure against the box, text and reason it should name.
inline ::testing::AssertionResult IsFailure(const std::optional<CommandFailure>& failure,
                                            const Box& box, std::string_view text,
                                            FailureReason reason) {
    if (!failure) {
        return ::testing::AssertionFailure() << "the command did not fail";
    }
    if (failure->box() != box || failure->text() != text || failure->reason() != reason) {
        return ::testing::AssertionFailure()
               << "failed with " << BoxName(failure->box()) << ", text \"" << failure->text()
               << "\", reason " << FactsOf(failure->reason()).name << "; expected " << BoxName(box)
               << ", text \"" << text << "\", reason " << FactsOf(reason).name;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace pi::testing
