#include "window/FailureReport.h"

#include <QCoreApplication>
#include <limits>
#include <variant>

#include "engine/NumberText.h"
#include "window/Characters.h"
#include "window/DisplayName.h"
#include "window/ToQString.h"

namespace pi {

std::string QuotedText(std::string_view text) {
    const QString whole = ToQString(text);
    const QString start = FirstCharacters(whole, static_cast<qsizetype>(kQuotedTextLength));
    if (start.size() == whole.size()) {
        return std::string(text);
    }
    return (start + QChar(0x2026)).toStdString();
}

bool TakesWholeNumber(const Box& box) {
    const auto* field = std::get_if<TextField>(&box);
    return field != nullptr && (*field == TextField::RinNull || *field == TextField::RinPos ||
                                *field == TextField::RinNeg);
}

QString ValidText(const Box& box, const NumberFormat& format) {
    if (TakesWholeNumber(box)) {
        return QCoreApplication::translate("FailureReport", "a whole number from %1 to %2")
            .arg(ToQString(WholeToText(std::numeric_limits<Whole>::min(), format)),
                 ToQString(WholeToText(std::numeric_limits<Whole>::max(), format)));
    }
    //: %1 is 0.9 written in the user's number format, "0,9" in Italy.
    return QCoreApplication::translate("FailureReport", "a number such as %1")
        .arg(QLatin1Char('0') + ToQString(format.decimalSeparator) + QLatin1Char('9'));
}

std::string FailureReport(const CommandFailure& failure, const NumberFormat& format) {
    const QString box = ToQString(DisplayName(failure.box()));
    const QString quote = ToQString(QuotedText(failure.text()));
    const QString valid = ValidText(failure.box(), format);
    // Each text has markers %1, %2, ... for exactly the arguments it is given,
    // and QString::arg with several arguments puts them in in one pass, so a
    // "%2" in the user's text stays as typed.
    QString report;
    switch (failure.reason()) {
        case FailureReason::NotANumber:
            if (failure.text().empty()) {
                //: %1 is a box, %2 what it takes, such as "a number such as 0.9".
                report = QCoreApplication::translate("FailureReport",
                                                     "The box “%1” is empty: write %2 in it.")
                             .arg(box, valid);
                break;
            }
            //: %1 is the text the user typed, %2 its box, %3 what the box takes.
            report = QCoreApplication::translate(
                         "FailureReport",
                         "The text \"%1\" in the box “%2” is not a number: write %3 instead.")
                         .arg(quote, box, valid);
            break;
        case FailureReason::BeyondRealRange:
            report = QCoreApplication::translate("FailureReport",
                                                 "The text \"%1\" in the box “%2” is a number too "
                                                 "large in magnitude: write %3 instead.")
                         .arg(quote, box, valid);
            break;
        case FailureReason::BeyondWholeRange:
            report = QCoreApplication::translate("FailureReport",
                                                 "The text \"%1\" in the box “%2”, rounded to a "
                                                 "whole number, is out of range: write %3 instead.")
                         .arg(quote, box, valid);
            break;
        case FailureReason::ResultBeyondRange:
            //: A sweep or an improvement overflowed at the value box %1; no
            //: text of that box is at fault. %2 is "Gamma", %3 "V(s)".
            report = QCoreApplication::translate(
                         "FailureReport",
                         "The calculation for the box “%1” gave a result too large for a number: "
                         "values nearer to zero in %2 and in %3 avoid it.")
                         .arg(box, ToQString(FactsOf(TextField::Gamma).caption),
                              ToQString(FactsOf(CellField::Vs).caption));
            break;
    }
    return report.toStdString();
}

}  // namespace pi
