// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FailureReport.h"

#include <variant>

#include "commandflow/CommandFlow.h"
#include "engine/Markers.h"
#include "ui/Characters.h"
#include "ui/DisplayName.h"
#include "ui/Translate.h"
#include "ui/ValidText.h"
#include "ui/VisibleText.h"

namespace pi {

namespace {

// A marker that initialisation writes into a V(s) box, read there as a value
// after the user changed the cell's mark: the report says how to go on.
std::string MarkerAdvice(const CommandFailure& failure) {
    const auto* cell = std::get_if<CellBox>(&failure.box());
    if (cell == nullptr || cell->field != CellField::Vs) {
        return {};
    }
    const std::string mark = DisplayName(CellBox{CellField::Griglia, cell->cell});
    const std::string_view start = FactsOf(Button::Inizializza).caption;
    const std::string_view stable = kPolicyStableMessage;
    if (failure.text() == kObstacleMarker) {
        //: %1 is the cell's mark box, "Griglia, row 1, column 5"; %2 the obstacle
        //: mark "O"; %3 "Inizializza Sistema"; %4 the message "Policy Stabile! Fine
        //: del Task".
        return Arg(PI_TR("FailureReport",
                         "It marks an obstacle, and the mark in “%1” is no longer “%2”: it has "
                         "changed since the system was initialised. To go on with this run, write "
                         "“%2” back there, or a number here. A new world needs “%3”, which is "
                         "enabled again after “%4”."),
                   {mark, kObstacleMark, start, stable});
    }
    if (failure.text() == kTerminalMarker) {
        //: %1 is the cell's mark box, "Griglia, row 1, column 5"; %2 the terminal
        //: mark "T"; %3 "Inizializza Sistema"; %4 the message "Policy Stabile! Fine
        //: del Task".
        return Arg(PI_TR("FailureReport",
                         "It marks a terminal cell, and the mark in “%1” is no longer “%2”: it has "
                         "changed since the system was initialised. To go on with this run, write "
                         "“%2” back there, or a number here. A new world needs “%3”, which is "
                         "enabled again after “%4”."),
                   {mark, kTerminalMark, start, stable});
    }
    return {};
}

// Teta is read only by a sweep's stop test, after the sweep has written its
// values and Delta.
std::string TetaAdvice(const CommandFailure& failure) {
    const auto* field = std::get_if<TextField>(&failure.box());
    if (field == nullptr || *field != TextField::Teta) {
        return {};
    }
    //: %1 is "Delta", %2 "Teta".
    return Arg(PI_TR("FailureReport",
                     "The sweep is done: its values and “%1” are written; only the comparison of "
                     "“%1” with “%2” could not be made."),
               {FactsOf(TextField::Delta).caption, FactsOf(TextField::Teta).caption});
}

}  // namespace

std::string QuotedText(std::string_view text) {
    const std::string_view start = FirstCharacters(text, kQuotedTextLength);
    if (start.size() == text.size()) {
        return std::string(text);
    }
    return std::string(start) + "\u2026";
}

std::string FailureReport(const CommandFailure& failure, const NumberFormat& format) {
    const std::string box = DisplayName(failure.box());
    const std::string quote = IsolatedText(QuotedText(failure.text()));
    const std::string valid = ValidText(failure.box(), format);
    // Each text has markers %1, %2, ... for exactly the arguments it is given,
    // and Arg puts them in in one pass, so a "%2" in the user's text stays as
    // typed.
    std::string report;
    switch (failure.reason()) {
        case FailureReason::NotANumber:
            if (failure.text().empty()) {
                //: %1 is a box, %2 what it takes, such as "a number such as 0.9".
                report = Arg(PI_TR("FailureReport", "The box “%1” is empty: write %2 in it."),
                             {box, valid});
                break;
            }
            //: %1 is the text the user typed, %2 its box, %3 what the box takes.
            report = Arg(PI_TR("FailureReport",
                               "The text “%1” in the box “%2” is not a number: write %3 instead."),
                         {quote, box, valid});
            break;
        case FailureReason::BeyondRealRange:
            report = Arg(PI_TR("FailureReport",
                               "The text “%1” in the box “%2” is a number too large in magnitude: "
                               "write %3 instead."),
                         {quote, box, valid});
            break;
        case FailureReason::BeyondWholeRange:
            report = Arg(PI_TR("FailureReport",
                               "The text “%1” in the box “%2”, rounded to a whole number, is out "
                               "of range: write %3 instead."),
                         {quote, box, valid});
            break;
        case FailureReason::ResultBeyondRange:
            //: A sweep or an improvement overflowed at the value box %1; no
            //: text of that box is at fault. %2 is "Gamma", %3 "V(s)".
            report = Arg(PI_TR("FailureReport",
                               "The calculation for the box “%1” gave a result too large for a "
                               "number: values nearer to zero in %2 and in %3 avoid it."),
                         {box, FactsOf(TextField::Gamma).caption, FactsOf(CellField::Vs).caption});
            break;
    }
    for (const std::string& advice : {MarkerAdvice(failure), TetaAdvice(failure)}) {
        if (!advice.empty()) {
            report += ' ' + advice;
        }
    }
    return report;
}

}  // namespace pi
