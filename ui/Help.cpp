// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Help.h"

#include <array>
#include <variant>

#include "engine/Markers.h"
#include "engine/Move.h"
#include "ui/Characters.h"
#include "ui/Translate.h"
#include "ui/ValidText.h"
#include "ui/VisibleText.h"

namespace pi {

namespace {

// Builds the translated help of boxes and buttons, and the lines that show a long text in a
// tooltip. The public HelpText for a box picks the overload for a text field or a cell field; each
// switches on its enumerator and fills a translated template with captions, markers and move
// letters, so the words follow the names used on the board. Reward fields add a second line with
// the range they take. WholeTextLines stands apart from these and works only on the text it is
// given.
std::string_view Caption(Button button) {
    return FactsOf(button).caption;
}

std::string_view Caption(TextField field) {
    return FactsOf(field).caption;
}

// The letters of the moves with their directions: "U up, R right, D down,
// L left".
std::string MoveLetters() {
    // Only the untranslated words are static; each call translates them afresh, so the result
    // follows the translator in use at that moment.
    static constexpr std::array kDirections = {
        PI_TR_NOOP("Help", "up"),
        PI_TR_NOOP("Help", "right"),
        PI_TR_NOOP("Help", "down"),
        PI_TR_NOOP("Help", "left"),
    };
    // Words and letters are paired by index. This catches a differing count but not a differing
    // order, so a change to the order of kMoveLetters needs the same change here.
    static_assert(kDirections.size() == kMoveLetters.size());
    std::string moves;
    for (std::size_t i = 0; i < kMoveLetters.size(); ++i) {
        if (i > 0) {
            moves += ", ";
        }
        moves += kMoveLetters[i];
        moves += ' ';
        moves += Translated("Help", kDirections[i]);
    }
    return moves;
}

// Takes no format, because no cell help contains a number written in the user's format.
std::string HelpText(CellField field) {
    switch (field) {
        case CellField::Griglia:
            return Arg(PI_TR("Help",
                             "Cell mark: “O” an obstacle, “T” a terminal cell, any other text a "
                             "free cell; exact and case-sensitive.\n"
                             "Read by “%1” and by every later command."),
                       {Caption(Button::Inizializza)});
        case CellField::Vs:
            return Arg(PI_TR("Help",
                             "This cell's value V(s), written by the commands (“%1” for an "
                             "obstacle).\n"
                             "Whatever is typed here is what the next command reads."),
                       {kObstacleMarker});
        case CellField::Policy:
            //: %1 lists the move letters with their directions, "U up, R right, ...".
            return Arg(PI_TR("Help",
                             "This cell's policy: the letters of the moves it chooses among with "
                             "equal probability, %1 (“%2” for a terminal cell); any other text "
                             "takes no move, and a sweep gives the cell the value 0.\n"
                             "Written by the commands; whatever is typed here is what the next "
                             "command reads."),
                       {MoveLetters(), kTerminalMarker});
    }
    // Reached only by a value that is none of the enumerators; the switch has no default, so a
    // compiler can warn when a new enumerator lacks its case.
    return {};
}

// "It takes a whole number from -32768 to 32767; ..." for the rewards.
std::string RewardRule(TextField field, const NumberFormat& format) {
    //: %1 is "a whole number from -32768 to 32767".
    return Arg(PI_TR("Help", "It takes %1; a fraction is rounded, halves to even."),
               {ValidText(field, format)});
}

// Only the three reward cases use the format, through RewardRule, which writes their range in it.
std::string HelpText(TextField field, const NumberFormat& format) {
    switch (field) {
        case TextField::Init:
            return Arg(PI_TR("Help",
                             "Initial value: the number every cell's V(s) starts from.\n"
                             "Read by “%1”."),
                       {Caption(Button::Inizializza)});
        case TextField::Gamma:
            return Arg(PI_TR("Help",
                             "Discount factor: how much the next cell's value counts in the "
                             "return of a move.\n"
                             "Read by “%1” and “%2”."),
                       {Caption(Button::Evaluation), Caption(Button::Improvement)});
        // The placeholders follow the order of the argument list, not the field being described:
        // %1 is Delta here, although the help belongs to Teta.
        case TextField::Teta:
            //: %1 is the caption of the Delta box.
            return Arg(PI_TR("Help",
                             "Threshold: evaluation stops when %1 falls below it.\n"
                             "Read by “%2”."),
                       {Caption(TextField::Delta), Caption(Button::Evaluation)});
        case TextField::Delta:
            //: %1 is the caption of the Teta box.
            return Arg(PI_TR("Help",
                             "Written by each sweep: the largest change of a value V(s), "
                             "compared with %1."),
                       {Caption(TextField::Teta)});
        case TextField::RinNull:
            // The sentence and the rule are translated separately and joined by the line break, so
            // the three rewards share one translation of the rule.
            return PI_TR("Help", "Reward of a move into a free cell.") + '\n' +
                   RewardRule(field, format);
        case TextField::RinPos:
            return PI_TR("Help", "Reward of a move into a terminal cell.") + '\n' +
                   RewardRule(field, format);
        case TextField::RinNeg:
            return PI_TR("Help",
                         "Reward of a move into the border or into an obstacle: the agent "
                         "stays where it is.") +
                   '\n' + RewardRule(field, format);
    }
    return {};
}

}  // namespace

// Both calls below depend on overload choice. A TextField matches its own overload exactly, which
// beats converting it back to a Box; without that overload the first call would convert and
// recurse without end.
std::string HelpText(const Box& box, const NumberFormat& format) {
    if (const auto* field = std::get_if<TextField>(&box)) {
        return HelpText(*field, format);
    }
    // The cell index is dropped here, which is why every cell of an array gets the same help.
    return HelpText(std::get<CellBox>(box).field);
}

std::string HelpText(Button button) {
    switch (button) {
        case Button::Inizializza:
            return Arg(PI_TR("Help",
                             "Starts a run: every cell gets the initial value and the policy "
                             "“%1”, a terminal cell the policy “%2”, an obstacle “%3” for both.\n"
                             "Enabled when the window opens and after a stable policy."),
                       {kInitialPolicy, kTerminalMarker, kObstacleMarker});
        case Button::Evaluation:
            //: %1 is the caption of the Delta box, %3 that of the Teta box.
            return Arg(PI_TR("Help",
                             "One sweep: every free cell's value becomes the expected return of "
                             "one step under its policy; %1 shows the largest change.\n"
                             "Enabled after “%2” and after an improvement that changed a policy, "
                             "until %1 falls below %3."),
                       {Caption(TextField::Delta), Caption(Button::Inizializza),
                        Caption(TextField::Teta)});
        case Button::Improvement:
            return PI_TR("Help",
                         "Gives every free cell the policy of its best moves for the values "
                         "shown; when no policy changes, the run ends.\n"
                         "Enabled after each sweep, until the next improvement.");
    }
    return {};
}

// Cuts by characters, never inside one. A text of 130 characters gives lines of 60, 60 and 10; one
// of 301 gives five lines of 60, the fifth with an ellipsis, and then a line stating 301. An empty
// text gives no lines.
std::vector<std::string> WholeTextLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string_view rest = FirstCharacters(text, kWholeTextShown);
    while (!rest.empty()) {
        const std::string_view line = FirstCharacters(rest, kWholeTextLineLength);
        // Made visible after the cut, so the limits count the characters of the text itself and
        // not what is shown in their place. Each line is isolated on its own.
        lines.push_back(IsolatedText(line));
        // The size is in bytes, as remove_prefix needs, while the line length above is in
        // characters. A non-empty rest yields at least one byte, so the loop ends.
        rest.remove_prefix(line.size());
    }
    // Counts the whole text, not the part shown; exactly 300 characters therefore add neither
    // ellipsis nor length.
    const std::size_t characters = CharacterCount(text);
    if (characters > kWholeTextShown) {
        // A line exists here, since more than 300 characters made the loop run. The ellipsis goes
        // after the isolated text, so it is not part of the quoted content.
        lines.back() += "\u2026";
        //: Ends the start of a text too long to show whole; %1 is its length.
        lines.push_back(Arg(PI_TR("Help", "(%1 characters in all)"), {std::to_string(characters)}));
    }
    return lines;
}

}  // namespace pi
