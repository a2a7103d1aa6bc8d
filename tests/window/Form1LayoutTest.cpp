// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <limits>
#include <vector>

#include "engine/BoardFields.h"
#include "engine/Box.h"
#include "engine/MemoryBoard.h"
#include "engine/NumberFormat.h"
#include "tests/support/RecordingNotifier.h"
#include "tests/window/WindowTestSupport.h"
#include "ui/WindowLayout.h"
#include "window/Form1.h"
#include "window/LayoutPixels.h"
#include "window/TextRoom.h"

using pi::CellBox;
using pi::CellField;
using pi::TextField;
using pi::TextRoom;
using pi::ToQString;
using pi::testing::CellName;
using pi::testing::Control;
namespace layout = pi::layout;

namespace {

// Builds the window pi::Form1 and compares its child widgets with the tables that describe it:
// rectangles and names from pi::layout, captions from the field and button facts, start texts from
// a new MemoryBoard. AllPlaced flattens the layout tables into one list, which drives the place
// test row by row and gives the set of names for the completeness test. Controls are found by
// object name or through the form's TextBoxOf and ButtonOf, so object names have to agree with the
// tables. Tests that just look share form_, built once before the first test; those that write
// text, resize or need another number format build a local form with its own notifier.
enum class Kind { TextBox, Button, Frame, Label };

// A control as the layout places it.
struct Placed {
    QString name;
    Kind kind;
    // In the layout's own units, not pixels; layout::ToPixels converts it before it is compared
    // with a widget's geometry.
    layout::Rect rect;
};

// Every control of the layout: frames, labels, the cell arrays, the single
// boxes and the buttons.
std::vector<Placed> AllPlaced() {
    std::vector<Placed> all;
    for (const auto& frame : layout::kFrames) {
        all.push_back({ToQString(frame.name), Kind::Frame, frame.rect});
    }
    for (const auto& label : layout::kLabels) {
        all.push_back({ToQString(label.name), Kind::Label, label.rect});
    }
    // One table entry stands for a whole grid of boxes, so it is expanded to kCellCount entries,
    // with CellName giving each object name and CellRect each place.
    for (const auto& array : layout::kCellArrays) {
        for (int cell = 0; cell < pi::kCellCount; ++cell) {
            all.push_back({CellName(pi::FactsOf(array.field).name, cell), Kind::TextBox,
                           array.CellRect(cell)});
        }
    }
    for (const auto& box : layout::kTextBoxes) {
        all.push_back({ToQString(pi::FactsOf(box.field).name), Kind::TextBox, box.rect});
    }
    for (const auto& button : layout::kButtons) {
        all.push_back({ToQString(pi::FactsOf(button.button).name), Kind::Button, button.rect});
    }
    return all;
}

// A qobject_cast yields null for another class but also accepts a subclass, so a control derived
// from QLineEdit still counts as a TextBox. The final return covers an integer cast to Kind that
// matches no enumerator.
bool IsOfKind(QWidget* control, Kind kind) {
    switch (kind) {
        case Kind::TextBox:
            return qobject_cast<QLineEdit*>(control) != nullptr;
        case Kind::Button:
            return qobject_cast<QPushButton*>(control) != nullptr;
        case Kind::Frame:
            return qobject_cast<QGroupBox*>(control) != nullptr;
        case Kind::Label:
            return qobject_cast<QLabel*>(control) != nullptr;
    }
    return false;
}

// Searching direct children alone keeps out line edits nested inside other widgets; the layout's
// boxes are children of the window itself.
QList<QLineEdit*> AllTextBoxes(const QWidget& form) {
    return form.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
}

}  // namespace

// Qt Test runs the private slots as tests: initTestCase before the first, cleanupTestCase after
// the last. A slot whose name ends in _data supplies the rows for the slot of the same name
// without that ending.
class Form1LayoutTest : public QObject {
    Q_OBJECT

  private slots:
    // One window for the tests that look at it; a test that changes a
    // window makes its own.
    void initTestCase() {
        // Comes first because a failure recorded in initTestCase keeps Qt Test from running the
        // test functions, whose pixel measurements depend on the scale.
        pi::testing::VerifyScaleFactor();
        notifier_ = std::make_unique<pi::testing::RecordingNotifier>();
        // The form receives a reference to the notifier, so the notifier has to exist before it.
        form_ = std::make_unique<pi::Form1>(pi::CommaFormat(), *notifier_);
    }
    void cleanupTestCase() {
        // The window goes first, so it is never alive with a reference to a destroyed notifier.
        form_.reset();
        notifier_.reset();
    }

    void windowHasItsCaptionAndClientArea() {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Policy Iteration"));
        // QWidget::size() leaves out the window frame, so it is the client area that is compared
        // here.
        QCOMPARE(form_->size(), QSize(layout::ToPixels(layout::kClientWidth),
                                      layout::ToPixels(layout::kClientHeight)));
    }

    // Form1 creates each control of the layout, of its kind and where the
    // layout puts it.
    void everyControlIsADirectChildAtItsPlace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QRect>("rect");
        for (const Placed& placed : AllPlaced()) {
            // One row per control, named after it, so a misplaced control fails alone and the
            // report tells which. The kind travels as an int and is cast back in the test, which
            // spares Kind a place in Qt's metatype system.
            QTest::newRow(qPrintable(placed.name))
                << placed.name << static_cast<int>(placed.kind) << layout::ToPixels(placed.rect);
        }
    }
    void everyControlIsADirectChildAtItsPlace() {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(QRect, rect);
        QWidget* control = Control(*form_, name);
        // A failed check returns from the test function, so the lines below can use the pointer.
        QVERIFY2(control != nullptr, qPrintable(name));
        QVERIFY(IsOfKind(control, static_cast<Kind>(kind)));
        QCOMPARE(control->geometry(), rect);
    }

    void windowHoldsTheControlsAndNothingElse() {
        QSet<QString> placed;
        for (const Placed& control : AllPlaced()) {
            placed.insert(control.name);
        }
        QSet<QString> children;
        const auto all = form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* child : all) {
            children.insert(child->objectName());
        }
        // The sets alone would hide a duplicate: with two children both named Vs_7, children would
        // still equal placed, but all.size() would be one larger.
        QCOMPARE(all.size(), placed.size());
        QCOMPARE(children, placed);
    }

    void everyControlLiesInsideTheWindow() {
        for (QWidget* control : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // A child's geometry is relative to its parent and the form's rect() starts at (0, 0),
            // so both are in the same coordinates.
            QVERIFY2(form_->rect().contains(control->geometry()),
                     qPrintable(control->objectName()));
        }
    }

    void noTwoBoxesOrButtonsOverlap() {
        QList<QWidget*> controls;
        for (QWidget* control : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Frames and labels are left out: frames surround their cell boxes, and a label may
            // reach under a box.
            if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPushButton*>(control)) {
                controls.append(control);
            }
        }
        for (qsizetype i = 0; i < controls.size(); ++i) {
            // Starting at i + 1 takes each pair once and never compares a control with itself.
            // Boxes that merely touch pass: one at x 10 and 5 wide ends at pixel 14 and does not
            // intersect one starting at 15.
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(controls[i]->objectName() + QStringLiteral(" and ") +
                                    controls[j]->objectName()));
            }
        }
    }

    // Each array's boxes lie inside the frame that shows the array, below
    // the frame's title.
    void everyCellBoxLiesInsideItsFrame() {
        for (const auto& place : layout::kFrames) {
            const auto* frame = Control<QGroupBox>(*form_, ToQString(place.name));
            QVERIFY(frame != nullptr);
            // contentsRect() leaves out the title but is relative to the frame, while the boxes'
            // geometry is relative to the window. Adding the frame's position brings them
            // together: contents at (3, 15) in a frame at (10, 20) become (13, 35).
            const QRect inside = frame->contentsRect().translated(frame->pos());
            for (int cell = 0; cell < pi::kCellCount; ++cell) {
                const QWidget* box = form_->TextBoxOf(CellBox{place.shows, cell});
                QVERIFY2(inside.contains(box->geometry()), qPrintable(box->objectName()));
            }
        }
    }

    // A label stands on the row of the box it names, starting left of it.
    void everyLabelStandsLeftOfTheBoxItNames() {
        for (const auto& place : layout::kLabels) {
            const QRect label = Control(*form_, ToQString(place.name))->geometry();
            const QRect box = form_->TextBoxOf(place.names)->geometry();
            // QVERIFY2 takes its message as a C string, so the names in the tables have to be
            // null-terminated, as string literals are.
            QVERIFY2(label.left() < box.left(), place.name.data());
            // Stricter than the check above: the label may reach under the box, but its centre has
            // to stay outside.
            QVERIFY2(label.center().x() < box.left(), place.name.data());
            // bottom() is the last row inside the box, so both ends count: a box at y 40 and 20
            // high accepts a label centre from 40 to 59.
            QVERIFY2(label.center().y() >= box.top() && label.center().y() <= box.bottom(),
                     place.name.data());
        }
    }

    void framesAndLabelsShowTheirCaptionsAndTakeNoFocus() {
        for (const auto& place : layout::kFrames) {
            auto* box = Control<QGroupBox>(*form_, ToQString(place.name));
            QVERIFY2(box != nullptr, place.name.data());
            QCOMPARE(box->title(), ToQString(pi::FactsOf(place.shows).caption));
            QVERIFY(!box->isCheckable());
            QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        }
        for (const auto& place : layout::kLabels) {
            auto* label = Control<QLabel>(*form_, ToQString(place.name));
            QVERIFY2(label != nullptr, place.name.data());
            QCOMPARE(label->text(), ToQString(pi::FactsOf(place.names).caption));
            // alignment() also carries the vertical flag, which the mask removes; otherwise a
            // left-aligned, vertically centred label would not equal Qt::AlignLeft.
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
                     place.rightAligned ? Qt::AlignRight : Qt::AlignLeft);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            QCOMPARE(label->frameShape(), QFrame::NoFrame);
        }
    }

    void buttonsHaveTheirCaptionsAndNoDefaultOrAccessKey() {
        for (const pi::ButtonFacts& facts : pi::kButtons) {
            const QPushButton* button = form_->ButtonOf(facts.button);
            QCOMPARE(button->text(), ToQString(facts.caption));
            // In a button's text Qt reads an ampersand before a character as the mark of an Alt
            // shortcut, so the text and the resulting shortcut are both checked.
            QVERIFY(!button->text().contains(QLatin1Char('&')));
            QVERIFY(button->shortcut().isEmpty());
            // In a dialog, Enter can press a default button, or an auto-default one that has the
            // focus; both properties have to be off.
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
            QVERIFY(button->icon().isNull());
        }
    }

    // The window opens with the texts and flags of a new board, in every
    // locale's format.
    void boxesShowTheStartTexts_data() {
        QTest::addColumn<QString>("decimalSeparator");
        QTest::addColumn<QString>("minusSign");
        QTest::newRow("comma") << ","
                               << "-";
        QTest::newRow("dot") << "."
                             << "-";
        // toStdString() encodes U+2212 as three UTF-8 bytes, so this row also covers a minus sign
        // longer than one char.
        QTest::newRow("comma and U+2212") << "," << QString(QChar(0x2212));
    }
    void boxesShowTheStartTexts() {
        QFETCH(QString, decimalSeparator);
        QFETCH(QString, minusSign);
        pi::testing::RecordingNotifier notifier;
        const pi::Form1 form({decimalSeparator.toStdString(), minusSign.toStdString()}, notifier);
        // The board is given no number format, so the rows demand the same start texts from the
        // window whichever separator and sign it gets.
        const pi::MemoryBoard fresh;

        for (const pi::TextFieldFacts& facts : pi::kTextFields) {
            QCOMPARE(form.TextBoxOf(facts.field)->text(),
                     QString::fromStdString(fresh.GetText(facts.field)));
        }
        for (const pi::CellFieldFacts& facts : pi::kCellFields) {
            for (int cell = 0; cell < pi::kCellCount; ++cell) {
                QCOMPARE(form.TextBoxOf(CellBox{facts.field, cell})->text(),
                         QString::fromStdString(fresh.GetText(facts.field, cell)));
            }
        }
        QCOMPARE(pi::testing::FlagsOf(form), pi::testing::FlagsOf(fresh));
    }

    void textBoxesHaveNoLengthLimit() {
        for (QLineEdit* box : AllTextBoxes(*form_)) {
            // maxLength is an int, so having no limit means holding the largest int, 2147483647.
            QVERIFY2(box->maxLength() == std::numeric_limits<int>::max(),
                     box->objectName().toUtf8());
        }
    }

    // QLineEdit's own limit is 32767 characters; the boxes have none.
    void aBoxHoldsAVeryLongText() {
        pi::testing::RecordingNotifier notifier;
        pi::Form1 form(pi::CommaFormat(), notifier);
        const std::string written(100000, '7');
        form.SetText(CellField::Policy, 99, written);
        QCOMPARE(form.GetText(CellField::Policy, 99), written);

        QLineEdit* typed = Control<QLineEdit>(form, "Delta");
        // insert() obeys maxLength as typing does, so a limit would cut the text here. The further
        // "2" shows that the box still accepts input at its end. The exact comparison below also
        // needs Delta to start empty.
        typed->insert(QString(100000, QLatin1Char('1')));
        typed->insert(QStringLiteral("2"));
        QCOMPARE(form.GetText(TextField::Delta), std::string(100000, '1') + "2");
    }

    // A value too long for its box shows its sign and first digits.
    void aWrittenTextShowsFromItsStart() {
        pi::testing::RecordingNotifier notifier;
        pi::Form1 form(pi::CommaFormat(), notifier);
        form.SetText(CellField::Vs, 7, "-0,333333333333333");
        // QLineEdit scrolls to keep its cursor in view, and setText alone would leave the cursor
        // at the end, here 18, with the sign and first digits out of sight.
        QCOMPARE(Control<QLineEdit>(form, "Vs_7")->cursorPosition(), 0);
        QCOMPARE(form.GetText(CellField::Vs, 7), std::string("-0,333333333333333"));
    }

    // Where a box or button overlaps a frame or label, the box or button is
    // on top: at its corners and its centre it is the control found.
    void boxesAndButtonsLieAboveFramesAndLabels() {
        for (QWidget* control : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPushButton*>(control)) {
                const QRect rect = control->geometry();
                // QRect's right and bottom are the last pixels inside it (x 10 and 20 wide gives
                // 29), so all five points belong to the control.
                for (const QPoint point : {rect.topLeft(), rect.topRight(), rect.bottomLeft(),
                                           rect.bottomRight(), rect.center()}) {
                    QCOMPARE(form_->childAt(point)->objectName(), control->objectName());
                }
            }
        }
    }

    void noControlMovesWhenTheWindowIsResized() {
        pi::testing::RecordingNotifier notifier;
        pi::Form1 form(pi::CommaFormat(), notifier);
        const QList<QWidget*> controls = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Kept in the order of controls, so the same index finds a control and its old geometry.
        QList<QRect> before;
        for (QWidget* control : controls) {
            before.append(control->geometry());
        }
        // resize() stays within the minimum and maximum size, so both limits are lifted first;
        // otherwise the window might keep its size and the test would prove nothing.
        form.setMinimumSize(0, 0);
        form.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        for (const QSize size : {QSize(1600, 1000), QSize(300, 200)}) {
            form.resize(size);
            // Lets posted events, such as a layout request, run before the geometries are
            // compared.
            QCoreApplication::processEvents();
            for (qsizetype i = 0; i < controls.size(); ++i) {
                QCOMPARE(controls[i]->geometry(), before[i]);
            }
        }
    }

    void controlsHaveAccessibleNames() {
        // Cell indexes count from 0 along rows of ten, the spoken names from 1: cell 24 is row 24
        // / 10 + 1 = 3 and column 24 % 10 + 1 = 5. No test here installs a translation, and the
        // names expected are the Italian ones.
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
        // A set drops duplicates, so reaching the full count means that no two boxes share a name.
        QCOMPARE(names.size(), static_cast<qsizetype>(pi::kTextBoxCount));
    }

    // One font for all; in it every caption, label and start text shows whole.
    void everyFixedTextShowsWhole() {
        const QFont font = form_->font();
        for (QWidget* control : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Having one font is what lets a single QFontMetrics measure the texts of all controls
            // below.
            QVERIFY2(control->font() == font, qPrintable(control->objectName()));
        }
        const QFontMetrics metrics(font);

        QRegion boxes;
        for (QLineEdit* box : AllTextBoxes(*form_)) {
            boxes += box->geometry();
            // Leaves at least 4 pixels of height beside the line of text: a box 20 high takes a
            // font up to 16 high.
            QVERIFY(metrics.height() <= box->height() - 4);
            const QByteArray name = box->objectName().toUtf8();
            QVERIFY2(metrics.horizontalAdvance(box->text()) <= TextRoom(*box), name);
        }
        // A cell mark and a policy code fit their boxes too.
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("O")) <=
                TextRoom(*Control<QLineEdit>(*form_, "Griglia_0")));
        // URDL holds all four move letters, so a code with fewer of them, such as UR, is narrower.
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("URDL")) <=
                TextRoom(*Control<QLineEdit>(*form_, "Policy_0")));

        for (const auto& place : layout::kLabels) {
            auto* label = Control<QLabel>(*form_, ToQString(place.name));
            // Boxes lie above labels, so the part of a label under a box does not count as room. A
            // label over x 10 to 109 with a box covering it from 90 on keeps 80 visible pixels,
            // and its text has to fit in those.
            const QRect visible = (QRegion(label->geometry()) - boxes).boundingRect();
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= visible.width(),
                     place.name.data());
            QVERIFY2(metrics.height() <= visible.height(), place.name.data());
        }
        for (const pi::ButtonFacts& facts : pi::kButtons) {
            QPushButton* button = form_->ButtonOf(facts.button);
            QStyleOptionButton option;
            // QPushButton's own initStyleOption is protected, so the option is filled by hand:
            // initFrom takes over the rectangle, state and font metrics, but not the text. The
            // style then tells how much width its borders leave for the caption.
            option.initFrom(button);
            option.text = button->text();
            const QRect contents =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            QVERIFY2(metrics.horizontalAdvance(button->text()) <= contents.width(),
                     facts.name.data());
        }
        for (const auto& place : layout::kFrames) {
            auto* frame = Control<QGroupBox>(*form_, ToQString(place.name));
            QVERIFY2(metrics.horizontalAdvance(frame->title()) < frame->width(), place.name.data());
        }
    }

  private:
    // Declared before form_ because members are destroyed in reverse order, which keeps the
    // notifier alive longer than the window even if cleanupTestCase has not run.
    std::unique_ptr<pi::testing::RecordingNotifier> notifier_;
    std::unique_ptr<pi::Form1> form_;
};

// Supplies main() with the QApplication that widgets need. The .moc include after it is required
// because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(Form1LayoutTest)
#include "Form1LayoutTest.moc"
