// SPDX-License-Identifier: GPL-3.0-or-later
// The golden record: a fixed set of seeded sessions of clicks and edits,
// played on the engine and the command flow over a MemoryBoard. After every
// step the record holds each text that changed, the three flags, any message
// shown and any failure. Each session's record is reduced to a digest and
// compared with the digests this program wrote on x86-64 Linux, so that every
// machine and compiler that builds the engine must reproduce it bit for bit.
// Before every sweep and improvement each cell's working is taken, and its
// new value or winner must be what the command writes there, or its failure
// the command's where it stops.
//
// Nothing here depends on the standard library's choices: the sessions come
// from std::mt19937_64, whose output the C++ standard fixes, through the
// integer mappings of SeededDraw and this file, and every number text is
// spelled digit by digit.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "commandflow/CommandFlow.h"
#include "commandflow/Notifier.h"
#include "engine/Board.h"
#include "engine/CellBackup.h"
#include "engine/CellScores.h"
#include "engine/CommandFailure.h"
#include "engine/MemoryBoard.h"
#include "engine/NumberFormat.h"
#include "engine/NumberText.h"
#include "tests/support/SeededDraw.h"

namespace {

using pi::Board;
using pi::Button;
using pi::CellField;
using pi::NumberFormat;
using pi::TextField;
using pi::testing::SeededDraw;

constexpr int kSessionCount = 1000;
constexpr std::uint64_t kSeedBase = 0x60'1DE5'0000;

constexpr const char* kUsage =
    "usage: golden_record GOLDEN           compare every session with the file GOLDEN\n"
    "       golden_record --sessions N GOLDEN\n"
    "                                      compare the first N sessions alone\n"
    "       golden_record --write GOLDEN   play every session and write GOLDEN anew\n"
    "       golden_record --print SESSION  print one session's record, step by step\n"
    "\n"
    "After an intended change of the engine's results, regenerate the file on x86-64 Linux:\n"
    "  cmake --build build/default --target update-golden-record\n";

// --- The texts a user types --------------------------------------------------

const std::string kUnicodeMinus = "\u2212";

// The three formats of the sessions: decimal comma, decimal point, and the
// decimal comma with U+2212 as minus sign.
const std::array<NumberFormat, 3> kFormats = {NumberFormat{",", "-"}, NumberFormat{".", "-"},
                                              NumberFormat{",", kUnicodeMinus}};

// Makes the texts a user types. Each statement draws at most once, or its
// draws nest: C++ leaves open the order in which operands and arguments are
// evaluated, and compilers for different machines do choose differently.
class Typist {
  public:
    Typist(SeededDraw& draw, const NumberFormat& format) : draw_(draw), format_(format) {}

    // A number text of any kind, or no number at all.
    std::string AnyText() {
        const auto kind = draw_.Below(100);
        if (kind < 28) {
            const int integerDigits = draw_.Between(0, 3);
            return Plain(integerDigits, draw_.Between(0, 4));
        }
        if (kind < 38) {
            return LongDigits();
        }
        if (kind < 52) {
            return WithExponent();
        }
        if (kind < 60) {
            return Subnormal();
        }
        if (kind < 67) {
            return Respelled(draw_.Pick(kRangeLandmarks));
        }
        if (kind < 77) {
            return TieAtTheFifteenthDigit();
        }
        if (kind < 82) {
            return Respelled(draw_.Pick(kZeros));
        }
        return Junk();
    }

    // A short plain number, as most texts are.
    std::string Ordinary() {
        const int integerDigits = draw_.Between(0, 2);
        return Plain(integerDigits, draw_.Between(0, 3));
    }

    std::string Gamma() {
        const auto kind = draw_.Below(100);
        if (kind < 55) {
            return UsualGamma();
        }
        if (kind < 75) {
            std::string text = Sign(false) + "0";
            text += Separator();
            return text + Digits(draw_.Between(1, 17));
        }
        return AnyText();
    }
    std::string UsualGamma() {
        static constexpr std::array<std::string_view, 8> kUsual = {"0,9", "0,5", "0,99", "0,8",
                                                                   "1",   "0",   "0,95", "0,25"};
        return Respelled(draw_.Pick(kUsual));
    }

    std::string Teta() { return draw_.Percent(75) ? UsualTeta() : AnyText(); }
    std::string UsualTeta() {
        static constexpr std::array<std::string_view, 9> kUsual = {
            "0,1", "0,01", "0,001", "1E-05", "0,5", "5", "0", "1e-9", "2,5"};
        return Respelled(draw_.Pick(kUsual));
    }

    std::string Initial() { return draw_.Percent(60) ? Ordinary() : AnyText(); }

    // Rewards are whole numbers, so most texts are near whole.
    std::string Reward() {
        static constexpr std::array<std::string_view, 8> kEdges = {
            "32767", "-32768", "32768", "1E+5", "-32768,5", "0,5", "-2,5", "32767,5"};
        const auto kind = draw_.Below(100);
        if (kind < 45) {
            return UsualReward();
        }
        if (kind < 60) {
            return Respelled(draw_.Pick(kEdges));
        }
        if (kind < 80) {
            const std::string sign = Sign(draw_.Percent(50));
            return sign + Digits(draw_.Between(1, 2));
        }
        return AnyText();
    }

    // A text for one single box, as a user might type it there.
    std::string For(TextField field) {
        switch (field) {
            case TextField::Gamma:
                return Gamma();
            case TextField::Teta:
                return Teta();
            case TextField::Init:
                return Initial();
            case TextField::Delta:
                return AnyText();
            default:
                return Reward();
        }
    }
    std::string UsualReward() {
        static constexpr std::array<std::string_view, 9> kUsual = {"-1,0", "-1",  "0",   "1", "10",
                                                                   "-10",  "2,5", "3,5", "5"};
        return Respelled(draw_.Pick(kUsual));
    }

    std::string Mark() {
        static constexpr std::array<std::string_view, 10> kOdd = {"o", " T", "OO", "t", "T ",
                                                                  "0", "O ", "TT", "X", "OSTACOLO"};
        const auto kind = draw_.Below(100);
        if (kind < 66) {
            return "";
        }
        if (kind < 80) {
            return "O";
        }
        if (kind < 89) {
            return "T";
        }
        return std::string(draw_.Pick(kOdd));
    }

    std::string Policy() {
        static constexpr std::array<std::string_view, 15> kCodes = {
            "URDL", "RDL", "UDL", "URL", "URD", "UR", "UD", "UL",
            "RD",   "RL",  "DL",  "U",   "R",   "D",  "L"};
        static constexpr std::array<std::string_view, 9> kOdd = {
            "urdl", "URDL ", "LR", "", "TERMINALE", "OSTACOLO", "DU", " U", "UU"};
        return std::string(draw_.Percent(75) ? draw_.Pick(kCodes) : draw_.Pick(kOdd));
    }

  private:
    static constexpr std::array<std::string_view, 10> kRangeLandmarks = {
        "1,7976931348623157E+308", "-1,7976931348623157E+308",
        "1,7976931348623158E+308", "1,797693134862316E+308",
        "1,79769313486231E+308",   "2,2250738585072014E-308",
        "2,2250738585072011E-308", "1E+308",
        "9,99999999999999E+307",   "1E+309"};
    static constexpr std::array<std::string_view, 6> kZeros = {"0",      "-0",      "0,000",
                                                               "0E+999", "-0,0e-5", "000"};

    std::string Digits(int count) {
        std::string digits;
        for (int k = 0; k < count; ++k) {
            digits += static_cast<char>('0' + draw_.Below(10));
        }
        return digits;
    }

    // The separator the user types: mostly the format's own, sometimes the other.
    std::string Separator() {
        if (draw_.Percent(80)) {
            return format_.decimalSeparator;
        }
        return format_.decimalSeparator == "," ? "." : ",";
    }

    // A sign as typed: "-" or the format's minus sign, U+2212 even where the
    // format does not know it; "+" now and then.
    std::string Sign(bool negative) {
        if (!negative) {
            return draw_.Percent(10) ? "+" : "";
        }
        if (format_.minusSign == kUnicodeMinus) {
            return draw_.Percent(70) ? kUnicodeMinus : "-";
        }
        return draw_.Percent(93) ? "-" : kUnicodeMinus;
    }

    // A comma-format text as the user would type it in this format.
    std::string Respelled(std::string_view text) {
        std::string typed;
        for (std::size_t k = 0; k < text.size(); ++k) {
            if (text[k] == ',') {
                typed += Separator();
            } else if (text[k] == '-' && (k == 0 || text[k - 1] == 'E' || text[k - 1] == 'e')) {
                typed += Sign(true);
            } else {
                typed += text[k];
            }
        }
        return typed;
    }

    std::string Plain(int integerDigits, int fractionDigits) {
        std::string text = Sign(draw_.Percent(45));
        text += Digits(integerDigits);
        if (fractionDigits > 0 || integerDigits == 0) {
            text += Separator();
            text += Digits(std::max(fractionDigits, 1));
        }
        return text;
    }

    std::string LongDigits() {
        const int total = draw_.Percent(80) ? draw_.Between(16, 60) : draw_.Between(200, 420);
        const int point = draw_.Between(0, total);
        std::string digits = Digits(total);
        if (point < total) {
            digits.insert(static_cast<std::size_t>(point), Separator());
        }
        return Sign(draw_.Percent(40)) + digits;
    }

    std::string Exponent(int magnitude, bool negative) {
        std::string text = draw_.Percent(70) ? "E" : "e";
        if (negative) {
            text += Sign(true);
        } else if (draw_.Percent(60)) {
            text += "+";
        }
        if (draw_.Percent(15)) {
            text += "0";
        }
        return text + std::to_string(magnitude);
    }

    std::string WithExponent() {
        std::string mantissa = Digits(1);
        if (draw_.Percent(70)) {
            mantissa += Separator();
            mantissa += Digits(draw_.Between(1, 17));
        }
        const int magnitude = draw_.Percent(50) ? draw_.Between(0, 30) : draw_.Between(280, 330);
        std::string text = Sign(draw_.Percent(40)) + mantissa;
        return text + Exponent(magnitude, draw_.Percent(50));
    }

    std::string Subnormal() {
        std::string mantissa = std::string(1, static_cast<char>('1' + draw_.Below(9)));
        if (draw_.Percent(70)) {
            mantissa += Separator();
            mantissa += Digits(draw_.Between(1, 20));
        }
        std::string text = Sign(draw_.Percent(30)) + mantissa;
        return text + Exponent(draw_.Between(308, 326), true);
    }

    // An exact double with 16 significant digits, the last a 5: m * 2^-k with
    // m odd, written out exactly. Its 15-digit rounding is a tie.
    std::string TieAtTheFifteenthDigit() {
        constexpr std::uint64_t kLow = 1'000'000'000'000'000;  // 10^15
        constexpr std::uint64_t kHigh = 10 * kLow;
        const int k = draw_.Between(1, 22);
        std::uint64_t power = 1;  // 5^k
        for (int i = 0; i < k; ++i) {
            power *= 5;
        }
        // m * 5^k in [10^15, 10^16), m odd: its decimal digits are those of m * 2^-k.
        const std::uint64_t lowest = (kLow + power - 1) / power;
        const std::uint64_t highest = (kHigh - 1) / power;
        std::uint64_t m = lowest + draw_.Below(highest - lowest + 1);
        if (m % 2 == 0) {
            m = m + 1 <= highest ? m + 1 : m - 1;
        }
        std::string digits = std::to_string(m * power);
        const auto fraction = static_cast<std::size_t>(k);
        if (fraction >= digits.size()) {
            digits = "0" + Separator() + std::string(fraction - digits.size(), '0') + digits;
        } else {
            digits.insert(digits.size() - fraction, Separator());
        }
        return Sign(draw_.Percent(40)) + digits;
    }

    std::string Junk() {
        static constexpr std::array<std::string_view, 16> kJunk = {
            "",     " ",      "abc", "1,2,3", "OSTACOLO", "1e", "--1",    "1E+400",
            "0x10", "\t0,5 ", "inf", "nan",   "1 2",      "E5", "1,5 E3", "\u00A01"};
        return std::string(draw_.Pick(kJunk));
    }

    SeededDraw& draw_;
    const NumberFormat& format_;
};

// --- The record ----------------------------------------------------------------

constexpr std::array<TextField, 7> kTextFields = {
    TextField::Init,    TextField::Gamma,  TextField::Teta,  TextField::Delta,
    TextField::RinNull, TextField::RinPos, TextField::RinNeg};
constexpr std::array<CellField, 3> kCellFields = {CellField::Griglia, CellField::Vs,
                                                  CellField::Policy};
constexpr std::array<Button, 3> kButtons = {Button::Inizializza, Button::Evaluation,
                                            Button::Improvement};
constexpr std::array<TextField, 6> kParameters = {TextField::Init,   TextField::Gamma,
                                                  TextField::Teta,   TextField::RinNull,
                                                  TextField::RinPos, TextField::RinNeg};
constexpr std::size_t kBoxCount = kTextFields.size() + kCellFields.size() * pi::kCellCount;

// Names of the record's own, so that it does not follow the engine's wording.
std::string_view NameOf(TextField field) {
    constexpr std::array<std::string_view, 7> kNames = {"Init",    "Gamma",  "Teta",  "Delta",
                                                        "RinNull", "RinPos", "RinNeg"};
    return kNames[static_cast<std::size_t>(field)];
}
std::string NameOf(CellField field, int cell) {
    constexpr std::array<std::string_view, 3> kNames = {"Griglia", "Vs", "Policy"};
    return std::string(kNames[static_cast<std::size_t>(field)]) + "(" + std::to_string(cell) + ")";
}
std::string NameOf(const pi::Box& box) {
    if (const auto* field = std::get_if<TextField>(&box)) {
        return std::string(NameOf(*field));
    }
    const auto& cell = std::get<pi::CellBox>(box);
    return NameOf(cell.field, cell.cell);
}
// The names of every box, in the order of the record: the single boxes,
// then the arrays.
const std::vector<std::string>& BoxNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (TextField field : kTextFields) {
            all.emplace_back(NameOf(field));
        }
        for (CellField field : kCellFields) {
            for (int cell = 0; cell < pi::kCellCount; ++cell) {
                all.push_back(NameOf(field, cell));
            }
        }
        return all;
    }();
    return names;
}
std::string_view NameOf(Button button) {
    constexpr std::array<std::string_view, 3> kNames = {"Inizializza", "Evaluation", "Improvement"};
    return kNames[static_cast<std::size_t>(button)];
}
std::string_view NameOf(pi::FailureReason reason) {
    switch (reason) {
        case pi::FailureReason::NotANumber:
            return "NotANumber";
        case pi::FailureReason::BeyondRealRange:
            return "BeyondRealRange";
        case pi::FailureReason::BeyondWholeRange:
            return "BeyondWholeRange";
        case pi::FailureReason::ResultBeyondRange:
            return "ResultBeyondRange";
    }
    return "?";
}

// A text in double quotes, every byte outside printable ASCII as \xNN.
void AppendQuoted(std::string& out, std::string_view text) {
    constexpr std::string_view kHex = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    out += '"';
}

void SetTextOf(Board& board, const pi::Box& box, std::string_view text) {
    if (const auto* field = std::get_if<TextField>(&box)) {
        board.SetText(*field, text);
        return;
    }
    const auto& cell = std::get<pi::CellBox>(box);
    board.SetText(cell.field, cell.cell, text);
}

std::string Flags(const Board& board) {
    std::string flags;
    for (Button button : kButtons) {
        flags += board.IsEnabled(button) ? '1' : '0';
    }
    return flags;
}

// FNV-1a, 64 bits: defined byte by byte, so the same everywhere.
class Digest {
  public:
    void Add(std::string_view bytes) {
        for (const char c : bytes) {
            state_ = (state_ ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        }
    }
    std::uint64_t value() const { return state_; }
    // Four hex digits that change with the whole state.
    std::uint16_t Short() const {
        return static_cast<std::uint16_t>(state_ ^ (state_ >> 16) ^ (state_ >> 32) ^
                                          (state_ >> 48));
    }

  private:
    std::uint64_t state_ = 0xcbf29ce484222325ULL;
};

// A MemoryBoard that notes which boxes were written since the last look, so
// that the record compares those alone.
class WatchedBoard final : public Board {
  public:
    WatchedBoard() { written_.fill(true); }

    std::string GetText(TextField field) const override { return board_.GetText(field); }
    std::string GetText(CellField field, int cell) const override {
        return board_.GetText(field, cell);
    }
    void SetText(TextField field, std::string_view text) override {
        board_.SetText(field, text);
        written_[Slot(field)] = true;
    }
    void SetText(CellField field, int cell, std::string_view text) override {
        board_.SetText(field, cell, text);
        written_[Slot(field, cell)] = true;
    }
    bool IsEnabled(Button button) const override { return board_.IsEnabled(button); }
    void SetEnabled(Button button, bool enabled) override { board_.SetEnabled(button, enabled); }

    // Whether the box in the record's order was written; clears the note.
    bool TakeWritten(std::size_t slot) { return std::exchange(written_[slot], false); }

  private:
    static std::size_t Slot(TextField field) { return static_cast<std::size_t>(field); }
    static std::size_t Slot(CellField field, int cell) {
        return kTextFields.size() + static_cast<std::size_t>(field) * pi::kCellCount +
               static_cast<std::size_t>(cell);
    }

    pi::MemoryBoard board_;
    std::array<bool, kBoxCount> written_{};
};

// Shows nothing; keeps what would have been shown, with the flags at that moment.
class MessageLog final : public pi::Notifier {
  public:
    explicit MessageLog(const Board& board) : board_(board) {}
    void ShowMessage(std::string_view text, pi::Continuation then) override {
        Keep("message", text);
        then();
    }
    void ShowWarning(std::string_view text, pi::Continuation then) override {
        Keep("warning", text);
        then();
    }

    // The lines of what was shown since the last call.
    void Flush(std::string& out) {
        out += pending_;
        pending_.clear();
    }
    long count() const { return count_; }

  private:
    void Keep(std::string_view kind, std::string_view text) {
        pending_ += "  ";
        pending_ += kind;
        pending_ += ' ';
        AppendQuoted(pending_, text);
        pending_ += " flags ";
        pending_ += Flags(board_);
        pending_ += '\n';
        ++count_;
    }

    const Board& board_;
    std::string pending_;
    long count_ = 0;
};

struct SessionResult {
    std::uint64_t digest = 0;
    std::string stepDigests;  // four hex digits per step, step 0 first
    std::vector<std::string> actions;
    long clicks = 0;
    long commands = 0;
    long failures = 0;
    long messages = 0;
    long sumsCompared = 0;  // cells whose working was compared with a command's result
    std::vector<std::string> sumsDiffering;
};

// --- A cell's working against what the command writes -------------------------

// The workings of every cell taken before a sweep or an improvement.
struct Workings {
    std::vector<pi::CellBackup> backups;
    std::vector<pi::CellScores> scores;
};

Workings TakeWorkings(Button button, const Board& board, const NumberFormat& format) {
    Workings workings;
    for (int cell = 0; cell < pi::kCellCount; ++cell) {
        if (button == Button::Evaluation) {
            workings.backups.push_back(pi::BackUpCell(board, format, cell));
        } else if (button == Button::Improvement) {
            workings.scores.push_back(pi::ScoreCell(board, format, cell));
        }
    }
    return workings;
}

bool SameFailure(const std::optional<pi::CommandFailure>& working,
                 const pi::CommandFailure& stopped) {
    return working && working->box() == stopped.box() && working->reason() == stopped.reason() &&
           working->text() == stopped.text();
}

// Each free cell's new value or winner as the command wrote it or, when it
// stopped at a cell, that cell's working failing as it did. A sweep stopped
// at Teta has written its values.
void CompareWorkings(const Workings& workings, const Board& board, const NumberFormat& format,
                     const std::optional<pi::CommandFailure>& failure, SessionResult& result,
                     std::size_t step) {
    const bool written =
        !failure || (!workings.backups.empty() && failure->box() == pi::Box{TextField::Teta});
    bool failureFound = false;
    for (int cell = 0; cell < pi::kCellCount; ++cell) {
        const auto slot = static_cast<std::size_t>(cell);
        std::string mine;
        std::string theirs;
        std::optional<pi::CommandFailure> cellFailure;
        bool free = false;
        if (!workings.backups.empty()) {
            const pi::CellBackup& backup = workings.backups[slot];
            free = backup.kind == pi::CellKind::Free;
            cellFailure = backup.failure;
            mine = backup.newValue ? pi::RealToText(*backup.newValue, format) : "(none)";
            theirs = board.GetText(CellField::Vs, cell);
        } else {
            const pi::CellScores& scores = workings.scores[slot];
            free = scores.kind == pi::CellKind::Free;
            cellFailure = scores.failure;
            mine = scores.winner ? std::string(pi::kPolicyCodes[*scores.winner].code) : "(none)";
            theirs = board.GetText(CellField::Policy, cell);
        }
        if (!free) {
            continue;
        }
        ++result.sumsCompared;
        std::string wrong;
        if (written) {
            if (cellFailure || mine != theirs) {
                wrong = "gives " + mine + ", the command wrote " + theirs;
            }
        } else if (!failureFound && cellFailure) {
            // The command stops at the first free cell that fails.
            failureFound = true;
            if (!SameFailure(cellFailure, *failure)) {
                wrong = "fails otherwise than the command";
            }
        }
        if (!wrong.empty()) {
            result.sumsDiffering.push_back("step " + std::to_string(step) + " cell " +
                                           std::to_string(cell) + ": the working " + wrong);
        }
    }
    if (!written && !failureFound) {
        result.sumsDiffering.push_back("step " + std::to_string(step) +
                                       ": the command failed, no cell's working did");
    }
}

void AppendHex(std::string& out, std::uint64_t value, int digits) {
    constexpr std::string_view kHex = "0123456789abcdef";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        out += kHex[(value >> shift) & 0xF];
    }
}

// Plays one session. Step 0 is the start: the start texts, a random grid and
// random parameters. Every later step is a click or an edit. `print`, when
// given, receives the record as it is digested.
SessionResult PlaySession(int session, std::ostream* print) {
    SeededDraw draw(kSeedBase + static_cast<std::uint64_t>(session));
    const NumberFormat& format = kFormats[static_cast<std::size_t>(draw.Below(kFormats.size()))];
    Typist typist(draw, format);
    WatchedBoard board;
    MessageLog log(board);

    const int stepCount = draw.Between(70, 210);
    constexpr std::array<int, 3> kEditRates = {6, 16, 32};
    const int editRate = draw.Pick(kEditRates);

    for (int cell = 0; cell < pi::kCellCount; ++cell) {
        board.SetText(CellField::Griglia, cell, typist.Mark());
    }
    for (TextField field : kParameters) {
        if (draw.Percent(60)) {
            board.SetText(field, typist.For(field));
        }
    }

    SessionResult result;
    Digest digest;
    std::vector<std::string> shown(kBoxCount);  // the texts as last recorded, all empty at first
    std::string step;

    auto record = [&](std::string_view action, const std::optional<pi::CommandFailure>& failure) {
        step.clear();
        step += "step ";
        step += std::to_string(result.actions.size());
        step += ' ';
        step += action;
        step += '\n';
        // Each text that changed since the last step, in the order of BoxNames().
        const std::vector<std::string>& names = BoxNames();
        std::size_t slot = 0;
        auto compare = [&](auto&&... box) {
            if (board.TakeWritten(slot)) {
                std::string text = board.GetText(box...);
                if (text != shown[slot]) {
                    step += "  ";
                    step += names[slot];
                    step += ' ';
                    AppendQuoted(step, text);
                    step += '\n';
                    shown[slot] = std::move(text);
                }
            }
            ++slot;
        };
        for (TextField field : kTextFields) {
            compare(field);
        }
        for (CellField field : kCellFields) {
            for (int cell = 0; cell < pi::kCellCount; ++cell) {
                compare(field, cell);
            }
        }
        step += "  flags ";
        step += Flags(board);
        step += '\n';
        log.Flush(step);
        if (failure) {
            step += "  failure ";
            step += NameOf(failure->box());
            step += ' ';
            step += NameOf(failure->reason());
            step += ' ';
            AppendQuoted(step, failure->text());
            step += '\n';
            ++result.failures;
        }
        digest.Add(step);
        AppendHex(result.stepDigests, digest.Short(), 4);
        result.actions.emplace_back(action);
        if (print != nullptr) {
            *print << step;
        }
    };

    // The box a command stopped at; the user often mends it next.
    std::optional<pi::Box> stoppedAt;

    record("start", std::nullopt);
    for (int k = 1; k <= stepCount; ++k) {
        if (stoppedAt && draw.Percent(60)) {
            pi::Box box = *stoppedAt;
            stoppedAt.reset();
            std::string text;
            if (const auto* field = std::get_if<TextField>(&box)) {
                text = *field == TextField::Gamma  ? typist.UsualGamma()
                       : *field == TextField::Teta ? typist.UsualTeta()
                       : *field == TextField::Init ? typist.Ordinary()
                                                   : typist.UsualReward();
            } else if (draw.Percent(50)) {
                // A value or a discount factor too large, most likely.
                box = TextField::Gamma;
                text = typist.UsualGamma();
            } else {
                text = typist.Ordinary();
            }
            SetTextOf(board, box, text);
            record("mend " + NameOf(box), std::nullopt);
            continue;
        }
        if (!draw.Percent(editRate)) {
            // A click: mostly on an enabled button, as a user would.
            std::vector<Button> enabled;
            for (Button button : kButtons) {
                if (board.IsEnabled(button)) {
                    enabled.push_back(button);
                }
            }
            Button button = draw.Pick(kButtons);
            if (!enabled.empty() && draw.Percent(88)) {
                button = enabled[static_cast<std::size_t>(draw.Below(enabled.size()))];
            }
            ++result.clicks;
            std::string action = "click " + std::string(NameOf(button));
            std::optional<pi::CommandFailure> failure;
            if (!board.IsEnabled(button)) {
                action += " (disabled)";
            } else {
                ++result.commands;
                const Workings workings = TakeWorkings(button, board, format);
                try {
                    pi::RunButtonCommand(button, board, format, log);
                } catch (const pi::CommandFailure& stopped) {
                    failure = stopped;
                    stoppedAt = stopped.box();
                }
                if (!workings.backups.empty() || !workings.scores.empty()) {
                    CompareWorkings(workings, board, format, failure, result,
                                    result.actions.size());
                }
            }
            record(action, failure);
            continue;
        }

        // An edit of one box.
        const auto target = draw.Below(100);
        const int cell = static_cast<int>(draw.Below(pi::kCellCount));
        std::string action = "edit ";
        std::string text;
        if (target < 30) {
            text = typist.Mark();
            action += NameOf(CellField::Griglia, cell);
            board.SetText(CellField::Griglia, cell, text);
        } else if (target < 55) {
            text = draw.Percent(60) ? typist.Ordinary() : typist.AnyText();
            action += NameOf(CellField::Vs, cell);
            board.SetText(CellField::Vs, cell, text);
        } else if (target < 72) {
            text = typist.Policy();
            action += NameOf(CellField::Policy, cell);
            board.SetText(CellField::Policy, cell, text);
        } else {
            const TextField field = target < 95 ? draw.Pick(kParameters) : TextField::Delta;
            text = typist.For(field);
            action += NameOf(field);
            board.SetText(field, text);
        }
        record(action, std::nullopt);
    }
    result.digest = digest.value();
    result.messages = log.count();
    return result;
}

// --- The golden file -----------------------------------------------------------

struct GoldenSession {
    int session = -1;
    std::uint64_t digest = 0;
    std::string stepDigests;
};

std::string GoldenLine(int session, const SessionResult& result) {
    std::string line =
        std::to_string(session) + ' ' + std::to_string(result.stepDigests.size() / 4) + ' ';
    AppendHex(line, result.digest, 16);
    return line + ' ' + result.stepDigests + '\n';
}

bool ReadGolden(const std::string& path, std::vector<GoldenSession>& sessions) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "golden_record: cannot read " << path << "\n";
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        GoldenSession entry;
        std::size_t steps = 0;
        std::string digest;
        fields >> entry.session >> steps >> digest >> entry.stepDigests;
        if (!fields || digest.size() != 16 || entry.stepDigests.size() != 4 * steps) {
            std::cerr << "golden_record: malformed line in " << path << ": " << line.substr(0, 60)
                      << "\n";
            return false;
        }
        entry.digest = std::stoull(digest, nullptr, 16);
        sessions.push_back(std::move(entry));
    }
    return true;
}

struct Totals {
    long steps = 0;
    long clicks = 0;
    long commands = 0;
    long failures = 0;
    long messages = 0;
    long sumsCompared = 0;
    void Add(const SessionResult& result) {
        sumsCompared += result.sumsCompared;
        steps += static_cast<long>(result.actions.size());
        clicks += result.clicks;
        commands += result.commands;
        failures += result.failures;
        messages += result.messages;
    }
};

void PrintTotals(int sessions, const Totals& totals) {
    std::cout << sessions << " sessions, " << totals.steps << " steps, " << totals.clicks
              << " clicks (" << totals.commands << " on enabled buttons, " << totals.failures
              << " failures, " << totals.messages << " messages), " << totals.sumsCompared
              << " cells' workings compared with the commands\n";
}

int Write(const std::string& path) {
    std::string file =
        "# The golden record of the engine, written by golden_record --write on x86-64 Linux.\n"
        "# One line per session: its number, its steps, the digest of its whole record,\n"
        "# and four hex digits per step that follow the record up to that step.\n";
    Totals totals;
    for (int session = 0; session < kSessionCount; ++session) {
        const SessionResult result = PlaySession(session, nullptr);
        totals.Add(result);
        file += GoldenLine(session, result);
    }
    std::ofstream out(path, std::ios::binary);
    out << file;
    if (!out) {
        std::cerr << "golden_record: cannot write " << path << "\n";
        return 2;
    }
    std::cout << "golden_record: wrote " << path << ": ";
    PrintTotals(kSessionCount, totals);
    return 0;
}

// Compares sessions 0 to sessions - 1 with the file, which holds them all.
int Check(const std::string& path, int sessions) {
    std::vector<GoldenSession> golden;
    if (!ReadGolden(path, golden)) {
        return 2;
    }
    if (golden.size() != static_cast<std::size_t>(kSessionCount)) {
        std::cerr << "golden_record: " << path << " holds " << golden.size()
                  << " sessions, the program plays " << kSessionCount << "\n";
        return 1;
    }
    Totals totals;
    int differing = 0;
    long sumsDiffering = 0;
    for (int session = 0; session < sessions; ++session) {
        const SessionResult result = PlaySession(session, nullptr);
        totals.Add(result);
        for (const std::string& wrong : result.sumsDiffering) {
            std::cerr << "golden_record: session " << session << ", " << wrong << "\n";
            ++sumsDiffering;
        }
        const GoldenSession& expected = golden[static_cast<std::size_t>(session)];
        if (expected.session == session && expected.digest == result.digest &&
            expected.stepDigests == result.stepDigests) {
            continue;
        }
        if (++differing > 1) {
            continue;
        }
        // The first step whose running digest differs; a shorter record
        // differs at its end.
        std::size_t step = 0;
        const std::size_t common =
            std::min(expected.stepDigests.size(), result.stepDigests.size()) / 4;
        while (step < common &&
               expected.stepDigests.compare(4 * step, 4, result.stepDigests, 4 * step, 4) == 0) {
            ++step;
        }
        std::cerr << "golden_record: session " << session << " differs first at step " << step;
        if (step < result.actions.size()) {
            std::cerr << " (" << result.actions[step] << ")";
        }
        std::cerr << ".\n  Compare `golden_record --print " << session
                  << "` here and on x86-64 Linux.\n";
    }
    PrintTotals(sessions, totals);
    if (sumsDiffering > 0 || totals.sumsCompared == 0) {
        std::cerr << "golden_record: " << sumsDiffering << " of " << totals.sumsCompared
                  << " cells' workings differ from what the commands wrote\n";
        return 1;
    }
    if (differing > 0) {
        std::cerr << "golden_record: " << differing << " of " << sessions
                  << " sessions differ from " << path << "\n";
        return 1;
    }
    if (sessions < kSessionCount) {
        std::cout << "golden_record: the first " << sessions << " of " << kSessionCount
                  << " sessions match " << path << "\n";
        return 0;
    }
    std::cout << "golden_record: every session matches " << path << "\n";
    return 0;
}

// The whole number `argument` spells, if it lies in [lowest, highest].
std::optional<int> NumberIn(const std::string& argument, int lowest, int highest) {
    char* end = nullptr;
    const long number = std::strtol(argument.c_str(), &end, 10);
    if (end == argument.c_str() || *end != '\0' || number < lowest || number > highest) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

int Print(const std::string& argument) {
    const std::optional<int> session = NumberIn(argument, 0, kSessionCount - 1);
    if (!session) {
        std::cerr << "golden_record: no session " << argument << " (0.." << kSessionCount - 1
                  << ")\n";
        return 2;
    }
#ifdef _WIN32
    // The same bytes as on other systems, so that the outputs compare.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const SessionResult result = PlaySession(*session, &std::cout);
    std::string digest;
    AppendHex(digest, result.digest, 16);
    std::cout << "digest " << digest << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && !args[0].starts_with("-")) {
        return Check(args[0], kSessionCount);
    }
    if (args.size() == 3 && args[0] == "--sessions" && !args[2].starts_with("-")) {
        const std::optional<int> sessions = NumberIn(args[1], 1, kSessionCount);
        if (!sessions) {
            std::cerr << "golden_record: --sessions takes 1.." << kSessionCount << ", not "
                      << args[1] << "\n";
            return 2;
        }
        return Check(args[2], *sessions);
    }
    if (args.size() == 2 && args[0] == "--write") {
        return Write(args[1]);
    }
    if (args.size() == 2 && args[0] == "--print") {
        return Print(args[1]);
    }
    std::cerr << kUsage;
    return 2;
}
