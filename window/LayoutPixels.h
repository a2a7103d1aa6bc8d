// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include "ui/WindowLayout.h"

namespace pi::layout {

// A rectangle of the layout in pixels, as Qt places a widget.
constexpr QRect ToPixels(const Rect& rect) {
    return {ToPixels(rect.left), ToPixels(rect.top), ToPixels(rect.width), ToPixels(rect.height)};
}

}  // namespace pi::layout
