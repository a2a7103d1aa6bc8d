#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

namespace pi {

// Readable names in test output: "Vs(42)", "Gamma".
inline void PrintTo(const CellBox& box, std::ostream* os) {
    *os << BoxName(box);
}
inline void PrintTo(const Box& box, std::ostream* os) {
    *os << BoxName(box);
}

}  // namespace pi

namespace pi::testing {

// A board whose marks come from ten rows of ten characters: '.' leaves the
// mark empty, any other character becomes a one-letter mark ("O", "T", "o").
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

// The name of a box as the tests spell it, independent of the engine's own.
inline std::string NameOf(TextField field) {
    constexpr std::array<std::string_view, 7> kNames = {"Init",    "Gamma",  "Teta",  "Delta",
                                                        "RinNull", "RinPos", "RinNeg"};
    return std::string(kNames[static_cast<std::size_t>(field)]);
}
inline std::string NameOf(CellField field, int cell) {
    constexpr std::array<std::string_view, 3> kNames = {"Griglia", "Vs", "Policy"};
    return std::string(kNames[static_cast<std::size_t>(field)]) + "(" + std::to_string(cell) + ")";
}

inline constexpr std::array<TextField, 7> kTextFields = {
    TextField::Init,    TextField::Gamma,  TextField::Teta,  TextField::Delta,
    TextField::RinNull, TextField::RinPos, TextField::RinNeg};
inline constexpr std::array<CellField, 3> kCellFields = {CellField::Griglia, CellField::Vs,
                                                         CellField::Policy};

// Every text of a board, to compare the board before and after a command.
struct BoardTexts {
    std::vector<std::pair<std::string, std::string>> texts;  // name, text
};

inline BoardTexts Snapshot(const Board& board) {
    BoardTexts snapshot;
    for (TextField field : kTextFields) {
        snapshot.texts.emplace_back(NameOf(field), board.GetText(field));
    }
    for (CellField field : kCellFields) {
        for (int cell = 0; cell < kCellCount; ++cell) {
            snapshot.texts.emplace_back(NameOf(field, cell), board.GetText(field, cell));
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
        reads_.push_back(NameOf(field));
        return texts_.GetText(field);
    }
    std::string GetText(CellField field, int cell) const override {
        reads_.push_back(NameOf(field, cell));
        return texts_.GetText(field, cell);
    }
    void SetText(TextField field, std::string_view text) override {
        writes_.push_back(NameOf(field));
        texts_.SetText(field, text);
    }
    void SetText(CellField field, int cell, std::string_view text) override {
        writes_.push_back(NameOf(field, cell));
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
    long ReadCount(std::string_view name) const {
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
               << "\", reason " << static_cast<int>(failure->reason()) << "; expected "
               << BoxName(box) << ", text \"" << text << "\", reason " << static_cast<int>(reason);
    }
    return ::testing::AssertionSuccess();
}

}  // namespace pi::testing
