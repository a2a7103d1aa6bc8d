// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "commandflow/Notifier.h"
#include "engine/Board.h"
#include "engine/CommandFailure.h"
#include "engine/NumberFormat.h"
#include "ui/Click.h"

class QLineEdit;
class QPushButton;

namespace pi {

// The program's window. It is the Board: a text box's text is the board's
// text and a button's enabled state is the flag, with no copy kept. A click on
// a button does what ClickHandler says, with the window's focus.
//
// Every control is a direct child named as on the layout: "Griglia_0" ..
// "Griglia_99", "Vs_0", "Policy_0", "Init", "Gamma", "Teta", "Delta",
// "RinNull", "RinPos", "RinNeg", "Inizializza", "Evaluation", "Improvement",
// "Frame1" .. "Frame3", "Label2" .. "Label8".
class Form1 final : public QWidget, public Board, public FocusMover {
    Q_OBJECT

  public:
    // Messages and failure reports appear in modal message boxes.
    explicit Form1(NumberFormat format, QWidget* parent = nullptr);
    // Messages and failure reports go to `notifier`, which must outlive the
    // window.
    Form1(NumberFormat format, Notifier& notifier, QWidget* parent = nullptr);
    ~Form1() override;

    std::string GetText(TextField field) const override;
    std::string GetText(CellField field, int cell) const override;
    void SetText(TextField field, std::string_view text) override;
    void SetText(CellField field, int cell, std::string_view text) override;

    bool IsEnabled(Button button) const override;
    void SetEnabled(Button button, bool enabled) override;

    // The window is activated first, in case the desktop left that undone
    // when a message box closed.
    void Focus(Button button) override;
    void FocusAndSelect(const Box& box) override;

    QLineEdit* TextBoxOf(const Box& box) const;
    QPushButton* ButtonOf(Button button) const;

  private:
    Form1(NumberFormat format, Notifier* notifier, QWidget* parent);

    void CreateControls();
    void SetTabOrder();
    void ConnectButtons();

    NumberFormat format_;
    std::unique_ptr<Notifier> ownNotifier_;
    Notifier* notifier_;
    ClickHandler clicks_;

    std::array<QLineEdit*, kTextFieldCount> textBoxes_{};
    std::array<std::array<QLineEdit*, kCellCount>, kCellFieldCount> cellBoxes_{};
    std::array<QPushButton*, kButtonCount> buttons_{};
};

}  // namespace pi
