#include "engine/CommandFailure.h"

#include <utility>

namespace pi {

namespace {

const char* FieldName(TextField field) {
    switch (field) {
        case TextField::Init:
            return "Init";
        case TextField::Gamma:
            return "Gamma";
        case TextField::Teta:
            return "Teta";
        case TextField::Delta:
            return "Delta";
        case TextField::RinNull:
            return "RinNull";
        case TextField::RinPos:
            return "RinPos";
        case TextField::RinNeg:
            return "RinNeg";
    }
    return "?";
}

const char* FieldName(CellField field) {
    switch (field) {
        case CellField::Griglia:
            return "Griglia";
        case CellField::Vs:
            return "Vs";
        case CellField::Policy:
            return "Policy";
    }
    return "?";
}

const char* ReasonText(FailureReason reason) {
    switch (reason) {
        case FailureReason::NotANumber:
            return "is not a number";
        case FailureReason::BeyondRealRange:
            return "is a number too large for a real";
        case FailureReason::BeyondWholeRange:
            return "is outside -32768..32767";
        case FailureReason::ResultBeyondRange:
            return "result beyond the range of a real";
    }
    return "failed";
}

// At most `limit` bytes of `text`, cut before a character, not inside one.
std::string Shortened(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) {
        return text;
    }
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) {
        --end;
    }
    return text.substr(0, end) + "...";
}

std::string Describe(const Box& box, const std::string& text, FailureReason reason) {
    std::string message = BoxName(box) + ": ";
    if (reason != FailureReason::ResultBeyondRange) {
        message += "text \"" + Shortened(text, 80) + "\" ";
    }
    return message + ReasonText(reason);
}

}  // namespace

CommandFailure::CommandFailure(Box box, std::string text, FailureReason reason)
    : std::runtime_error(Describe(box, text, reason)),
      box_(box),
      text_(std::move(text)),
      reason_(reason) {}

CommandFailure CommandFailure::Overflow(int cell) {
    return CommandFailure(CellBox{CellField::Vs, cell}, std::string(),
                          FailureReason::ResultBeyondRange);
}

std::string BoxName(const Box& box) {
    if (const auto* field = std::get_if<TextField>(&box)) {
        return FieldName(*field);
    }
    const auto& cellBox = std::get<CellBox>(box);
    return std::string(FieldName(cellBox.field)) + "(" + std::to_string(cellBox.cell) + ")";
}

}  // namespace pi
