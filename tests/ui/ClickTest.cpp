// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Click.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/MemoryBoard.h"
#include "tests/support/RecordingNotifier.h"
#include "tests/support/Transitions.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/FailureReport.h"

namespace pi::testing {
namespace {

// Records where the focus was put: a button's name, or "select" and a box's.
class RecordingFocus final : public FocusMover {
  public:
    void Focus(Button button) override { moves.emplace_back(FactsOf(button).name); }
    void FocusAndSelect(const Box& box) override { moves.push_back("select " + BoxName(box)); }

    std::vector<std::string> moves;
};

std::vector<std::string> TextsOf(const Board& board) {
    std::vector<std::string> texts;
    for (const Box& box : AllBoxes()) {
        texts.push_back(TextOf(board, box));
    }
    return texts;
}

// A board, its notifier and focus, and the clicks on them.
struct Window {
    explicit Window(bool boxesStayOpen) {
        notifier.Observe(board);
        if (boxesStayOpen) {
            notifier.KeepBoxesOpen();
        }
    }

    MemoryBoard board;
    RecordingNotifier notifier;
    RecordingFocus focus;
    ClickHandler clicks{board, kComma, notifier, focus};
};

// The button that takes the focus in each state a run ends a click in.
std::string FocusAfter(const Flags& state) {
    const struct {
        Flags state;
        const char* focus;
    } rows[] = {
        {kAwaitEvaluation, "Evaluation"},
        {kEvaluateOrImprove, "Evaluation"},
        {kAwaitImprovement, "Improvement"},
        {kAwaitInitialise, "Inizializza"},
    };
    for (const auto& row : rows) {
        if (row.state == state) {
            return row.focus;
        }
    }
    ADD_FAILURE() << "a state no click ends in";
    return {};
}

// Each click of a run ends with the focus on the button of the next step,
// once its message, if any, is closed: at once where the box blocks, when
// the user closes it where it stays open.
TEST(ClickTest, TheFocusGoesToTheNextStepOnceTheMessageIsClosed) {
    for (const bool boxesStayOpen : {false, true}) {
        for (const Transition& transition : kTransitions) {
            SCOPED_TRACE(std::string(transition.name) +
                         (boxesStayOpen ? ", box stays open" : ", box blocks"));
            Window window(boxesStayOpen);
            transition.prepare(window.board);
            SetFlags(window.board, transition.from);

            window.clicks.Click(transition.click);

            if (transition.message) {
                ASSERT_EQ(window.notifier.shown.size(), 1U);
                EXPECT_EQ(window.notifier.shown[0].kind, RecordingNotifier::Kind::Message);
                EXPECT_EQ(window.notifier.shown[0].text, *transition.message);
                EXPECT_EQ(window.notifier.shown[0].flagsWhileOpen, transition.flagsWhileOpen);
                if (boxesStayOpen) {
                    EXPECT_TRUE(window.focus.moves.empty());
                    window.notifier.Close();
                }
            } else {
                EXPECT_TRUE(window.notifier.shown.empty());
            }
            EXPECT_EQ(FlagsOf(window.board), transition.to);
            EXPECT_EQ(window.focus.moves, std::vector{FocusAfter(transition.to)});
        }
    }
}

// A click whose command stops shows the report; once it is closed the box
// it stopped at has the focus, its text selected, and no flag has changed.
TEST(ClickTest, AFailureIsReportedAndItsBoxSelectedOnceTheReportIsClosed) {
    for (const bool boxesStayOpen : {false, true}) {
        for (const FailingClick& failing : kFailingClicks) {
            SCOPED_TRACE(std::string(failing.name) +
                         (boxesStayOpen ? ", box stays open" : ", box blocks"));
            Window window(boxesStayOpen);
            failing.prepare(window.board);
            SetFlags(window.board, failing.from);
            const std::string report =
                FailureReport(ExpectedFailure(failing, window.board), kComma);

            window.clicks.Click(failing.click);

            ASSERT_EQ(window.notifier.shown.size(), 1U);
            EXPECT_EQ(window.notifier.shown[0].kind, RecordingNotifier::Kind::Warning);
            EXPECT_EQ(window.notifier.shown[0].text, report);
            EXPECT_EQ(window.notifier.shown[0].flagsWhileOpen, failing.from);
            if (boxesStayOpen) {
                EXPECT_TRUE(window.focus.moves.empty());
                window.notifier.Close();
            }
            EXPECT_EQ(window.focus.moves, std::vector{"select " + BoxName(failing.box)});
            EXPECT_EQ(FlagsOf(window.board), failing.from);
        }
    }
}

// A click on a disabled button runs nothing, shows nothing and leaves the
// focus where it is.
TEST(ClickTest, ADisabledButtonTakesNoClick) {
    for (const ButtonFacts& facts : kButtons) {
        SCOPED_TRACE(std::string(facts.name));
        Window window(false);
        boards::SweepStops(window.board);
        Flags flags = {true, true, true};
        flags[IndexOf(facts.button)] = false;
        SetFlags(window.board, flags);
        const std::vector<std::string> texts = TextsOf(window.board);

        window.clicks.Click(facts.button);

        EXPECT_EQ(TextsOf(window.board), texts);
        EXPECT_EQ(FlagsOf(window.board), flags);
        EXPECT_TRUE(window.notifier.shown.empty());
        EXPECT_TRUE(window.focus.moves.empty());
    }
}

// While the box of a click is open, its closing steps have yet to run: no
// button takes a click, even one whose flag is set; once the box is closed
// clicks are taken again.
TEST(ClickTest, NoButtonTakesAClickWhileABoxIsOpen) {
    struct Case {
        std::string name;
        Flags from;
        Button click;
        Prepare prepare;
    };
    std::vector<Case> cases;
    for (const Transition& transition : kTransitions) {
        if (transition.message) {
            cases.push_back({std::string(transition.name), transition.from, transition.click,
                             transition.prepare});
        }
    }
    for (const FailingClick& failing : kFailingClicks) {
        cases.push_back({std::string(failing.name), failing.from, failing.click, failing.prepare});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window window(true);
        c.prepare(window.board);
        SetFlags(window.board, c.from);
        window.clicks.Click(c.click);
        ASSERT_EQ(window.notifier.OpenCount(), 1U);
        const Flags whileOpen = FlagsOf(window.board);
        const std::vector<std::string> texts = TextsOf(window.board);

        for (const ButtonFacts& facts : kButtons) {
            window.board.SetEnabled(facts.button, true);
            window.clicks.Click(facts.button);
        }
        SetFlags(window.board, whileOpen);

        EXPECT_EQ(TextsOf(window.board), texts);
        EXPECT_EQ(window.notifier.shown.size(), 1U);
        EXPECT_TRUE(window.focus.moves.empty());
        window.notifier.Close();
        EXPECT_EQ(window.focus.moves.size(), 1U);

        // The same click again: it runs, and stops or shows its box again.
        SetFlags(window.board, c.from);
        c.prepare(window.board);
        window.clicks.Click(c.click);
        EXPECT_EQ(window.notifier.shown.size(), 2U);
    }
}

// A board whose texts cannot be read or written once a fault is armed, as a
// front-end's store might fail; the rest it keeps in a MemoryBoard.
class FaultyBoard final : public Board {
  public:
    enum class Fault { None, Read, Write };

    std::string GetText(TextField field) const override {
        Check(Fault::Read);
        return inner.GetText(field);
    }
    std::string GetText(CellField field, int cell) const override {
        Check(Fault::Read);
        return inner.GetText(field, cell);
    }
    void SetText(TextField field, std::string_view text) override {
        Check(Fault::Write);
        inner.SetText(field, text);
    }
    void SetText(CellField field, int cell, std::string_view text) override {
        Check(Fault::Write);
        inner.SetText(field, cell, text);
    }
    bool IsEnabled(Button button) const override { return inner.IsEnabled(button); }
    void SetEnabled(Button button, bool enabled) override { inner.SetEnabled(button, enabled); }

    MemoryBoard inner;
    Fault fault = Fault::None;

  private:
    void Check(Fault at) const {
        if (fault == at) {
            throw std::runtime_error("the board's store failed");
        }
    }
};

// A notifier whose boxes cannot open once armed; it records them otherwise.
class FaultyNotifier final : public Notifier {
  public:
    void ShowMessage(std::string_view text, Continuation then) override {
        if (fault) {
            throw std::runtime_error("no box could open");
        }
        recorded.ShowMessage(text, std::move(then));
    }
    void ShowWarning(std::string_view text, Continuation then) override {
        if (fault) {
            throw std::runtime_error("no box could open");
        }
        recorded.ShowWarning(text, std::move(then));
    }

    RecordingNotifier recorded;
    bool fault = false;
};

// An exception that is no CommandFailure is no fault of the user's texts:
// the click lets it go to its caller, shows no box for it and leaves the
// focus where it is, and the handler takes the next click.
TEST(ClickTest, AnotherExceptionGoesToTheCallerAndTheNextClickIsTaken) {
    const FailingClick& failing = kFailingClicks[0];
    const struct {
        const char* name;
        FaultyBoard::Fault board;
        bool notifier;
        Flags from;
        Button click;
        Prepare prepare;
    } cases[] = {
        {"reading a text", FaultyBoard::Fault::Read, false, kAwaitInitialise, Button::Inizializza,
         boards::StartTexts},
        {"writing a text", FaultyBoard::Fault::Write, false, kAwaitInitialise, Button::Inizializza,
         boards::StartTexts},
        {"opening a message", FaultyBoard::Fault::None, true, kAwaitEvaluation, Button::Evaluation,
         boards::SweepStops},
        {"opening a report", FaultyBoard::Fault::None, true, failing.from, failing.click,
         failing.prepare},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FaultyBoard board;
        FaultyNotifier notifier;
        RecordingFocus focus;
        ClickHandler clicks(board, kComma, notifier, focus);
        c.prepare(board.inner);
        SetFlags(board, c.from);
        board.fault = c.board;
        notifier.fault = c.notifier;

        EXPECT_THROW(clicks.Click(c.click), std::runtime_error);
        EXPECT_TRUE(notifier.recorded.shown.empty());
        EXPECT_TRUE(focus.moves.empty());

        board.fault = FaultyBoard::Fault::None;
        notifier.fault = false;
        c.prepare(board.inner);
        SetFlags(board, c.from);
        clicks.Click(c.click);
        EXPECT_EQ(focus.moves.size(), 1U) << "the next click is taken";
    }
}

}  // namespace
}  // namespace pi::testing
