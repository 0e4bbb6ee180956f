/*
 * Loads token and chip pictures named by a prefix and a two-digit zero-padded number: token 7 is
 * "token_07", chip 12 "chip_12".
 */
#include "token_pictures.h"

#include "pictures.h"

namespace windows {

namespace {
QPixmap numbered(const char* prefix, int tokenNumber) {
    return picture(
        QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(tokenNumber, 2, 10, QLatin1Char('0')));
}
}  // namespace

QPixmap tokenPixmap(int tokenNumber) { return numbered("token", tokenNumber); }
QPixmap chipPixmap(int tokenNumber) { return numbered("chip", tokenNumber); }

}  // namespace windows
