// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PageTexts.h"

#include "ui/Translate.h"

namespace pi {

PageTexts TextsOfPage() {
    PageTexts texts;
    //: The button of the page's bar that opens the user guide.
    texts.guide = PI_TR("PageBar", "Guide");
    //: The label of the page's button that draws the window at its own size,
    //: shown while the window is scaled to fit the screen.
    texts.toActual = PI_TR("PageBar", "Actual size");
    //: The label of the page's button that scales the window to fit the
    //: screen, shown while it is drawn at its own size.
    texts.toFit = PI_TR("PageBar", "Fit to screen");
    //: The tooltip of the button that switches the window between the two
    //: sizes.
    texts.scaleTitle = PI_TR("PageBar", "The window at the size that fits the screen, or at 100 %");
    //: The button of the page's bar that shows and hides the picture of the
    //: board beside the window.
    texts.picture = PI_TR("PageBar", "Picture");
    //: The tooltip of the button that shows and hides the picture of the board.
    texts.pictureTitle =
        PI_TR("PageBar",
              "The picture of the board beside the window: V(s) as colours, the policy as arrows");
    //: The button of the page's bar that shows and hides each cell's value as
    //: a number in the picture of the board.
    texts.numbers = PI_TR("PageBar", "Numbers");
    //: The tooltip of the button that shows and hides the cells' numbers.
    texts.numbersTitle =
        PI_TR("PageBar", "Each cell's V(s) as a number in the picture of the board");
    //: The page's licence, followed by the link to where its source is.
    texts.licence = PI_TR("PageBar", "Free software under the GNU GPL 3 or later; its source:");
    //: The title of the dialog that shows the user guide.
    texts.guideTitle = PI_TR("PageBar", "User guide");
    //: The button that closes the user guide.
    texts.close = PI_TR("PageBar", "Close");
    return texts;
}

}  // namespace pi
