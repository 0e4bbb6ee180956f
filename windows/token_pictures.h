// The pictures of the tokens: the big token and its small coloured chip, by token number.
#pragma once

#include <QPixmap>

namespace windows {

QPixmap tokenPixmap(int tokenNumber);
QPixmap chipPixmap(int tokenNumber);

}  // namespace windows
