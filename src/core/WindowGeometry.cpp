/*
 * Picks window sizes and screen positions from setting indices.
 */
#include "WindowGeometry.h"

namespace windowgeometry {

QSize sizeForIndex(int index) {
    // Index 1 gives 1200×800; every other index gives 800×600.
    return index == 1 ? QSize(1200, 800) : QSize(800, 600);
}

std::optional<QPoint> placement(int modeIndex, const QSize& available, const QSize& window) {
    const int x = available.width() / 2 - window.width() / 2;
    if (modeIndex == 0) return QPoint(x, available.height() / 2 - window.height() / 2);
    // Mode 1 centres the window horizontally and puts its middle at three fifths of the height:
    // 1080 available and a 600-high window give y 348. Any other mode gives no position.
    if (modeIndex == 1) return QPoint(x, (3 * available.height()) / 5 - window.height() / 2);
    return std::nullopt;
}

} // namespace windowgeometry
