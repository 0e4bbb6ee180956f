#include "card_place.h"

#include <algorithm>

namespace windows {

namespace {
// The start of a span of length size moved as little as needed into [areaStart, areaEnd); a span longer than
// the area keeps its start in it.
int clampedStart(int start, int size, int areaStart, int areaEnd) {
    return std::max(areaStart, std::min(start, areaEnd - size));
}
}  // namespace

QPoint cardClientTopLeft(QPoint designPlace, QSize clientSize, const std::optional<CardGround>& ground) {
    if (!ground) return designPlace;
    const QPoint place = ground->mainFrameTopLeft + designPlace;
    const QSize frame = clientSize.grownBy(ground->frameMargins);
    const QRect& area = ground->screenArea;
    const QPoint frameTopLeft(
        clampedStart(place.x(), frame.width(), area.left(), area.left() + area.width()),
        clampedStart(place.y(), frame.height(), area.top(), area.top() + area.height()));
    return frameTopLeft + QPoint(ground->frameMargins.left(), ground->frameMargins.top());
}

}  // namespace windows
