#pragma once

#include <QString>

#include "engine/BoardFields.h"
#include "engine/CommandFailure.h"
#include "engine/NumberFormat.h"

class QLineEdit;

namespace pi {

class Form1;

// The help of a box or a button, in the language of the installed
// translation: one or two lines saying what it is and what it takes or does.
// Every cell of an array has the same help. The rewards' range is written in
// the user's format.
QString HelpText(const Box& box, const NumberFormat& format);
QString HelpText(Button button);

// How much of a long text the tooltip shows, in characters, and in lines of
// how many characters.
inline constexpr qsizetype kWholeTextShown = 300;
inline constexpr qsizetype kWholeTextLineLength = 60;

// Whether the box's text is wider than the room it has in the box, so that
// the box can show it only in part: measured with the box's font against its
// contents rectangle, as the box lays out its text.
bool TextOverflows(const QLineEdit& box);

// The tooltip of a box whose text overflows: the whole text (the first
// kWholeTextShown characters of a longer one, with its length), then the
// box's help, its toolTip(). Rich text, with the user's text escaped. Empty
// when the text fits; the box then shows its help alone.
QString WholeTextToolTip(const QLineEdit& box);

// Gives every text box and button of the window its help as its tooltip and
// its accessible description, and the boxes their names, and renews them
// when the translation changes. When the tooltip of a box is asked for and
// its text overflows, the tooltip shows the whole text first; nothing is
// computed before it is asked for.
void InstallHelp(Form1& form, const NumberFormat& format);

}  // namespace pi
