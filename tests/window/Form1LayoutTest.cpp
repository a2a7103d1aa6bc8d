#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>
#include <limits>
#include <map>
#include <span>

#include "engine/NumberFormat.h"
#include "tests/window/RecordingNotifier.h"
#include "tests/window/WindowTestSupport.h"
#include "window/Form1.h"

using pi::Button;
using pi::CellField;
using pi::TextField;
using pi::testing::CellName;
using pi::testing::Control;

namespace {

// Twips to device-independent pixels.
QRect Pixels(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

struct ArrayRow {
    const char* name;
    int left;
    int columnStep;
    int top;
    int width;
};

// Rows are 360 twips apart and every box is 285 high.
constexpr ArrayRow kArrays[] = {
    {"Griglia", 360, 360, 480, 255},
    {"Policy", 4680, 720, 480, 615},
    {"Vs", 360, 1080, 4800, 975},
};

struct Single {
    const char* name;
    const char* startText;
    QRect rect;
};

const Single kSingles[] = {
    {"Delta", "", Pixels(12960, 2280, 1215, 285)},
    {"Init", "0", Pixels(13080, 5280, 375, 285)},
    {"Gamma", "0,9", Pixels(13080, 5640, 375, 285)},
    {"Teta", "0,1", Pixels(13080, 6000, 375, 285)},
    {"RinNeg", "-1,0", Pixels(13080, 6720, 375, 285)},
    {"RinNull", "-1,0", Pixels(13080, 7080, 375, 285)},
    {"RinPos", "-1,0", Pixels(13080, 7440, 375, 285)},
};

struct Captioned {
    const char* name;
    const char* caption;
    Qt::Alignment alignment;  // labels only
    QRect rect;
};

const Captioned kFrames[] = {
    {"Frame1", "Griglia", {}, Pixels(120, 120, 3975, 4095)},
    {"Frame3", "Policy", {}, Pixels(4440, 120, 7575, 4095)},
    {"Frame2", "V(s)", {}, Pixels(120, 4440, 11175, 4095)},
};

const Captioned kLabels[] = {
    {"Label7", "Delta", Qt::AlignRight, Pixels(12240, 2280, 615, 255)},
    {"Label8", "V(s) iniziale", Qt::AlignLeft, Pixels(12240, 5280, 855, 255)},
    {"Label2", "Gamma", Qt::AlignRight, Pixels(12360, 5640, 615, 255)},
    {"Label3", "Teta", Qt::AlignRight, Pixels(12360, 6000, 615, 255)},
    {"Label4", "Rinforzo Negativo", Qt::AlignRight, Pixels(11640, 6720, 1335, 255)},
    {"Label5", "Rinforzo Nullo", Qt::AlignRight, Pixels(11640, 7080, 1335, 255)},
    {"Label6", "Rinforzo Positivo", Qt::AlignRight, Pixels(11640, 7440, 1335, 255)},
};

const Captioned kButtons[] = {
    {"Inizializza", "Inizializza Sistema", {}, Pixels(12360, 1200, 1815, 375)},
    {"Evaluation", "Policy Evaluation", {}, Pixels(12360, 1800, 1815, 375)},
    {"Improvement", "Policy Improvement", {}, Pixels(12360, 2760, 1815, 375)},
};

QList<QLineEdit*> AllTextBoxes(const QWidget& form) {
    return form.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
}

// QLineEdit keeps 2 pixels on either side of its text inside the frame, and
// scrolls unless the text and one pixel for the cursor fit.
int TextRoom(const QLineEdit& box) {
    const int frame = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
    const QMargins margins = box.textMargins();
    return box.width() - 2 * frame - margins.left() - margins.right() - 2 * 2 - 1;
}

}  // namespace

class Form1LayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        notifier_ = std::make_unique<pi::testing::RecordingNotifier>();
        form_ = std::make_unique<pi::Form1>(pi::CommaFormat(), *notifier_);
    }
    void cleanup() {
        form_.reset();
        notifier_.reset();
    }

    void windowHasItsCaptionAndClientArea() {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Policy Iteration"));
        QCOMPARE(form_->size(), QSize(960, 579));
    }

    void everyControlIsADirectChildAtItsRectangle_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        for (const ArrayRow& array : kArrays) {
            for (int cell = 0; cell < 100; ++cell) {
                const QString name = CellName(array.name, cell);
                QTest::newRow(qPrintable(name))
                    << name
                    << Pixels(array.left + array.columnStep * (cell % 10),
                              array.top + 360 * (cell / 10), array.width, 285);
            }
        }
        for (const Single& single : kSingles) {
            QTest::newRow(single.name) << QString::fromLatin1(single.name) << single.rect;
        }
        for (const auto table :
             {std::span<const Captioned>(kFrames), std::span<const Captioned>(kLabels),
              std::span<const Captioned>(kButtons)}) {
            for (const Captioned& control : table) {
                QTest::newRow(control.name) << QString::fromLatin1(control.name) << control.rect;
            }
        }
    }
    void everyControlIsADirectChildAtItsRectangle() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QWidget* control = Control(*form_, name);
        QVERIFY2(control != nullptr, qPrintable(name));
        QCOMPARE(control->geometry(), rect);
    }

    void windowHoldsTheControlsAndNothingElse() {
        QCOMPARE(form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 320);
        QCOMPARE(AllTextBoxes(*form_).size(), 307);
        QCOMPARE(form_->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly).size(), 3);
        QCOMPARE(form_->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly).size(), 3);
        QCOMPARE(form_->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size(), 7);
    }

    void framesAndLabelsShowTheirCaptionsAndTakeNoFocus() {
        for (const Captioned& frame : kFrames) {
            auto* box = Control<QGroupBox>(*form_, frame.name);
            QVERIFY2(box != nullptr, frame.name);
            QCOMPARE(box->title(), QString::fromUtf8(frame.caption));
            QVERIFY(!box->isCheckable());
            QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        }
        for (const Captioned& place : kLabels) {
            auto* label = Control<QLabel>(*form_, place.name);
            QVERIFY2(label != nullptr, place.name);
            QCOMPARE(label->text(), QString::fromUtf8(place.caption));
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, place.alignment);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            QCOMPARE(label->frameShape(), QFrame::NoFrame);
        }
    }

    void buttonsHaveTheirCaptionsAndNoDefaultOrAccessKey() {
        for (const Captioned& place : kButtons) {
            auto* button = Control<QPushButton>(*form_, place.name);
            QVERIFY2(button != nullptr, place.name);
            QCOMPARE(button->text(), QString::fromUtf8(place.caption));
            QVERIFY(!button->text().contains(QLatin1Char('&')));
            QVERIFY(button->shortcut().isEmpty());
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
            QVERIFY(button->icon().isNull());
        }
        QCOMPARE(Control<QPushButton>(*form_, "Inizializza")->isEnabled(), true);
        QCOMPARE(Control<QPushButton>(*form_, "Evaluation")->isEnabled(), false);
        QCOMPARE(Control<QPushButton>(*form_, "Improvement")->isEnabled(), false);
    }

    // The start texts are the same in every locale's format.
    void boxesShowTheStartTexts_data() {
        QTest::addColumn<QString>("decimalSeparator");
        QTest::addColumn<QString>("minusSign");
        QTest::newRow("comma") << ","
                               << "-";
        QTest::newRow("dot") << "."
                             << "-";
        QTest::newRow("comma and U+2212") << "," << QString(QChar(0x2212));
    }
    void boxesShowTheStartTexts() {
        QFETCH(QString, decimalSeparator);
        QFETCH(QString, minusSign);
        pi::testing::RecordingNotifier notifier;
        const pi::Form1 form({decimalSeparator.toStdString(), minusSign.toStdString()}, notifier);

        std::map<QString, QString> expected;
        for (const Single& single : kSingles) {
            expected[QString::fromLatin1(single.name)] = QString::fromLatin1(single.startText);
        }
        for (QLineEdit* box : AllTextBoxes(form)) {
            const auto single = expected.find(box->objectName());
            QCOMPARE(box->text(), single != expected.end() ? single->second : QString());
        }
        QCOMPARE(form.GetText(TextField::Gamma), std::string("0,9"));
        QCOMPARE(form.GetText(TextField::RinPos), std::string("-1,0"));
        QCOMPARE(form.GetText(CellField::Vs, 0), std::string());
    }

    void textBoxesAreOrdinaryEditableBoxes() {
        for (QLineEdit* box : AllTextBoxes(*form_)) {
            const QByteArray name = box->objectName().toUtf8();
            QVERIFY2(!box->isReadOnly(), name);
            QVERIFY2(box->isEnabled(), name);
            QVERIFY2(box->hasFrame(), name);
            QVERIFY2(box->maxLength() == std::numeric_limits<int>::max(), name);
            QVERIFY2(box->placeholderText().isEmpty(), name);
            QVERIFY2(box->validator() == nullptr, name);
            QVERIFY2(box->completer() == nullptr, name);
            QVERIFY2(!box->isClearButtonEnabled(), name);
            QVERIFY2(box->inputMask().isEmpty(), name);
            QVERIFY2(box->echoMode() == QLineEdit::Normal, name);
            QVERIFY2((box->alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft, name);
        }
    }

    // QLineEdit's own limit is 32767 characters; the boxes have none.
    void aBoxHoldsAVeryLongText() {
        const std::string written(100000, '7');
        form_->SetText(CellField::Policy, 99, written);
        QCOMPARE(form_->GetText(CellField::Policy, 99), written);

        QLineEdit* typed = Control<QLineEdit>(*form_, "Delta");
        typed->insert(QString(100000, QLatin1Char('1')));
        typed->insert(QStringLiteral("2"));
        QCOMPARE(form_->GetText(TextField::Delta), std::string(100000, '1') + "2");
    }

    // A value too long for its box shows its sign and first digits.
    void aWrittenTextShowsFromItsStart() {
        form_->SetText(CellField::Vs, 7, "-0,333333333333333");
        QCOMPARE(Control<QLineEdit>(*form_, "Vs_7")->cursorPosition(), 0);
        QCOMPARE(form_->GetText(CellField::Vs, 7), std::string("-0,333333333333333"));
    }

    void boxesAndButtonsLieAboveFramesAndLabels() {
        for (QWidget* control : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPushButton*>(control)) {
                const QPoint corner = control->geometry().topLeft();
                QCOMPARE(form_->childAt(corner)->objectName(), control->objectName());
            }
        }
        // Label8 reaches one pixel into Init.
        QWidget* init = Control(*form_, "Init");
        QVERIFY(Control(*form_, "Label8")->geometry().contains(init->geometry().topLeft()));
        QCOMPARE(form_->childAt(init->geometry().topLeft() + QPoint(0, 5)), init);
    }

    void noControlMovesWhenTheWindowIsResized() {
        const QList<QWidget*> controls = form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QList<QRect> before;
        for (QWidget* control : controls) {
            before.append(control->geometry());
        }
        form_->setMinimumSize(0, 0);
        form_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        for (const QSize size : {QSize(1600, 1000), QSize(300, 200)}) {
            form_->resize(size);
            QCoreApplication::processEvents();
            for (qsizetype i = 0; i < controls.size(); ++i) {
                QCOMPARE(controls[i]->geometry(), before[i]);
            }
        }
    }

    void controlsHaveAccessibleNames() {
        const struct {
            const char* control;
            const char* name;
        } cases[] = {
            {"Griglia_24", "Griglia, riga 3, colonna 5"},
            {"Griglia_0", "Griglia, riga 1, colonna 1"},
            {"Vs_0", "V(s), riga 1, colonna 1"},
            {"Vs_99", "V(s), riga 10, colonna 10"},
            {"Policy_19", "Policy, riga 2, colonna 10"},
            {"Init", "V(s) iniziale"},
            {"Gamma", "Gamma"},
            {"Teta", "Teta"},
            {"Delta", "Delta"},
            {"RinNeg", "Rinforzo Negativo"},
            {"RinNull", "Rinforzo Nullo"},
            {"RinPos", "Rinforzo Positivo"},
            {"Inizializza", "Inizializza Sistema"},
            {"Evaluation", "Policy Evaluation"},
            {"Improvement", "Policy Improvement"},
        };
        for (const auto& c : cases) {
            QCOMPARE(Control(*form_, c.control)->accessibleName(), QString::fromUtf8(c.name));
        }
        QSet<QString> names;
        for (QLineEdit* box : AllTextBoxes(*form_)) {
            names.insert(box->accessibleName());
        }
        QCOMPARE(names.size(), 307);
    }

    // One font for all; in it every caption, label and start text shows whole.
    void everyFixedTextShowsWhole() {
        const QFont font = form_->font();
        for (QWidget* control : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(control->font() == font, qPrintable(control->objectName()));
        }
        const QFontMetrics metrics(font);

        QRegion boxes;
        for (QLineEdit* box : AllTextBoxes(*form_)) {
            boxes += box->geometry();
            QVERIFY(metrics.height() <= box->height() - 4);
            const QByteArray name = box->objectName().toUtf8();
            QVERIFY2(metrics.horizontalAdvance(box->text()) <= TextRoom(*box), name);
        }
        // A cell mark and a policy code fit their boxes too.
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("O")) <=
                TextRoom(*Control<QLineEdit>(*form_, "Griglia_0")));
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("URDL")) <=
                TextRoom(*Control<QLineEdit>(*form_, "Policy_0")));

        for (const Captioned& place : kLabels) {
            auto* label = Control<QLabel>(*form_, place.name);
            const QRect visible = (QRegion(label->geometry()) - boxes).boundingRect();
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= visible.width(), place.name);
            QVERIFY2(metrics.height() <= visible.height(), place.name);
        }
        for (const Captioned& place : kButtons) {
            auto* button = Control<QPushButton>(*form_, place.name);
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect contents =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            QVERIFY2(metrics.horizontalAdvance(button->text()) <= contents.width(), place.name);
        }
        for (const Captioned& place : kFrames) {
            auto* frame = Control<QGroupBox>(*form_, place.name);
            QVERIFY2(metrics.horizontalAdvance(frame->title()) < frame->width(), place.name);
        }
    }

  private:
    std::unique_ptr<pi::testing::RecordingNotifier> notifier_;
    std::unique_ptr<pi::Form1> form_;
};

QTEST_MAIN(Form1LayoutTest)
#include "Form1LayoutTest.moc"
