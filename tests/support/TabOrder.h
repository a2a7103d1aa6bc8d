// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's Tab order as the user meets it, written once for the desktop's
// focus test and the page's check.

#include <string_view>
#include <vector>

namespace pi::testing {

// A control by its field's, array's or button's name and, for an element of
// an array, its cell; -1 for any other control.
struct NamedControl {
    std::string_view name;
    int cell = -1;
};

// Every control that takes the focus, in Tab order.
inline std::vector<NamedControl> ExpectedTabOrder() {
    std::vector<NamedControl> order = {{"Griglia", 0}, {"Policy", 0}};
    for (const std::string_view array : {"Griglia", "Vs", "Policy"}) {
        for (int cell = 1; cell < 100; ++cell) {
            order.push_back({array, cell});
        }
    }
    for (const std::string_view name :
         {"Gamma", "Teta", "Inizializza", "Evaluation", "Improvement"}) {
        order.push_back({name});
    }
    order.push_back({"Vs", 0});
    for (const std::string_view name : {"RinNeg", "RinPos", "RinNull", "Delta", "Init"}) {
        order.push_back({name});
    }
    return order;
}

}  // namespace pi::testing
