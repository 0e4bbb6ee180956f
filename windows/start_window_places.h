// Where the start window's pictures and name box stand on its background. The window places them here, and
// the contact sheet draws the window from the same places.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

namespace windows {

inline constexpr QRect kStartNameBox{144, 158, 169, 25};
// Each type's greyed picture lies at the same place as its active one.
inline constexpr QRect kStartComputerType{48, 200, 154, 50};
inline constexpr QRect kStartHumanType{208, 200, 154, 50};

inline constexpr QSize kStartBadgeSize{56, 56};

// Where badge 0..13 stands: two rows of seven, with the design's few stray pixels.
constexpr QPoint startBadgePlace(int badge) {
    if (badge == 6) return {344, 254};
    if (badge == 12) return {288, 308};
    if (badge == 13) return {345, 309};
    return badge < 7 ? QPoint(8 + 56 * badge, 253) : QPoint(8 + 56 * (badge - 7), 309);
}

// The players list, a row per registered player: the player's token and name.
inline constexpr QSize kStartListTokenSize{24, 24};
inline constexpr std::array kStartListTokens{QPoint(416, 184), QPoint(416, 208), QPoint(417, 235),
                                             QPoint(418, 260), QPoint(418, 286), QPoint(419, 311)};
inline constexpr QSize kStartListNameSize{73, 17};
inline constexpr std::array kStartListNames{QPoint(448, 192), QPoint(448, 216), QPoint(448, 240),
                                            QPoint(447, 264), QPoint(448, 291), QPoint(448, 315)};

}  // namespace windows
