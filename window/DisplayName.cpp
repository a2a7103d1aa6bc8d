#include "window/DisplayName.h"

#include <variant>

namespace pi {

std::string_view ArrayCaption(CellField field) {
    switch (field) {
        case CellField::Griglia:
            return "Griglia";
        case CellField::Vs:
            return "V(s)";
        case CellField::Policy:
            return "Policy";
    }
    return "";
}

std::string_view FieldCaption(TextField field) {
    switch (field) {
        case TextField::Init:
            return "V(s) iniziale";
        case TextField::Gamma:
            return "Gamma";
        case TextField::Teta:
            return "Teta";
        case TextField::Delta:
            return "Delta";
        case TextField::RinNull:
            return "Rinforzo Nullo";
        case TextField::RinPos:
            return "Rinforzo Positivo";
        case TextField::RinNeg:
            return "Rinforzo Negativo";
    }
    return "";
}

std::string_view ButtonCaption(Button button) {
    switch (button) {
        case Button::Inizializza:
            return "Inizializza Sistema";
        case Button::Evaluation:
            return "Policy Evaluation";
        case Button::Improvement:
            return "Policy Improvement";
    }
    return "";
}

std::string DisplayName(const Box& box) {
    if (const auto* field = std::get_if<TextField>(&box)) {
        return std::string(FieldCaption(*field));
    }
    const auto& cellBox = std::get<CellBox>(box);
    return std::string(ArrayCaption(cellBox.field)) + ", riga " +
           std::to_string(cellBox.cell / kGridSide + 1) + ", colonna " +
           std::to_string(cellBox.cell % kGridSide + 1);
}

}  // namespace pi
