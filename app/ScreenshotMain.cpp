// Renders the window in the middle of a run into a PNG file, for the README:
// a small world typed in, initialised, swept a few times and improved once.
#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/Board.h"
#include "window/Form1.h"
#include "window/Notifier.h"

namespace {

class SilentNotifier final : public pi::Notifier {
  public:
    void ShowMessage(std::string_view) override {}
    void ShowWarning(std::string_view) override {}
};

void Click(pi::Form1& form, pi::Button button) {
    form.ButtonOf(button)->click();
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    SilentNotifier notifier;
    pi::Form1 form(pi::CommaFormat(), notifier);

    for (const int cell : {13, 14, 15, 33, 43, 53, 66, 67, 76}) {
        form.SetText(pi::CellField::Griglia, cell, "O");
    }
    form.SetText(pi::CellField::Griglia, 9, "T");
    form.SetText(pi::CellField::Griglia, 90, "T");
    Click(form, pi::Button::Inizializza);
    for (int sweep = 0; sweep < 3; ++sweep) {
        Click(form, pi::Button::Evaluation);
    }
    Click(form, pi::Button::Improvement);
    Click(form, pi::Button::Evaluation);

    form.show();
    QCoreApplication::processEvents();
    if (!form.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
