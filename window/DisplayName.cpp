#include "window/DisplayName.h"

#include <QCoreApplication>
#include <QString>
#include <variant>

#include "window/ToQString.h"

namespace pi {

std::string DisplayName(const Box& box) {
    if (const auto* field = std::get_if<TextField>(&box)) {
        return std::string(FactsOf(*field).caption);
    }
    const auto& cellBox = std::get<CellBox>(box);
    const std::string_view caption = FactsOf(cellBox.field).caption;
    //: A cell's box: %1 is the caption of its frame, %2 its row and %3 its
    //: column, both counted from 1 at the top left.
    return QCoreApplication::translate("DisplayName", "%1, row %2, column %3")
        .arg(ToQString(caption), QString::number(cellBox.cell / kGridSide + 1),
             QString::number(cellBox.cell % kGridSide + 1))
        .toStdString();
}

}  // namespace pi
