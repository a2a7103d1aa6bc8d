#pragma once

#include <string>

#include "engine/CommandFailure.h"
#include "engine/NumberFormat.h"

namespace pi {

// What the page's user reads when a command stops.
std::string PageReport(const CommandFailure& failure, const NumberFormat& format);

}  // namespace pi
