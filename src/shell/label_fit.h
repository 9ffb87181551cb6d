// A label's text fitted into its box. Labels are placed at sizes worked out for the fonts of
// another system; the Japanese fonts here are wider, and a text that runs past its box would wrap
// into a second line the box cuts off. The font is taken down in steps until the text, wrapped
// as the label wraps it, fits the box; a text that fits keeps the font it was given.
#pragma once

#include <QFont>

class QLabel;

namespace vn::qt {

// The font the label is to show its text in when the text fits (its own, from the model).
void SetLabelFont(QLabel& label, const QFont& font);
// Fits the label's text into its box again (after its text, font or size changed).
void FitLabelText(QLabel& label);

}  // namespace vn::qt
