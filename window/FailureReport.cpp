#include "window/FailureReport.h"

#include <limits>

#include "engine/NumberText.h"
#include "window/DisplayName.h"

namespace pi {

namespace {

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

}  // namespace

std::string QuotedText(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i])) {
            continue;
        }
        if (characters == kQuotedTextLength) {
            return std::string(text.substr(0, i)) + "\u2026";
        }
        ++characters;
    }
    return std::string(text);
}

std::string FailureReport(const CommandFailure& failure, const NumberFormat& format) {
    const std::string box = "\u00AB" + DisplayName(failure.box()) + "\u00BB";
    const std::string quote = "\"" + QuotedText(failure.text()) + "\"";
    switch (failure.reason()) {
        case FailureReason::NotANumber:
            if (failure.text().empty()) {
                return "La casella " + box + " \u00E8 vuota: serve un numero.";
            }
            return "Il testo " + quote + " nella casella " + box + " non \u00E8 un numero.";
        case FailureReason::BeyondRealRange:
            return "Il testo " + quote + " nella casella " + box +
                   " \u00E8 un numero troppo grande in valore assoluto.";
        case FailureReason::BeyondWholeRange:
            return "Il testo " + quote + " nella casella " + box +
                   ", arrotondato all'intero, \u00E8 fuori dall'intervallo da " +
                   WholeToText(std::numeric_limits<Whole>::min(), format) + " a " +
                   WholeToText(std::numeric_limits<Whole>::max(), format) + ".";
        case FailureReason::ResultBeyondRange:
            return "Il calcolo per la casella " + box +
                   " ha dato un risultato troppo grande per un numero.";
    }
    return "Il comando si \u00E8 fermato alla casella " + box + ".";
}

}  // namespace pi
