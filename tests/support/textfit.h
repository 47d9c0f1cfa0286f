#pragma once

#include <QStringList>

class QWidget;

// The texts under a widget that the user cannot read whole, as the widgets stand (shown and
// laid out, with the application's font and style sheet).
//
// Each text is measured with the font and the style of the widget that draws it and placed
// where that widget draws it: a label's text in its contents rectangle after its alignment,
// a button's beside its indicator or icon, a combo box's items in its edit field, a tab's
// in the tab's text rectangle, a line edit's (spin boxes included) in its contents. A text
// is cut when that place is not wholly inside the widget and every parent up to the root,
// or when a sibling drawn above it covers it. A text without a frame of its own (a label's,
// a check box's, a radio button's, a group box's title) runs into a neighbour when another
// widget (a sibling of it or of a parent, drawn above or below it) draws within 2 px of its
// left or right end, or over it; a push button's text keeps 2 px from the button's frame.
// A word-wrapped label needs the height of its lines and room for its longest word; a text
// written in lines (one that breaks a sentence from one line to the next) needs room for each
// line whole, so that the label's width never breaks one again. Texts drawn in a graphics view (the axis labels of
// a chart) are cut when they end in an ellipsis.
//
// A text that a widget elides (a combo box's item, a tab) is accepted when the tool tip
// holds the whole text; a text clipped without an ellipsis never is.
class TextFit
{
public:
    // One line per text that does not fit: "<object path> <class> "<text>": <why>".
    static QStringList misfits(QWidget *root);
};
