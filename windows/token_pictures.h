// The pictures of the 14 tokens: the big token and its small coloured chip, by token number 0..13.
#pragma once

#include <QPixmap>

namespace windows {

QPixmap tokenPixmap(int tokenNumber);
QPixmap chipPixmap(int tokenNumber);

}  // namespace windows
