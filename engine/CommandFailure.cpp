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

std::string Describe(const Box& box, const std::string& text, FailureReason reason) {
    std::string message = BoxName(box);
    if (reason != FailureReason::ResultBeyondRange) {
        message += ": text \"" + text.substr(0, 80) + (text.size() > 80 ? "...\" " : "\" ");
    } else {
        message += ": ";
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
