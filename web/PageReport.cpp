/*
 * Joins the box's name and the reason's name with a colon; the number format does not affect the
 * result.
 */
#include "web/PageReport.h"

namespace pi {

std::string PageReport(const CommandFailure& failure, const NumberFormat&) {
    return BoxName(failure.box()) + ": " + std::string(FactsOf(failure.reason()).name);
}

}  // namespace pi
