// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/MemoryBoard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "EngineTestSupport.h"

namespace pi::testing {
namespace {

// Checks that MemoryBoard is plain storage with a fixed opening state: what is set in a box is
// read back from that box and from no other. The tests walk the tables kTextFields and
// kCellFields, so a field added there is covered as well. The last test pins the index bounds,
// where both reading and writing must throw.
TEST(MemoryBoard, OpensWithTheStartTextsAndOnlyInizializzaEnabled) {
    const MemoryBoard board;
    EXPECT_EQ(board.GetText(TextField::Init), "0");
    EXPECT_EQ(board.GetText(TextField::Gamma), "0,9");
    EXPECT_EQ(board.GetText(TextField::Teta), "0,1");
    EXPECT_EQ(board.GetText(TextField::Delta), "");
    EXPECT_EQ(board.GetText(TextField::RinNull), "-1,0");
    EXPECT_EQ(board.GetText(TextField::RinPos), "-1,0");
    EXPECT_EQ(board.GetText(TextField::RinNeg), "-1,0");
    for (const CellFieldFacts& facts : kCellFields) {
        for (int cell = 0; cell < kCellCount; ++cell) {
            EXPECT_EQ(board.GetText(facts.field, cell), "") << BoxName(CellBox{facts.field, cell});
        }
    }
    EXPECT_TRUE(board.IsEnabled(Button::Inizializza));
    EXPECT_FALSE(board.IsEnabled(Button::Evaluation));
    EXPECT_FALSE(board.IsEnabled(Button::Improvement));
}

TEST(MemoryBoard, KeepsEachTextAndFlagApart) {
    MemoryBoard board;
    // Each box holds its own name.
    for (const TextFieldFacts& facts : kTextFields) {
        // The writing is finished before the reading starts. If two boxes shared storage, the
        // later name would replace the earlier one and the loops below would find it.
        board.SetText(facts.field, facts.name);
    }
    for (const CellFieldFacts& facts : kCellFields) {
        for (int cell = 0; cell < kCellCount; ++cell) {
            board.SetText(facts.field, cell, BoxName(CellBox{facts.field, cell}));
        }
    }
    // A long text replaces one cell's name, so the comparison of names further down has to skip
    // Vs(7).
    board.SetText(CellField::Vs, 7, std::string(5000, 'x'));
    // Both flags are turned against their start state, while Evaluation is left alone to show that
    // it does not follow them.
    board.SetEnabled(Button::Inizializza, false);
    board.SetEnabled(Button::Improvement, true);

    for (const TextFieldFacts& facts : kTextFields) {
        EXPECT_EQ(board.GetText(facts.field), facts.name);
    }
    for (const CellFieldFacts& facts : kCellFields) {
        for (int cell = 0; cell < kCellCount; ++cell) {
            const CellBox box{facts.field, cell};
            if (box != CellBox{CellField::Vs, 7}) {
                EXPECT_EQ(board.GetText(facts.field, cell), BoxName(box));
            }
        }
    }
    EXPECT_EQ(board.GetText(CellField::Vs, 7), std::string(5000, 'x'));
    EXPECT_FALSE(board.IsEnabled(Button::Inizializza));
    EXPECT_FALSE(board.IsEnabled(Button::Evaluation));
    EXPECT_TRUE(board.IsEnabled(Button::Improvement));

    // An empty text is stored as such and does not bring back the start text "0,9".
    board.SetText(TextField::Gamma, "");
    EXPECT_EQ(board.GetText(TextField::Gamma), "");
}

TEST(MemoryBoard, RejectsCellIndicesOutsideTheGrid) {
    MemoryBoard board;
    // The indices are the nearest ones outside 0 to kCellCount - 1.
    EXPECT_THROW(board.GetText(CellField::Vs, -1), std::out_of_range);
    EXPECT_THROW(board.GetText(CellField::Policy, kCellCount), std::out_of_range);
    EXPECT_THROW(board.SetText(CellField::Griglia, kCellCount, "O"), std::out_of_range);
}

}  // namespace
}  // namespace pi::testing
