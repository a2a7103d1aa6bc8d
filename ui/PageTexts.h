// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace pi {

// The texts of the page around the window, in the user's language: its bar
// and the dialog of its user guide. UTF-8.
struct PageTexts {
    // The bar's button that opens the user guide.
    std::string guide;
    // The label of the bar's button of the window's scale while the window
    // fits the screen, for 100 %, and at 100 %, for the size that fits.
    std::string toActual;
    std::string toFit;
    // That button's tooltip.
    std::string scaleTitle;
    // The bar's button that shows and hides the picture of the board, and its
    // tooltip.
    std::string picture;
    std::string pictureTitle;
    // The bar's button that shows and hides each cell's value as a number in
    // the picture, and its tooltip.
    std::string numbers;
    std::string numbersTitle;
    // The licence, before the link to where the source is.
    std::string licence;
    // The user guide's title and the button that closes it.
    std::string guideTitle;
    std::string close;

    bool operator==(const PageTexts&) const = default;
};

// The page's texts, translated with the translator installed now.
PageTexts TextsOfPage();

}  // namespace pi
