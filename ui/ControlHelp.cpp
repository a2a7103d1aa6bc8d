// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ControlHelp.h"

#include "ui/Help.h"

namespace pi {

// Walks the three tables of text fields, cell fields and buttons and hands the target the help
// text of each control.
void GiveEveryControlHelp(HelpTarget& target, const NumberFormat& format) {
    for (const TextFieldFacts& facts : kTextFields) {
        target.SetHelp(facts.field, HelpText(facts.field, format));
    }
    for (const CellFieldFacts& facts : kCellFields) {
        // Cell 0 stands for its whole array, since HelpText looks only at a CellBox's field.
        const std::string help = HelpText(CellBox{facts.field, 0}, format);
        for (int cell = 0; cell < kCellCount; ++cell) {
            target.SetHelp(CellBox{facts.field, cell}, help);
        }
    }
    for (const ButtonFacts& facts : kButtons) {
        target.SetHelp(facts.button, HelpText(facts.button));
    }
}

}  // namespace pi
