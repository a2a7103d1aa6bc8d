#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "commandflow/Notifier.h"
#include "engine/Board.h"
#include "engine/CommandFailure.h"
#include "engine/NumberFormat.h"

class QLineEdit;
class QPushButton;

namespace pi {

// The program's window. It is the Board: a text box's text is the board's
// text and a button's enabled state is the flag, with no copy kept. A click on
// a button runs its command and puts the focus on the button of the next
// step; a command that stops is reported, and the focus goes to the box that
// caused it.
//
// Every control is a direct child named as on the layout: "Griglia_0" ..
// "Griglia_99", "Vs_0", "Policy_0", "Init", "Gamma", "Teta", "Delta",
// "RinNull", "RinPos", "RinNeg", "Inizializza", "Evaluation", "Improvement",
// "Frame1" .. "Frame3", "Label2" .. "Label8".
class Form1 final : public QWidget, public Board {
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

    QLineEdit* TextBoxOf(const Box& box) const;
    QPushButton* ButtonOf(Button button) const;

  private:
    Form1(NumberFormat format, Notifier* notifier, QWidget* parent);

    void CreateControls();
    void SetTabOrder();
    void ConnectButtons();
    // Runs a command that calls its continuation once it is done; a failure
    // is reported instead.
    void RunCommand(const std::function<void(Continuation)>& command);
    void FocusNextStep();
    void ReportFailure(const CommandFailure& failure);

    NumberFormat format_;
    std::unique_ptr<Notifier> ownNotifier_;
    Notifier* notifier_;

    std::array<QLineEdit*, kTextFieldCount> textBoxes_{};
    std::array<std::array<QLineEdit*, kCellCount>, kCellFieldCount> cellBoxes_{};
    std::array<QPushButton*, kButtonCount> buttons_{};
};

}  // namespace pi
