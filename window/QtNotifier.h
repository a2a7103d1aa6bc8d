#pragma once

#include <QMessageBox>

#include "commandflow/Notifier.h"

class QWidget;

namespace pi {

// Shows each text in a modal QMessageBox over the parent window, titled with
// the application's title and closed with its single OK button.
class QtNotifier final : public Notifier {
  public:
    explicit QtNotifier(QWidget* parent);

    void ShowMessage(std::string_view text) override;
    void ShowWarning(std::string_view text) override;

  private:
    void Show(QMessageBox::Icon icon, std::string_view text);

    QWidget* parent_;
};

}  // namespace pi
