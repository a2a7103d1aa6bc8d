#include "engine/MemoryBoard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "EngineTestSupport.h"

namespace pi::testing {
namespace {

TEST(MemoryBoard, OpensWithTheStartTextsAndOnlyInizializzaEnabled) {
    const MemoryBoard board;
    EXPECT_EQ(board.GetText(TextField::Init), "0");
    EXPECT_EQ(board.GetText(TextField::Gamma), "0,9");
    EXPECT_EQ(board.GetText(TextField::Teta), "0,1");
    EXPECT_EQ(board.GetText(TextField::Delta), "");
    EXPECT_EQ(board.GetText(TextField::RinNull), "-1,0");
    EXPECT_EQ(board.GetText(TextField::RinPos), "-1,0");
    EXPECT_EQ(board.GetText(TextField::RinNeg), "-1,0");
    for (CellField field : kCellFields) {
        for (int cell = 0; cell < kCellCount; ++cell) {
            EXPECT_EQ(board.GetText(field, cell), "") << NameOf(field, cell);
        }
    }
    EXPECT_TRUE(board.IsEnabled(Button::Inizializza));
    EXPECT_FALSE(board.IsEnabled(Button::Evaluation));
    EXPECT_FALSE(board.IsEnabled(Button::Improvement));
}

TEST(MemoryBoard, KeepsEachTextAndFlagApart) {
    MemoryBoard board;
    for (TextField field : kTextFields) {
        board.SetText(field, NameOf(field));
    }
    for (CellField field : kCellFields) {
        for (int cell = 0; cell < kCellCount; ++cell) {
            board.SetText(field, cell, NameOf(field, cell));
        }
    }
    board.SetText(CellField::Vs, 7, std::string(5000, 'x'));
    board.SetEnabled(Button::Inizializza, false);
    board.SetEnabled(Button::Improvement, true);

    for (TextField field : kTextFields) {
        EXPECT_EQ(board.GetText(field), NameOf(field));
    }
    for (CellField field : kCellFields) {
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (field != CellField::Vs || cell != 7) {
                EXPECT_EQ(board.GetText(field, cell), NameOf(field, cell));
            }
        }
    }
    EXPECT_EQ(board.GetText(CellField::Vs, 7), std::string(5000, 'x'));
    EXPECT_FALSE(board.IsEnabled(Button::Inizializza));
    EXPECT_FALSE(board.IsEnabled(Button::Evaluation));
    EXPECT_TRUE(board.IsEnabled(Button::Improvement));

    board.SetText(TextField::Gamma, "");
    EXPECT_EQ(board.GetText(TextField::Gamma), "");
}

TEST(MemoryBoard, RejectsCellIndicesOutsideTheGrid) {
    MemoryBoard board;
    EXPECT_THROW(board.GetText(CellField::Vs, -1), std::out_of_range);
    EXPECT_THROW(board.GetText(CellField::Policy, kCellCount), std::out_of_range);
    EXPECT_THROW(board.SetText(CellField::Griglia, kCellCount, "O"), std::out_of_range);
}

}  // namespace
}  // namespace pi::testing
