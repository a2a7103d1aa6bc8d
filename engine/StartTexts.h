#pragma once

#include <string_view>

#include "engine/Board.h"

namespace pi {

// The texts the window opens with, written with the decimal comma whatever
// the user's locale. Every text not listed here starts empty.
constexpr std::string_view StartText(TextField field) {
    switch (field) {
        case TextField::Init:
            return "0";
        case TextField::Gamma:
            return "0,9";
        case TextField::Teta:
            return "0,1";
        case TextField::RinNull:
        case TextField::RinPos:
        case TextField::RinNeg:
            return "-1,0";
        case TextField::Delta:
            break;
    }
    return "";
}

// Only "Inizializza Sistema" is enabled when the window opens.
constexpr bool StartEnabled(Button button) {
    return button == Button::Inizializza;
}

}  // namespace pi
