// Text that fits its label: players' names and values on labels of fixed size.
#pragma once

#include <QString>

class QLabel;

namespace windows {

// Writes text on label in the label's own font or, when it does not fit, in a smaller one down to 9 pixels;
// as a last resort the text is cut short with "…". A label that wraps its text may use as many lines as
// its height holds.
void setFittingText(QLabel& label, const QString& text);
// The whole text last written with setFittingText, however much of it the label shows.
QString fittedText(const QLabel& label);

}  // namespace windows
