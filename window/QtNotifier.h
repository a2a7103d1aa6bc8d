// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

#include "commandflow/Notifier.h"

class QWidget;

namespace pi {

// Shows each text in a modal QMessageBox over the parent window, titled with
// the application's title and closed with its single OK button. The box
// blocks: what follows it runs once it is closed, before the call returns.
class QtNotifier final : public Notifier {
  public:
    explicit QtNotifier(QWidget* parent);

    void ShowMessage(std::string_view text, Continuation then) override;
    void ShowWarning(std::string_view text, Continuation then) override;

  private:
    void Show(QMessageBox::Icon icon, std::string_view text, const Continuation& then);

    QWidget* parent_;
};

}  // namespace pi
