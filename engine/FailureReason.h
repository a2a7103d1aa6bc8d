// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "engine/EnumTable.h"

namespace pi {

// Why a command stopped.
enum class FailureReason {
    NotANumber,         // the text is not a number
    BeyondRealRange,    // the text is a number too large for a real
    BeyondWholeRange,   // the text rounds to a whole number outside -32768..32767
    ResultBeyondRange,  // the arithmetic of a cell left the range of a real
};

// Each reason by its name in diagnostics and test output.
struct FailureReasonFacts {
    FailureReason reason;
    std::string_view name;
};

inline constexpr std::array<FailureReasonFacts, 4> kFailureReasons = {{
    {FailureReason::NotANumber, "NotANumber"},
    {FailureReason::BeyondRealRange, "BeyondRealRange"},
    {FailureReason::BeyondWholeRange, "BeyondWholeRange"},
    {FailureReason::ResultBeyondRange, "ResultBeyondRange"},
}};

constexpr const FailureReasonFacts& FactsOf(FailureReason reason) {
    return kFailureReasons[IndexOf(reason)];
}

static_assert(detail::InDeclarationOrder(kFailureReasons, [](const auto& f) { return f.reason; }));

}  // namespace pi
