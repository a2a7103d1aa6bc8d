// SPDX-License-Identifier: GPL-3.0-or-later
// Random sessions of a user in the real window: typing and pasting any text
// into any box, Tab and Shift+Tab, Return and Space, clicks on enabled and
// disabled buttons. After every step the window must keep its rules, and the
// same session replayed on the engine alone, over a MemoryBoard, must leave
// the same texts, flags, messages and failures.
//
// PI_RANDOM_SEED=<n> replays every run with that seed, PI_RANDOM_STEPS=<n>
// sets the steps of each run; a failure names both.

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "commandflow/CommandFlow.h"
#include "engine/CommandFailure.h"
#include "engine/MemoryBoard.h"
#include "engine/NumberFormat.h"
#include "engine/PolicyCode.h"
#include "tests/support/RecordingNotifier.h"
#include "tests/support/SeededDraw.h"
#include "tests/support/Transitions.h"
#include "tests/support/WindowClicks.h"
#include "tests/window/WindowTestSupport.h"
#include "ui/DisplayName.h"
#include "ui/FailureReport.h"
#include "window/Form1.h"

using pi::AllBoxes;
using pi::Box;
using pi::Button;
using pi::CellBox;
using pi::CellField;
using pi::TextField;
using pi::testing::Flags;
using pi::testing::FlagsOf;
using pi::testing::SeededDraw;

// Lets a NumberFormat travel inside a QVariant, which is how the addColumn and QFETCH calls in the
// test class carry it. The macro specialises a template of Qt, so it has to stand at global scope,
// before the unnamed namespace opens.
Q_DECLARE_METATYPE(pi::NumberFormat)

namespace {

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with a macro, Clang through __has_feature. The second test
// is nested because a preprocessor that lacks __has_feature could not parse a call to it in the
// same condition.
constexpr bool kUnderSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kUnderSanitizer = true;
#else
constexpr bool kUnderSanitizer = false;
#endif
#else
constexpr bool kUnderSanitizer = false;
#endif

// The sanitizer build is many times slower; it runs shorter sessions.
constexpr int kStepDivisor = kUnderSanitizer ? 3 : 1;

// --- Boxes -------------------------------------------------------------------

std::size_t SlotOf(CellField field, int cell) {
    // Index of a cell's box in the list that Texts() returns: the text fields come first, then one
    // block of kCellCount cells per cell field. Cell 2 of the field with index 1 is at
    // kTextFieldCount + kCellCount + 2. This holds as long as AllBoxes() lists the boxes in that
    // order.
    return pi::kTextFieldCount + pi::IndexOf(field) * pi::kCellCount +
           static_cast<std::size_t>(cell);
}

std::string ButtonName(Button button) {
    return std::string(pi::FactsOf(button).name);
}

// Whether a command may write the box; marks are those before the command.
bool MayWrite(Button button, const Box& box, const std::vector<QString>& before) {
    // Of the text fields a command may change just Delta, and just Evaluation may do it. A change
    // to another one, such as Gamma, is reported by CheckCommand.
    if (const auto* field = std::get_if<TextField>(&box)) {
        return button == Button::Evaluation && *field == TextField::Delta;
    }
    const auto& cell = std::get<CellBox>(box);
    switch (button) {
        case Button::Inizializza:
            return cell.field == CellField::Vs || cell.field == CellField::Policy;
        case Button::Evaluation:
            return cell.field == CellField::Vs;
        case Button::Improvement: {
            // The mark comes from the snapshot taken before the command. The comparison is exact,
            // so the near misses that Mark() produces, such as "o" or " T", count as unmarked and
            // their Policy may be rewritten.
            const QString& mark = before[SlotOf(CellField::Griglia, cell.cell)];
            return cell.field == CellField::Policy && mark != QLatin1String("O") &&
                   mark != QLatin1String("T");
        }
    }
    return false;
}

// Whether a command reads the box as a number, so that it may stop there.
bool MayFailAt(Button button, const Box& box) {
    // CheckCommand asks this about the box that has the focus after a failure. Inizializza can
    // stop at Init alone. Evaluation can stop at the text fields other than Init and Delta, and
    // Improvement at the same ones without Teta.
    if (const auto* field = std::get_if<TextField>(&box)) {
        switch (button) {
            case Button::Inizializza:
                return *field == TextField::Init;
            case Button::Evaluation:
                return *field != TextField::Init && *field != TextField::Delta;
            case Button::Improvement:
                return *field != TextField::Init && *field != TextField::Delta &&
                       *field != TextField::Teta;
        }
        return false;
    }
    // Among the cells just the Vs boxes are read as numbers, and Inizializza does not read them. A
    // failure that points at a Griglia or Policy cell is therefore wrong for each command.
    return button != Button::Inizializza && std::get<CellBox>(box).field == CellField::Vs;
}

// --- Describing what happened ------------------------------------------------

// Enough of a failure report or message to tell them apart.
constexpr qsizetype kReportLength = 240;

// A text as it can be read in a failure message: cut short, with control and
// non-ASCII characters escaped, and its length when that is not obvious.
std::string Quote(const QString& text, qsizetype kShown = 48) {
    std::string quoted = "\"";
    for (qsizetype i = 0; i < text.size() && i < kShown; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            quoted += static_cast<char>(c);
        } else {
            quoted += QStringLiteral("\\u%1").arg(c, 4, 16, QLatin1Char('0')).toStdString();
        }
    }
    quoted += text.size() > kShown ? "...\"" : "\"";
    if (text.size() > kShown) {
        quoted += " (" + std::to_string(text.size()) + " characters)";
    }
    return quoted;
}

std::string Quote(const std::string& text, qsizetype shown = 48) {
    // Texts from the board and the notifiers arrive as UTF-8. Converting them first makes both
    // overloads cut and escape alike, so a window text and an engine text can be compared by eye.
    return Quote(QString::fromStdString(text), shown);
}

// Gives the four known button states their names and prints another combination as bits, for
// example "flags {101}", so that a report about an unexpected state still shows exactly which
// buttons were enabled.
std::string Describe(const Flags& flags) {
    using namespace pi::testing;
    if (flags == kAwaitInitialise) {
        return "AwaitInitialise";
    }
    if (flags == kAwaitEvaluation) {
        return "AwaitEvaluation";
    }
    if (flags == kEvaluateOrImprove) {
        return "EvaluateOrImprove";
    }
    if (flags == kAwaitImprovement) {
        return "AwaitImprovement";
    }
    std::string text = "flags {";
    for (const bool enabled : flags) {
        text += enabled ? "1" : "0";
    }
    return text + "}";
}

// The states a run passes through: those a transition starts from.
bool IsReachable(const Flags& flags) {
    // Looks at the starting states alone. A state that appeared just as the target of a transition
    // would be refused, since a run could not go on from it.
    for (const pi::testing::Transition& transition : pi::testing::kTransitions) {
        if (transition.from == flags) {
            return true;
        }
    }
    return false;
}

// --- Random texts ------------------------------------------------------------

QString U(const char16_t* text) {
    // Reads up to the terminating null, so it cannot produce a text that contains one. Garbage()
    // builds its null character with a QString of length 1 for that reason.
    return QString::fromUtf16(text);
}

// Leading zeros are possible, and a count of 0 gives an empty text. RealisticNumber uses that to
// write a number that ends in its separator, such as "12,". The texts are drawn from the session's
// one generator, so adding or reordering draws here changes what a given seed plays.
QString Digits(SeededDraw& random, int count) {
    QString digits;
    for (int i = 0; i < count; ++i) {
        digits += QChar(static_cast<char16_t>(u'0' + random.Below(10)));
    }
    return digits;
}

// Numbers as users write them, in every separator and sign, mostly small.
QString RealisticNumber(SeededDraw& random) {
    static const QStringList fixed = {
        "0",     "1",  "-1", "0,9",    "0,5", "-1,0",    "1E-05", "3.5",  " 0,5 ", U(u"\u22122,5"),
        "0,1",   "5",  "10", "100",    "-0",  "+2",      "2,5",   "0,99", "1e3",   "-32768",
        "32767", ".5", "5.", "0,0001", "-7",  "1,5E+20", "\t1\t", "-1.0", "0,90",  "1,",
    };
    if (random.Percent(50)) {
        return random.Pick(fixed);
    }
    QString text;
    if (random.Percent(10)) {
        text += random.Percent(70) ? QStringLiteral(" ") : QStringLiteral("\t");
    }
    // One roll decides the sign: below 50 none, below 85 a hyphen, below 90 a plus, otherwise
    // U+2212. A roll of 87 fails the first two tests and gives "+".
    const unsigned sign = static_cast<unsigned>(random.Below(100));
    text += sign < 50   ? QString()
            : sign < 85 ? QStringLiteral("-")
            : sign < 90 ? QStringLiteral("+")
                        : U(u"\u2212");
    text += Digits(random, random.Between(1, 3));
    if (random.Percent(60)) {
        text += random.Percent(60) ? QLatin1Char(',') : QLatin1Char('.');
        text += Digits(random, random.Between(0, 4));
    }
    // The exponent runs up to 400, past what a double can hold on either side: "7E400" is too
    // large and "7E-400" vanishes to zero. Such edge values thus also reach the boxes through the
    // realistic texts.
    if (random.Percent(10)) {
        text += random.Percent(50) ? QLatin1Char('E') : QLatin1Char('e');
        text += random.Pick(QStringList{"", "+", "-"});
        text += QString::number(random.Between(0, 400));
    }
    if (random.Percent(10)) {
        text += QLatin1Char(' ');
    }
    return text;
}

QString Mark(SeededDraw& random) {
    static const QStringList odd = {"o", "t", " T", "O ", "OO", "TT", "0", "X", "T ", "OSTACOLO"};
    // The shares are 35 percent empty, 25 percent "O", 18 percent "T" and 22 percent odd. The odd
    // marks differ from the real ones by case, a space or a repeated letter, to show that a
    // command compares the whole text.
    const std::size_t roll = random.Below(100);
    return roll < 35   ? QString()
           : roll < 60 ? QStringLiteral("O")
           : roll < 78 ? QStringLiteral("T")
                       : random.Pick(odd);
}

QString PolicyText(SeededDraw& random) {
    // Built once from the engine's own table, so a code added there is drawn here without a
    // change. The second list holds texts close to a code: lower case, a blank added, or letters
    // missing or in another order.
    static const QStringList codes = [] {
        QStringList all;
        for (const pi::PolicyCode& code : pi::kPolicyCodes) {
            all.append(QString::fromUtf8(code.code));
        }
        return all;
    }();
    static const QStringList others = {"OSTACOLO", "TERMINALE", "urdl", "URDL ", "LR",
                                       "DR",       "RDLU",      "",     "U R",   " URDL"};
    return random.Percent(75) ? random.Pick(codes) : random.Pick(others);
}

QString HugeNumber(SeededDraw& random) {
    static const QStringList fixed = {
        "1E308",
        "-1E308",
        "1,7976931348623157E308",
        "1,8E308",
        "1E309",
        "1e99999",
        "-1e99999",
        "1E-99999",
        "4,9E-324",
        "2E-308",
        "32768",
        "-32769",
        "32767,5",
        "-32768,5",
        "1E4294967296",
        "1E-4294967296",
        "1E99999999999999999999",
        "-32768",
        "65536",
        "1E15",
    };
    // Four of the five cases build a text around the limits of a double, and the fifth picks from
    // the list above. 400 nines are far beyond the largest double, about 1,8E308.
    switch (random.Below(5)) {
        case 0:
            return QString(400, QLatin1Char('9'));
        case 1:
            return QString(1000, QLatin1Char('9'));
        case 2:
            // The first digit other than zero stands at the 401st decimal place, so the value is
            // 1E-401, below the smallest positive double, about 4,9E-324.
            return QStringLiteral("0,") + QString(400, QLatin1Char('0')) + QLatin1Char('1');
        case 3:
            // The count of zeros straddles the limit of a double: with 308 zeros the number is
            // 1E308 and still finite, with 309 it is 1E309 and no longer fits.
            return QStringLiteral("1") + QString(random.Between(300, 320), QLatin1Char('0'));
        default:
            return random.Pick(fixed);
    }
}

// Whatever a pasted page may hold: control characters, other scripts,
// direction marks, characters beyond the basic plane.
QString Garbage(SeededDraw& random) {
    static const QStringList pieces = {
        QString(1, QChar(u'\0')),
        U(u"\u0001"),
        "\t",
        "\n",
        "\r",
        U(u"\u001b"),
        U(u"\u007f"),
        U(u"\u0085"),
        U(u"\u00a0"),
        U(u"\u200b"),
        U(u"\u200e"),
        U(u"\u200f"),
        U(u"\u202e"),
        U(u"\u2066"),
        U(u"\ufeff"),
        U(u"\ufffd"),
        U(u"\u2212"),
        U(u"\u2028"),
        U(u"\u00e9"),
        U(u"\u00df"),
        U(u"\u03a9"),
        U(u"\u0416"),
        U(u"\u05e2"),
        U(u"\u0634"),
        U(u"\u0663"),
        U(u"\u096b"),
        U(u"\u4e2d"),
        U(u"\u65e5"),
        U(u"\ud55c"),
        U(u"\u0e44"),
        U(u"\uff11"),
        U(u"\uff0c"),
        U(u"\U0001D7D7"),
        U(u"\U0001F600"),
        U(u"\u0301"),
        "0",
        "5",
        ",",
        ".",
        "E",
        "-",
        " ",
        "O",
        "T",
        "URDL",
        "<b>",
        "&amp;",
        "%s",
    };
    // Draws up to 40 parts, a quarter of them a single visible ASCII character and the rest from
    // the list. A part may have several characters, "&amp;" has five, so the text can grow to 200
    // characters.
    QString text;
    const int length = random.Between(1, 40);
    for (int i = 0; i < length; ++i) {
        if (random.Percent(25)) {
            text += QChar(static_cast<char16_t>(random.Between(0x21, 0x7E)));
        } else {
            text += random.Pick(pieces);
        }
    }
    return text;
}

// Texts of 100 000 characters and more.
QString LongText(SeededDraw& random) {
    // No case may return fewer than 100 000 characters, because EditStep recognises a long text by
    // that length. The halves and quarters below respect it: n = 100 003 gives "URDL" 25 000
    // times, which is exactly 100 000.
    const int n = 100'000 + random.Between(0, 50'000);
    switch (random.Below(10)) {
        case 0:
            return QString(n, QLatin1Char('9'));
        case 1:
            return QStringLiteral("1") + QString(n, QLatin1Char('0'));
        case 2:
            return QStringLiteral("0,") + QString(n, QLatin1Char('0')) + QLatin1Char('5');
        case 3:
            return QString(n / 2, QLatin1Char(' ')) + QLatin1Char('1') +
                   QString(n / 2, QLatin1Char(' '));
        case 4:
            return QString(n, QLatin1Char('O'));
        case 5:
            return QStringLiteral("-") + QString(n, QLatin1Char('0')) + QStringLiteral(",5");
        case 6:
            // The value is small in spite of the length: an exponent of many zeros followed by 1
            // is 1, so the text stands for 10. A reader that judges the exponent by its number of
            // digits would get it wrong.
            return QStringLiteral("1E") + QString(n, QLatin1Char('0')) + QLatin1Char('1');
        case 7:
            return QStringLiteral("URDL").repeated(n / 4);
        case 8:
            return Digits(random, n);
        default: {
            QString text;
            // Adds whole texts from Garbage() until the length is reached, so the result may pass
            // n by up to one such text, less one character.
            while (text.size() < n) {
                text += Garbage(random);
            }
            return text;
        }
    }
}

// The shares are 30 percent realistic numbers, 15 percent marks, 15 percent policies, 10 percent
// empty, 15 percent garbage and 15 percent huge numbers. The kind of box plays no part here, so a
// policy can land in a number box.
QString AnyText(SeededDraw& random) {
    const std::size_t roll = random.Below(100);
    if (roll < 30) {
        return RealisticNumber(random);
    }
    if (roll < 45) {
        return Mark(random);
    }
    if (roll < 60) {
        return PolicyText(random);
    }
    if (roll < 70) {
        return QString();
    }
    if (roll < 85) {
        return Garbage(random);
    }
    return HugeNumber(random);
}

// A number the box is meant to hold, in a form every format reads.
QString SensibleText(const Box& box, SeededDraw& random) {
    // Griglia and Policy cells have no numeric form, so they take the same mixture as elsewhere,
    // odd marks and wrong codes included. The number lists below are fixed texts that a command
    // can read.
    if (const auto* cell = std::get_if<CellBox>(&box)) {
        if (cell->field == CellField::Griglia) {
            return Mark(random);
        }
        if (cell->field == CellField::Policy) {
            return PolicyText(random);
        }
        return random.Pick(QStringList{"0", "1", "-1", "0,5", "-1,9", "10", "-2,5", "3.5", " 0,5 ",
                                       "1E-05", "-7", "0,1", "100", "-0"});
    }
    switch (std::get<TextField>(box)) {
        case TextField::Gamma:
            return random.Pick(QStringList{"0,9", "0,5", "0", "1", "0,99", "0.9", "0,8", "1,0"});
        case TextField::Teta:
            return random.Pick(
                QStringList{"0,1", "5", "100", "1000", "0,001", "0", "1E-05", "-1", "50"});
        case TextField::RinNull:
        case TextField::RinPos:
        case TextField::RinNeg:
            return random.Pick(
                QStringList{"-1,0", "0", "1", "-1", "10", "-5", "2,5", "-0,4", "100", "-100"});
        case TextField::Init:
        case TextField::Delta:
            break;
    }
    return random.Pick(QStringList{"0", "1", "-1", "0,5", "10", "-2,5"});
}

// A text for the box: mostly what belongs there, so that runs go on, and
// anything else now and then.
QString TextFor(const Box& box, SeededDraw& random) {
    // Long texts are rare because each one is slow to lay out and paint. Of the other draws for a
    // number box, 10 percent are arbitrary, 36 percent realistic (40 of the remaining 90) and 54
    // percent sensible. Mark and policy boxes get 25 percent arbitrary texts and 75 percent
    // sensible ones.
    if (random.Percent(1)) {
        return LongText(random);
    }
    const auto* cell = std::get_if<CellBox>(&box);
    const bool numeric = cell == nullptr || cell->field == CellField::Vs;
    if (random.Percent(numeric ? 10 : 25)) {
        return AnyText(random);
    }
    if (numeric && random.Percent(40)) {
        return RealisticNumber(random);
    }
    return SensibleText(box, random);
}

// What QTest::keyClicks can type: printable ASCII, one key per character.
// Everything else is pasted.
bool Typable(const QString& text) {
    // An empty text passes. EditStep relies on that: typing nothing is played as selecting the
    // whole text and pressing Delete.
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F) {
            return false;
        }
    }
    return true;
}

// --- The boxes a run shows ---------------------------------------------------

struct Shown {
    // The common form for three sources: boxes recorded by the notifier, real boxes seen by the
    // closer, and what the engine alone produced. The defaulted comparison lets CompareWithEngine
    // compare whole lists, including their order.
    bool warning;
    std::string text;
    Flags flagsWhileOpen;
    bool operator==(const Shown&) const = default;
};

// --- One session -------------------------------------------------------------

struct Tally {
    // Counts for the line printed at the end of a completed run. No check depends on them; they
    // show whether a seed really reached the states, failures and messages it is meant to
    // exercise.
    std::set<std::string> states;
    int commands = 0;
    int disabledClicks = 0;
    int failures = 0;
    int messages = 0;
    int stable = 0;
    int pastes = 0;
    int typings = 0;
    int longTexts = 0;
    int keys = 0;
};

// Keeps a window and a MemoryBoard in step. EditStep copies an edited text from the window to the
// board, and CommandStep runs an enabled command on both, then compares them. A new kind of step
// that changes a text has to update mirror_ too, or the next command reports a difference that is
// not one.
class Session {
  public:
    Session(const pi::NumberFormat& format, bool realBoxes, std::uint64_t seed)
        : format_(format), random_(seed) {
        // Exactly one of closer_ and notifier_ is set, and the other methods tell the two kinds of
        // run apart by testing these pointers. The notifier has to exist before the window that
        // takes it, while observing the window has to wait until the window exists.
        if (realBoxes) {
            form_ = std::make_unique<pi::Form1>(format_);
            closer_ = std::make_unique<pi::testing::ModalBoxCloser>(*form_);
        } else {
            notifier_ = std::make_unique<pi::testing::RecordingNotifier>();
            form_ = std::make_unique<pi::Form1>(format_, *notifier_);
            notifier_->Observe(*form_);
        }
        mirrorNotifier_.Observe(mirror_);
    }

    // Waits for activation because the steps find their target through
    // QApplication::focusWidget(), which returns null while no window of the application is
    // active.
    bool Open() {
        form_->show();
        return QTest::qWaitForWindowActive(form_.get());
    }

    // One step of the user; a description of what went wrong, or nothing.
    std::optional<std::string> Step() {
        // The roll is drawn before the correction is considered, so it is used up either way.
        // Without a pending correction 58 percent of the steps edit, 28 percent click a button and
        // 14 percent press a key. After a failure 80 percent of the steps go to the correction
        // first, and the rest follow the same shares.
        const std::size_t roll = random_.Below(100);
        std::optional<std::string> problem;
        if (correcting_ && random_.Percent(80)) {
            problem = EditStep(true);
        } else if (roll < 58) {
            problem = EditStep(false);
        } else if (roll < 86) {
            const Button button = PickButton();
            QPushButton* control = form_->ButtonOf(button);
            problem = CommandStep(button, std::string("click ") + ButtonName(button),
                                  [control] { pi::testing::ClickOn(control); });
        } else {
            problem = KeyStep();
        }
        // Let the window paint what it now shows, huge texts included.
        QCoreApplication::processEvents();
        // The state is checked just when the step itself found nothing, so the report keeps the
        // first and more precise problem.
        if (!problem) {
            const Flags flags = FlagsOf(*form_);
            tally_.states.insert(Describe(flags));
            if (!IsReachable(flags)) {
                problem = "the buttons show " + Describe(flags) + ", no state of a run";
            }
        }
        return problem;
    }

    // The last steps, oldest first.
    std::string History() const {
        std::string history;
        for (const std::string& step : history_) {
            history += "    " + step + "\n";
        }
        return history;
    }

    const Tally& tally() const { return tally_; }

  private:
    // EditStep casts a draw from 0 to 4 to this type and uses the value as an index into modeName.
    // A new mode needs a name at the same position and a larger range for the draw.
    enum class EditMode { Replace, Append, Prepend, AtCursor, Erase };

    // A snapshot in the order of AllBoxes(). The checks pair entry i with AllBoxes()[i], and
    // MayWrite finds a cell's mark in it through SlotOf.
    std::vector<QString> Texts() const {
        std::vector<QString> texts;
        texts.reserve(AllBoxes().size());
        for (const Box& box : AllBoxes()) {
            texts.push_back(form_->TextBoxOf(box)->text());
        }
        return texts;
    }

    // Returns everything shown since the session began. A caller that wants the boxes of one step
    // notes ShownCount() beforehand and cuts off that many from the front.
    std::vector<Shown> ShownSoFar() const {
        std::vector<Shown> shown;
        if (notifier_) {
            for (const auto& s : notifier_->shown) {
                shown.push_back({s.kind == pi::testing::RecordingNotifier::Kind::Warning, s.text,
                                 s.flagsWhileOpen});
            }
        } else {
            for (const auto& s : closer_->shown) {
                shown.push_back(
                    {s.icon == QMessageBox::Warning, s.text.toStdString(), s.flagsWhileOpen});
            }
        }
        return shown;
    }

    std::size_t ShownCount() const {
        return notifier_ ? notifier_->shown.size() : closer_->shown.size();
    }

    // The box of the window's own text boxes that is `widget`, if any.
    std::optional<Box> BoxOf(const QWidget* widget) const {
        for (const Box& box : AllBoxes()) {
            if (form_->TextBoxOf(box) == widget) {
                return box;
            }
        }
        return std::nullopt;
    }

    // A quarter of the draws go to the text fields, 35 percent to Griglia and 20 percent each to
    // Vs and Policy.
    Box RandomBox() {
        const std::size_t roll = random_.Below(100);
        if (roll < 25) {
            return random_.Pick(pi::kTextFields).field;
        }
        const CellField field = roll < 60   ? CellField::Griglia
                                : roll < 80 ? CellField::Vs
                                            : CellField::Policy;
        return CellBox{field, random_.Between(0, pi::kCellCount - 1)};
    }

    Button PickButton() {
        std::vector<Button> enabled;
        for (const pi::ButtonFacts& facts : pi::kButtons) {
            if (form_->IsEnabled(facts.button)) {
                enabled.push_back(facts.button);
            }
        }
        // Mostly chooses an enabled button so that the run advances. The remaining draws are taken
        // from the whole set, enabled buttons included, so clicks on disabled ones make up less
        // than 15 percent. With no button enabled, the choice also falls to the whole set.
        if (!enabled.empty() && random_.Percent(85)) {
            return random_.Pick(enabled);
        }
        return random_.Pick(pi::kButtons).button;
    }

    void Remember(std::string step) {
        // Steps are noted before their input is sent, so the step that fails is the last one in
        // the report. Twelve are kept.
        history_.push_back(std::move(step));
        if (history_.size() > 12) {
            history_.pop_front();
        }
    }

    // Every text but those `mayChange` allows is as before, and so are the
    // flags; nothing was shown.
    std::optional<std::string> NothingElseChanged(const std::vector<QString>& before,
                                                  const Flags& flagsBefore, std::size_t shownBefore,
                                                  const std::optional<Box>& mayChange) const {
        // Shared by the steps that must not run a command: edits, Tab, Return and clicks on
        // disabled buttons. An edit passes its own box as `mayChange`; the others pass nothing,
        // which makes a change in whichever box a problem.
        const std::vector<QString> after = Texts();
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (after[i] != before[i] && !(mayChange && AllBoxes()[i] == *mayChange)) {
                return pi::BoxName(AllBoxes()[i]) + " changed from " + Quote(before[i]) + " to " +
                       Quote(after[i]) + " though no command ran";
            }
        }
        if (FlagsOf(*form_) != flagsBefore) {
            return "the buttons changed from " + Describe(flagsBefore) + " to " +
                   Describe(FlagsOf(*form_)) + " though no command ran";
        }
        if (ShownCount() != shownBefore) {
            return "a box " + Quote(ShownSoFar().back().text, kReportLength) +
                   " was shown though no command ran";
        }
        return std::nullopt;
    }

    // Types or pastes a text into a box: the focused one, or one clicked into.
    // A user who corrects types a sensible text where a failure left the focus.
    std::optional<std::string> EditStep(bool correcting) {
        // Cleared before anything else, so one failure leads to at most one correcting edit.
        // CheckCommand sets it again at the next failure.
        correcting_ = false;
        const std::vector<QString> before = Texts();
        const Flags flags = FlagsOf(*form_);
        const std::size_t shown = ShownCount();
        QLineEdit* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        std::optional<Box> target = edit != nullptr ? BoxOf(edit) : std::nullopt;
        std::string where = "in the focused box ";
        // A correction stays in the box where the failure left the focus. Other edits move to a
        // random box in 60 percent of the cases, and so does an edit that begins with the focus on
        // a button, where `target` is empty.
        if (!target || (!correcting && random_.Percent(60))) {
            target = RandomBox();
            edit = form_->TextBoxOf(*target);
            QTest::mouseClick(edit, Qt::LeftButton);
            where = "clicked into ";
        }
        const Box box = *target;
        QString text = correcting ? SensibleText(box, random_) : TextFor(box, random_);
        // Typing sends one key per character, so it is limited to 40 characters; longer texts, and
        // 30 percent of the typable ones, go through the clipboard.
        const bool typed = Typable(text) && text.size() <= 40 && random_.Percent(70);
        // A correction needs no movement keys, because a failure leaves the whole text of the box
        // selected and the new text replaces it. Pressing End or Home here would drop that
        // selection and join the new text to the wrong one.
        auto mode = correcting ? EditMode::AtCursor : static_cast<EditMode>(random_.Below(5));
        if (typed && text.isEmpty()) {
            mode = EditMode::Replace;  // select all and delete
        }
        const char* modeName[] = {"over all of", "at the end of", "at the start of",
                                  "at the cursor of", "after backspaces in"};
        Remember(std::string(typed ? "type " : "paste ") + Quote(text) + " " +
                 modeName[static_cast<int>(mode)] + " " + where + pi::BoxName(box));

        switch (mode) {
            case EditMode::Replace:
                QTest::keySequence(edit, QKeySequence::SelectAll);
                break;
            case EditMode::Append:
                QTest::keyClick(edit, Qt::Key_End);
                break;
            case EditMode::Prepend:
                QTest::keyClick(edit, Qt::Key_Home);
                break;
            case EditMode::AtCursor:
                break;
            case EditMode::Erase:
                // The number of backspaces is drawn once, at the start of the loop. If a text is
                // still selected, the first backspace removes the whole selection and the next
                // ones single characters.
                for (int i = random_.Between(1, 3); i > 0; --i) {
                    QTest::keyClick(edit, Qt::Key_Backspace);
                }
                break;
        }
        // What the box holds then, with the selection replaced or the text
        // inserted at the cursor.
        QString expected = edit->text();
        // Has to be worked out after the movement keys and before the input, which clears the
        // selection. With "0,5" in the box and the comma selected, start is 1 and one character is
        // replaced, so "." gives "0.5". Without a selection nothing is removed and the text goes
        // in at the cursor.
        const qsizetype start =
            edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        expected.replace(start, edit->hasSelectedText() ? edit->selectedText().size() : 0, text);

        if (typed && text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else if (typed) {
            QTest::keyClicks(edit, text);
        } else {
            QGuiApplication::clipboard()->setText(text);
            QTest::keySequence(edit, QKeySequence::Paste);
        }
        ++(typed ? tally_.typings : tally_.pastes);
        if (text.size() >= 100'000) {
            ++tally_.longTexts;
        }

        // The box must hold the text exactly as it was given, control characters and length
        // included; a text that was shortened or filtered on its way in ends the session here.
        if (edit->text() != expected) {
            return pi::BoxName(box) + " shows " + Quote(edit->text()) + " after the edit, not " +
                   Quote(expected);
        }
        if (auto problem = NothingElseChanged(before, flags, shown, box)) {
            return problem;
        }
        // The engine alone sees the same text: the window's is what was typed.
        pi::testing::SetTextOf(mirror_, box, pi::testing::TextOf(*form_, box));
        return std::nullopt;
    }

    // Tab, Shift+Tab, Return, or Space on the focused control.
    std::optional<std::string> KeyStep() {
        QWidget* focus = QApplication::focusWidget();
        // The controls are direct children of the window. Focus on nothing, or on a widget
        // elsewhere, would send the next key to a place the session does not follow.
        if (focus == nullptr || focus->parentWidget() != form_.get()) {
            return "the focus is outside the window's controls";
        }
        ++tally_.keys;
        auto* button = qobject_cast<QPushButton*>(focus);
        // On a button, 12 percent of the key steps press Space and 8 percent Return. On a text box
        // the rolls below 12 fall through, so Return gets the full 20 percent. In both cases 45
        // percent press Tab and 35 percent Shift+Tab.
        const std::size_t roll = random_.Below(100);
        if (roll < 12 && button != nullptr) {
            for (const pi::ButtonFacts& facts : pi::kButtons) {
                const Button b = facts.button;
                if (form_->ButtonOf(b) == button) {
                    // Space works a button as a click does, so it goes through the same checks,
                    // and the engine alone runs the command too.
                    return CommandStep(b, std::string("Space on ") + ButtonName(b),
                                       [button] { QTest::keyClick(button, Qt::Key_Space); });
                }
            }
        }
        const std::vector<QString> before = Texts();
        const Flags flags = FlagsOf(*form_);
        const std::size_t shown = ShownCount();
        const QString from = focus->objectName();
        // Return must not act as a hidden click: on a button as well as in a text box it may run
        // no command, change no text and show no box.
        if (roll < 20) {
            Remember("Return on " + from.toStdString());
            QTest::keyClick(focus, Qt::Key_Return);
            return NothingElseChanged(before, flags, shown, std::nullopt);
        }
        const bool forward = roll < 65;
        Remember((forward ? "Tab from " : "Shift+Tab from ") + from.toStdString());
        // Shift+Tab is sent as the Tab key with the Shift modifier, which QWidget takes as a move
        // to the previous control.
        QTest::keyClick(focus, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        if (auto problem = NothingElseChanged(before, flags, shown, std::nullopt)) {
            return problem;
        }
        // The focus is read again because the key has moved it. It must land on an enabled text
        // box or button of the window, where the next key step can start.
        QWidget* to = QApplication::focusWidget();
        if (to == nullptr || to->parentWidget() != form_.get() ||
            (qobject_cast<QLineEdit*>(to) == nullptr &&
             qobject_cast<QPushButton*>(to) == nullptr)) {
            return "Tab left the focus on " +
                   (to != nullptr ? to->objectName().toStdString() : std::string("nothing"));
        }
        if (!to->isEnabled()) {
            return "Tab put the focus on the disabled " + to->objectName().toStdString();
        }
        return std::nullopt;
    }

    // A click (or Space) on a button, checked against the rules of the
    // command flow and against the same command run on the engine alone.
    template <typename Input>
    std::optional<std::string> CommandStep(Button button, std::string step, Input input) {
        // The texts, the flags and the count of boxes have to be taken before input(), since the
        // command may change them and the rules below compare with the state it started from.
        // Whether the button was enabled is also read now, as the command may disable it.
        const std::vector<QString> before = Texts();
        const Flags from = FlagsOf(*form_);
        const std::size_t shownBefore = ShownCount();
        const bool enabled = form_->IsEnabled(button);
        Remember(step + (enabled ? "" : " (disabled)") + " in " + Describe(from));

        input();

        // A disabled button must swallow the input. The engine alone is not run, so a window that
        // executed the command anyway is caught by the comparison with the snapshot.
        if (!enabled) {
            ++tally_.disabledClicks;
            return NothingElseChanged(before, from, shownBefore, std::nullopt);
        }
        ++tally_.commands;
        std::vector<Shown> shown = ShownSoFar();
        // Drops what earlier steps showed, leaving the boxes of this command. Two boxes before and
        // three after leave one.
        shown.erase(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(shownBefore));
        if (!shown.empty() && closer_ && !form_->isActiveWindow()) {
            // The real box is closed by now. After a failure report the window
            // activates itself; after a message it is the desktop's part, which
            // the offscreen platform leaves undone, so the user's click on the
            // window is played here.
            if (!QTest::qWaitFor([this] { return form_->isActiveWindow(); }, 200)) {
                form_->activateWindow();
                static_cast<void>(QTest::qWaitForWindowActive(form_.get()));
            }
        }

        // The same command on the engine alone.
        std::optional<pi::CommandFailure> mirrorFailure;
        const std::size_t mirrorShownBefore = mirrorNotifier_.shown.size();
        try {
            // Runs whether or not the window's command failed, so the board changes as the window
            // should have. A failure is kept as a value here, because CompareWithEngine needs its
            // box and its report.
            pi::RunButtonCommand(button, mirror_, format_, mirrorNotifier_);
        } catch (const pi::CommandFailure& failure) {
            mirrorFailure = failure;
        }

        // The window's own rules come first because their messages name the broken rule, whereas
        // the comparison can merely say that the two sides differ.
        if (auto problem = CheckCommand(button, before, from, shown)) {
            return problem;
        }
        return CompareWithEngine(shown, mirrorFailure, mirrorShownBefore);
    }

    // The rules a command keeps in the window alone.
    std::optional<std::string> CheckCommand(Button button, const std::vector<QString>& before,
                                            const Flags& from, const std::vector<Shown>& shown) {
        const std::string command = ButtonName(button);
        const std::vector<QString> after = Texts();
        for (std::size_t i = 0; i < after.size(); ++i) {
            // Checks what was changed, not what should have been: a command that leaves a box
            // alone passes here, and a missing or wrong value shows in the comparison with the
            // engine.
            if (after[i] != before[i] && !MayWrite(button, AllBoxes()[i], before)) {
                return command + " changed " + pi::BoxName(AllBoxes()[i]) + " from " +
                       Quote(before[i]) + " to " + Quote(after[i]);
            }
        }
        const Flags to = FlagsOf(*form_);
        int warnings = 0;
        for (const Shown& s : shown) {
            warnings += s.warning ? 1 : 0;
        }
        // A failure shows one warning and nothing else; a completed command shows no warning. Two
        // warnings, or a warning beside a message, end the session before either path below is
        // taken.
        if (warnings > 1 || (warnings == 1 && shown.size() != 1)) {
            return command + " showed " + std::to_string(shown.size()) + " boxes, " +
                   std::to_string(warnings) +
                   " of them warnings; the last: " + Quote(shown.back().text, kReportLength);
        }

        if (warnings == 1) {
            ++tally_.failures;
            // Makes the next steps likely to type a sensible text into the box at fault. Without
            // it many runs would repeat the same failure and seldom reach the later states.
            correcting_ = true;
            const std::string report = Quote(shown.back().text, kReportLength);
            // A failed command must leave the buttons as they were, so that the user can correct
            // the box and click the same button again.
            if (to != from) {
                return command + " failed (" + report + ") but the buttons changed from " +
                       Describe(from) + " to " + Describe(to);
            }
            auto* focus = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            const std::optional<Box> failed = focus != nullptr ? BoxOf(focus) : std::nullopt;
            if (!failed) {
                return command + " failed (" + report + ") but the focus is not in a box";
            }
            const std::string named = "\u00AB" + pi::DisplayName(*failed) + "\u00BB";
            // The report and the focus have to point to the same box. The displayed name is
            // searched for with its guillemets, so a longer name that merely contains it does not
            // count as a match.
            if (shown.back().text.find(named) == std::string::npos) {
                return command + " failed with " + report + ", which does not name " + named +
                       ", the box with the focus";
            }
            // The whole text must be selected so that typing replaces it, which the correcting
            // edit in EditStep depends on. An empty box passes, since both texts are empty.
            if (focus->selectedText() != focus->text()) {
                return command + " failed at " + pi::BoxName(*failed) +
                       " but its text is not selected for correction";
            }
            if (!MayFailAt(button, *failed)) {
                return command + " failed at " + pi::BoxName(*failed) +
                       ", which it does not read as a number: " + report;
            }
            for (std::size_t i = 0; i < after.size(); ++i) {
                const Box& box = AllBoxes()[i];
                const bool vs = std::holds_alternative<CellBox>(box) &&
                                std::get<CellBox>(box).field == CellField::Vs;
                // Init is read before anything is written; the sweep writes
                // its values only once every cell is computed.
                const bool keeps =
                    button == Button::Inizializza ||
                    (button == Button::Evaluation && vs && *failed != Box{TextField::Teta});
                // A failed Inizializza must leave each box untouched. A failed Evaluation must
                // leave the Vs cells untouched, unless it stopped at Teta, where new values may
                // already be written. Improvement has no such rule here: Policy cells written
                // before it stopped are accepted, and the engine comparison decides whether they
                // are right.
                if (keeps && after[i] != before[i]) {
                    return command + " failed at " + pi::BoxName(*failed) + " after changing " +
                           pi::BoxName(box) + " from " + Quote(before[i]) + " to " +
                           Quote(after[i]);
                }
            }
            return std::nullopt;
        }

        // Completed: a transition of a run, with its message.
        const std::string shownText =
            shown.empty() ? std::string("nothing")
                          : Quote(shown[0].text, kReportLength) + " with the buttons in " +
                                Describe(shown[0].flagsWhileOpen) + " while it was open";
        const std::string outcome = command + " in " + Describe(from) + " went to " + Describe(to) +
                                    " and showed " + shownText;
        tally_.messages += static_cast<int>(shown.size());
        // Looks up the step by its starting state, the button and whether a box was shown, because
        // the same button can lead to different states with and without a message.
        const pi::testing::Transition* transition =
            pi::testing::FindTransition(from, button, !shown.empty());
        // The null test has to come first, as the later conditions read the transition. The target
        // state must match, and where the transition has a message, so must its text and the state
        // of the buttons while it was open. The text of `outcome` then serves as the report
        // whichever condition failed.
        if (transition == nullptr || shown.size() > 1 || to != transition->to ||
            (transition->message && (shown[0].text != *transition->message ||
                                     shown[0].flagsWhileOpen != transition->flagsWhileOpen))) {
            return outcome;
        }
        // An Improvement that completes with a message is counted as stable; one that completes
        // silently is not.
        tally_.stable += button == Button::Improvement && !shown.empty() ? 1 : 0;
        return std::nullopt;
    }

    // The window and the engine alone agree on the command's outcome and on
    // every text and flag after it.
    std::optional<std::string> CompareWithEngine(const std::vector<Shown>& shown,
                                                 const std::optional<pi::CommandFailure>& failure,
                                                 std::size_t mirrorShownBefore) {
        // Builds the list the window should have shown. The recorded messages come first and a
        // failure is added last, as a warning with the report text the engine's failure gives. A
        // command that stops at once thus yields a single warning, the same as the window's list.
        std::vector<Shown> engineShown;
        for (std::size_t i = mirrorShownBefore; i < mirrorNotifier_.shown.size(); ++i) {
            const auto& s = mirrorNotifier_.shown[i];
            engineShown.push_back({false, s.text, s.flagsWhileOpen});
        }
        if (failure) {
            engineShown.push_back({true, pi::FailureReport(*failure, format_), FlagsOf(mirror_)});
        }
        if (shown != engineShown) {
            auto list = [](const std::vector<Shown>& boxes) {
                std::string text;
                for (const Shown& s : boxes) {
                    text += (s.warning ? " warning " : " message ") + Quote(s.text, kReportLength) +
                            " in " + Describe(s.flagsWhileOpen) + ";";
                }
                return text.empty() ? std::string(" nothing") : text;
            };
            return "the window showed" + list(shown) + " the engine alone" + list(engineShown);
        }
        if (failure) {
            auto* focus = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            // The focus in the window must be on the very box the engine's exception names.
            // CheckCommand merely asked for a box where the command could have stopped.
            if (focus != form_->TextBoxOf(failure->box())) {
                return "the engine alone stopped at " + pi::BoxName(failure->box()) +
                       ", the window's focus is in " +
                       (focus != nullptr ? focus->objectName().toStdString() : "nothing");
            }
        }
        // Compares each box, not just those this command may write, so a difference left by an
        // earlier edit is found as well.
        for (const Box& box : AllBoxes()) {
            const std::string window = pi::testing::TextOf(*form_, box);
            const std::string engine = pi::testing::TextOf(mirror_, box);
            if (window != engine) {
                return pi::BoxName(box) + " reads " + Quote(window) + " in the window and " +
                       Quote(engine) + " on the engine alone";
            }
        }
        if (FlagsOf(*form_) != FlagsOf(mirror_)) {
            return "the window's buttons show " + Describe(FlagsOf(*form_)) +
                   ", the engine alone's flags " + Describe(FlagsOf(mirror_));
        }
        return std::nullopt;
    }

    // The order of the members matters, because they are destroyed from last to first: the closer
    // goes before the window it watches, and the window before the notifier it was given. Likewise
    // mirrorNotifier_ goes before the board it observes.
    pi::NumberFormat format_;
    SeededDraw random_;
    std::unique_ptr<pi::testing::RecordingNotifier> notifier_;
    std::unique_ptr<pi::Form1> form_;
    std::unique_ptr<pi::testing::ModalBoxCloser> closer_;
    pi::MemoryBoard mirror_;
    pi::testing::RecordingNotifier mirrorNotifier_;
    std::deque<std::string> history_;
    bool correcting_ = false;
    Tally tally_;
};

// The offscreen platform warns about every message box it shows and about
// every script its fonts cannot shape; a long session would drown its own
// report in them.
QtMessageHandler gQtHandler = nullptr;

// Drops just warnings with one of the two known texts and hands everything else to the handler
// that was in place before. gQtHandler therefore has to be set before the first message is passed
// on, which initTestCase does.
void DropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && (text.contains(QLatin1String("propagateSizeHints")) ||
                                 text.contains(QLatin1String("OpenType support missing")))) {
        return;
    }
    gQtHandler(type, context, text);
}

// The runs, each a session of its own; the one with real message boxes is
// slower per step and shows every box the others only record. Each takes
// all its steps, however busy the machine.
struct Run {
    // The name goes into the tag of the data row. Seed and steps are defaults that the environment
    // may override, and the steps are those of a build without the sanitizer.
    const char* name;
    pi::NumberFormat format;
    bool realBoxes;
    std::uint64_t seed;
    int steps;
};

// The two texts of a format are its decimal separator and its minus sign. The random numbers mix
// both separators and both signs, so each format meets texts written for another one. Under the
// sanitizer 3000 steps become 1000, and 2000 become 666.
const Run kRuns[] = {
    {"comma", pi::CommaFormat(), false, 1, 3000},
    {"comma", pi::CommaFormat(), false, 2, 3000},
    {"point", {".", "-"}, false, 3, 3000},
    {"comma and U+2212", {",", "\u2212"}, false, 4, 3000},
    {"message boxes", pi::CommaFormat(), true, 5, 2000},
};

std::optional<std::uint64_t> SeedFromEnvironment() {
    const char* text = std::getenv("PI_RANDOM_SEED");
    // An empty variable counts as unset, so the seeds of the table stay in force.
    if (text == nullptr || *text == '\0') {
        return std::nullopt;
    }
    return std::strtoull(text, nullptr, 10);
}

// Returns the chosen number undivided: randomSession_data applies kStepDivisor to the table's
// steps alone. A replay thus reaches the reported step under the sanitizer too.
std::optional<int> StepsFromEnvironment() {
    const char* text = std::getenv("PI_RANDOM_STEPS");
    if (text == nullptr || *text == '\0') {
        return std::nullopt;
    }
    return std::atoi(text);
}

}  // namespace

class RandomUseTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt returns the previous handler, which DropPlatformNoise needs for forwarding and
    // cleanupTestCase puts back.
    void initTestCase() { gQtHandler = qInstallMessageHandler(DropPlatformNoise); }
    void cleanupTestCase() { qInstallMessageHandler(gQtHandler); }

    void randomSession_data() {
        QTest::addColumn<pi::NumberFormat>("format");
        QTest::addColumn<bool>("realBoxes");
        // The column types have to be those QFETCH names. std::uint64_t may be unsigned long, a
        // different type from quint64 even at the same size, hence the cast where the row is
        // filled.
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("steps");
        const std::optional<std::uint64_t> chosen = SeedFromEnvironment();
        const std::optional<int> steps = StepsFromEnvironment();
        for (const Run& run : kRuns) {
            // A seed from the environment replaces that of each run, so one failing seed can be
            // tried with each format and with the real message boxes.
            const std::uint64_t seed = chosen.value_or(run.seed);
            QTest::addRow("%s, seed %llu", run.name, static_cast<unsigned long long>(seed))
                << run.format << run.realBoxes << static_cast<quint64>(seed)
                << steps.value_or(run.steps / kStepDivisor);
        }
    }

    void randomSession() {
        QFETCH(pi::NumberFormat, format);
        QFETCH(bool, realBoxes);
        QFETCH(quint64, seed);
        QFETCH(int, steps);
        QElapsedTimer runClock;
        runClock.start();
        Session session(format, realBoxes, seed);
        QVERIFY(session.Open());
        int step = 0;
        // Steps count from 0 here and from 1 in the report. A failure at index 41 is reported as
        // step 42, and PI_RANDOM_STEPS=42 lets the loop run through index 41 again.
        for (; step < steps; ++step) {
            if (std::optional<std::string> problem = session.Step()) {
                const std::string message =
                    "seed " + std::to_string(seed) + ", step " + std::to_string(step + 1) + ": " +
                    *problem + "\n  the last steps:\n" + session.History() +
                    "  replay: PI_RANDOM_SEED=" + std::to_string(seed) +
                    " PI_RANDOM_STEPS=" + std::to_string(step + 1) +
                    " RandomUseTest \"randomSession:" + QTest::currentDataTag() + "\"";
                // QFAIL returns from the test function, so a failed session prints its history and
                // not the tally below.
                QFAIL(message.c_str());
            }
        }
        const Tally& t = session.tally();
        std::string states;
        for (const std::string& state : t.states) {
            states += " " + state;
        }
        qInfo(
            "seed %llu, %lld ms: %d of %d steps, %d commands (%d failed, %d messages, %d stable), "
            "%d clicks on disabled buttons, %d typed, %d pasted (%d long), %d keys; states:%s",
            static_cast<unsigned long long>(seed), runClock.elapsed(), step, steps, t.commands,
            t.failures, t.messages, t.stable, t.disabledClicks, t.typings, t.pastes, t.longTexts,
            t.keys, states.c_str());
    }
};

// Creates the application object that widgets, focus and clipboard need before the tests run. The
// moc file is included afterwards because the class with Q_OBJECT is defined in this source and
// not in a header.
QTEST_MAIN(RandomUseTest)
#include "RandomUseTest.moc"
