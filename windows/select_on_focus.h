// A text box whose whole text is selected when it takes the focus and by the first click after that, so
// that typing replaces it.
#pragma once

class QLineEdit;

namespace windows {

void selectAllOnFocus(QLineEdit& box);

}  // namespace windows
