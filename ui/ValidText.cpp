// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ValidText.h"

#include <limits>
#include <variant>

#include "engine/NumberText.h"
#include "ui/Translate.h"

namespace pi {

namespace {

// Whether the commands read the box as a whole number: the three rewards.
bool TakesWholeNumber(const Box& box) {
    const auto* field = std::get_if<TextField>(&box);
    return field != nullptr && (*field == TextField::RinNull || *field == TextField::RinPos ||
                                *field == TextField::RinNeg);
}

}  // namespace

std::string ValidText(const Box& box, const NumberFormat& format) {
    if (TakesWholeNumber(box)) {
        return Arg(PI_TR("ValidText", "a whole number from %1 to %2"),
                   {WholeToText(std::numeric_limits<Whole>::min(), format),
                    WholeToText(std::numeric_limits<Whole>::max(), format)});
    }
    //: %1 is 0.9 written in the user's number format, "0,9" in Italy.
    return Arg(PI_TR("ValidText", "a number such as %1"), {"0" + format.decimalSeparator + "9"});
}

}  // namespace pi
