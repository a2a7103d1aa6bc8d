// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BoardPicture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/NumberText.h"
#include "engine/PolicyCode.h"
#include "ui/ShortNumber.h"
#include "ui/Translate.h"

namespace pi {

namespace {

// The words of the cells' alternatives, translated once for a whole picture.
struct Words {
    std::string obstacle;
    std::string terminal;
    std::string free;
    std::string value;
    std::string valueOutside;
    std::string noValue;
    std::string unreadValue;
    std::string moves;
    std::string noPolicy;
    std::string notACode;
    // In the order of kMoves.
    std::array<std::string, kMoves.size()> move;
};

std::string MoveName(Move move) {
    switch (move) {
        case Move::Up:
            //: A move of a policy, in the list of a cell's moves.
            return PI_TR("BoardPicture", "up");
        case Move::Right:
            //: A move of a policy, in the list of a cell's moves.
            return PI_TR("BoardPicture", "right");
        case Move::Down:
            //: A move of a policy, in the list of a cell's moves.
            return PI_TR("BoardPicture", "down");
        case Move::Left:
            //: A move of a policy, in the list of a cell's moves.
            return PI_TR("BoardPicture", "left");
    }
    return {};
}

Words TranslatedWords() {
    Words words;
    //: The text alternative of an obstacle's cell in the picture of the board:
    //: %1 its row, %2 its column, both counted from 1 at the top left, as the
    //: picture's row and column numbers and the failure reports count them.
    words.obstacle = PI_TR("BoardPicture", "Row %1, column %2: obstacle");
    //: The text alternative of a terminal cell in the picture of the board: %1
    //: its row, %2 its column.
    words.terminal = PI_TR("BoardPicture", "Row %1, column %2: terminal cell");
    //: The text alternative of a free cell in the picture of the board: %1 its
    //: row, %2 its column, %3 its value ("value 0,5", "no value", ...), %4 its
    //: moves ("moves up, right", "no policy", ...).
    words.free = PI_TR("BoardPicture", "Row %1, column %2: free cell; %3; %4");
    //: A free cell's value in its text alternative: %1 is the number.
    words.value = PI_TR("BoardPicture", "value %1");
    //: A free cell's value beyond an end of the colour scale, coloured as
    //: that end: %1 is the number.
    words.valueOutside = PI_TR("BoardPicture", "value %1, outside the scale: shown as its end");
    //: A free cell whose V(s) box is empty, as before the system is initialised.
    words.noValue = PI_TR("BoardPicture", "no value");
    //: A free cell whose V(s) box holds a text that is not a number.
    words.unreadValue = PI_TR("BoardPicture", "value unread (not a number)");
    //: A free cell's moves in its text alternative: %1 lists them, "up, right".
    words.moves = PI_TR("BoardPicture", "moves %1");
    //: A free cell whose Policy box is empty, as before the system is initialised.
    words.noPolicy = PI_TR("BoardPicture", "no policy");
    //: A free cell whose Policy box holds a text that is no policy code.
    words.notACode = PI_TR("BoardPicture", "policy unread (not a code)");
    for (std::size_t m = 0; m < kMoves.size(); ++m) {
        words.move[m] = MoveName(kMoves[m]);
    }
    return words;
}

// A free cell's value and moves, read from its texts.
void ReadFreeCell(const Board& board, int index, const NumberFormat& format, CellPicture& cell) {
    const std::string valueText = board.GetText(CellField::Vs, index);
    if (!valueText.empty()) {
        const Conversion<double> read = TextToReal(valueText, format);
        if (read.ok() && std::isfinite(read.value())) {
            cell.valueState = ValueState::Read;
            cell.value = read.value();
        } else {
            cell.valueState = ValueState::Unread;
        }
    }
    const std::string policyText = board.GetText(CellField::Policy, index);
    if (!policyText.empty()) {
        if (const auto code = LookUpPolicyCode(policyText)) {
            cell.policyState = PolicyState::Code;
            for (std::size_t m = 0; m < kMoves.size(); ++m) {
                cell.moves[m] = code->Of(kMoves[m]) > 0.0;
            }
        } else {
            cell.policyState = PolicyState::NotACode;
        }
    }
}

std::string FreeCellDescription(const CellPicture& cell, const std::string& row,
                                const std::string& column, const Words& words,
                                const NumberFormat& format) {
    std::string value;
    switch (cell.valueState) {
        case ValueState::Blank:
            value = words.noValue;
            break;
        case ValueState::Read:
            value = Arg(cell.outsideScale ? words.valueOutside : words.value,
                        {RealToText(cell.value, format)});
            break;
        case ValueState::Unread:
            value = words.unreadValue;
            break;
    }
    std::string policy;
    switch (cell.policyState) {
        case PolicyState::Blank:
            policy = words.noPolicy;
            break;
        case PolicyState::Code: {
            std::string list;
            for (std::size_t m = 0; m < kMoves.size(); ++m) {
                if (cell.moves[m]) {
                    list += list.empty() ? "" : ", ";
                    list += words.move[m];
                }
            }
            policy = Arg(words.moves, {list});
            break;
        }
        case PolicyState::NotACode:
            policy = words.notACode;
            break;
    }
    return Arg(words.free, {row, column, value, policy});
}

// The number a box's text gives, where it is one and finite.
std::optional<double> ReadNumber(const Board& board, TextField field, const NumberFormat& format) {
    const Conversion<double> read = TextToReal(board.GetText(field), format);
    if (read.ok() && std::isfinite(read.value())) {
        return read.value();
    }
    return std::nullopt;
}

std::string CaptionOf(ScaleBasis basis) {
    switch (basis) {
        case ScaleBasis::RunBound:
            //: The caption under the colour scale when its ends are the bound
            //: of every value the run can compute, from Gamma and the rewards.
            return PI_TR("BoardPicture", "Ends: the bound of the run's values");
        case ScaleBasis::ValuesRange:
            //: The caption under the colour scale when its ends are the
            //: smallest and the largest value on the board.
            return PI_TR("BoardPicture", "Ends: the smallest and the largest value");
    }
    return {};
}

// The legend's marks between its ends; none when they are equal.
std::vector<LegendMark> LegendMarks(const ValueScale& scale, const NumberFormat& format) {
    std::vector<LegendMark> marks;
    if (scale.minimum < scale.maximum) {
        for (const double place : kLegendMarkPlaces) {
            // Weighted, so that ends further apart than the largest double
            // give a finite value too.
            const double value = scale.minimum * (1 - place) + scale.maximum * place;
            marks.push_back({place, ShortNumberText(value, format)});
        }
    }
    return marks;
}

}  // namespace

std::optional<ValueScale> RunBoundOf(const Board& board, const NumberFormat& format) {
    const auto gamma = ReadNumber(board, TextField::Gamma, format);
    const auto initial = ReadNumber(board, TextField::Init, format);
    std::array<double, 3> rewards{};
    std::size_t count = 0;
    for (const TextField field : {TextField::RinNeg, TextField::RinNull, TextField::RinPos}) {
        const auto reward = ReadNumber(board, field, format);
        if (!reward) {
            return std::nullopt;
        }
        rewards[count++] = *reward;
    }
    if (!gamma || !initial) {
        return std::nullopt;
    }
    return RunBound(*gamma, rewards, *initial);
}

BoardPicture PictureOf(const Board& board, const NumberFormat& format) {
    BoardPicture picture;
    std::optional<ValueScale> scale;
    for (int index = 0; index < kCellCount; ++index) {
        CellPicture& cell = picture.cells[static_cast<std::size_t>(index)];
        cell.kind = CellKindOf(board.GetText(CellField::Griglia, index));
        if (cell.kind != CellKind::Free) {
            continue;
        }
        ReadFreeCell(board, index, format, cell);
        if (cell.valueState == ValueState::Read) {
            if (!scale) {
                scale = ValueScale{cell.value, cell.value};
            }
            scale->minimum = std::min(scale->minimum, cell.value);
            scale->maximum = std::max(scale->maximum, cell.value);
        }
    }

    const std::optional<ValueScale> bound = scale ? RunBoundOf(board, format) : std::nullopt;
    const ScaleBasis basis = bound ? ScaleBasis::RunBound : ScaleBasis::ValuesRange;
    if (bound) {
        scale = bound;
    }

    const Words words = TranslatedWords();
    for (int index = 0; index < kCellCount; ++index) {
        CellPicture& cell = picture.cells[static_cast<std::size_t>(index)];
        const std::string row = std::to_string(index / kGridSide + 1);
        const std::string column = std::to_string(index % kGridSide + 1);
        switch (cell.kind) {
            case CellKind::Obstacle:
                cell.paint = kWallPaint;
                cell.description = Arg(words.obstacle, {row, column});
                break;
            case CellKind::Terminal:
                cell.paint = kTerminalPaint;
                cell.description = Arg(words.terminal, {row, column});
                break;
            case CellKind::Free:
                switch (cell.valueState) {
                    case ValueState::Blank:
                        cell.paint = kBlankPaint;
                        break;
                    case ValueState::Read:
                        cell.paint = ScalePaint(scale->ColourOf(cell.value));
                        cell.outsideScale = !scale->Holds(cell.value);
                        cell.number = ShortNumberText(cell.value, format);
                        break;
                    case ValueState::Unread:
                        cell.paint = kUnreadPaint;
                        break;
                }
                cell.description = FreeCellDescription(cell, row, column, words, format);
                break;
        }
    }

    if (scale) {
        Legend legend{*scale,
                      RealToText(scale->minimum, format),
                      RealToText(scale->maximum, format),
                      LegendMarks(*scale, format),
                      basis,
                      CaptionOf(basis),
                      {}};
        //: The text alternative of the picture's colour scale: %1 is "V(s)", %2
        //: the scale's lower end, %3 its upper end, %4 the caption that says
        //: where they come from.
        legend.description =
            Arg(PI_TR("BoardPicture", "%1 as colours: dark violet for %2, yellow for %3. %4"),
                {FactsOf(CellField::Vs).caption, legend.minimumText, legend.maximumText,
                 legend.caption});
        picture.legend = std::move(legend);
    }
    return picture;
}

std::vector<int> ChangedCells(const BoardPicture& before, const BoardPicture& after) {
    std::vector<int> changed;
    for (int index = 0; index < kCellCount; ++index) {
        const auto i = static_cast<std::size_t>(index);
        if (before.cells[i] != after.cells[i]) {
            changed.push_back(index);
        }
    }
    return changed;
}

std::string BoardPictureName() {
    //: The name of the picture of the board as a whole: %1 is "V(s)", %2
    //: "Policy".
    return Arg(PI_TR("BoardPicture", "Picture of the board: %1 as colours, %2 as arrows"),
               {FactsOf(CellField::Vs).caption, FactsOf(CellField::Policy).caption});
}

}  // namespace pi
