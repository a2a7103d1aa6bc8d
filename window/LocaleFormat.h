// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

#include "engine/NumberFormat.h"

namespace pi {

// The decimal separator and minus sign of a locale, as UTF-8 texts.
NumberFormat NumberFormatOf(const QLocale& locale);

}  // namespace pi
