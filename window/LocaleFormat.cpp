// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/LocaleFormat.h"

namespace pi {

// Both signs stay whole strings, as a locale's minus sign can take several UTF-8 bytes.
NumberFormat NumberFormatOf(const QLocale& locale) {
    return {locale.decimalPoint().toStdString(), locale.negativeSign().toStdString()};
}

}  // namespace pi
