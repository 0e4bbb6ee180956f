// Text that fits its label: players' names and values on labels of fixed size, and the message line.
#pragma once

#include <QString>

class QLabel;

namespace windows {

// Writes text on label in the label's own font or, when it does not fit, in a smaller one down to 9 pixels;
// as a last resort the text is cut short with "…". A label that wraps its text may use as many lines as
// its height holds.
void setFittingText(QLabel& label, const QString& text);
// A message on a label that wraps, shrunk as setFittingText does. When no size fits it with breaks between
// words, a word too long for a line breaks inside it; when it fits at no size even so, name (where the
// message holds it) is cut short with "…" and the message's own words stay whole.
void setFittingMessage(QLabel& label, const QString& message, const QString& name);
// The whole text last written with setFittingText or setFittingMessage, however much of it the label shows.
QString fittedText(const QLabel& label);

}  // namespace windows
