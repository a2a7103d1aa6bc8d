// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SumsPanelTexts.h"

#include "ui/Translate.h"

namespace pi {

SumsPanelTexts TextsOfSumsPanel() {
    SumsPanelTexts texts;
    //: The name of the panel beside the page's picture that shows how the
    //: next sweep and the next improvement compute one cell.
    texts.name = PI_TR("SumsPanel", "The cell's sums");
    //: The panel's line before a cell of the picture is chosen.
    texts.hint = PI_TR("SumsPanel",
                       "Point at a cell of the picture, tap it or reach it by keyboard to see "
                       "how the next sweep and the next improvement compute it.");
    return texts;
}

}  // namespace pi
