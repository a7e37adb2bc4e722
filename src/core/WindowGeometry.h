#pragma once
// The size and placement rule shared by the main, settings and convenient
// draw windows: size index 0 -> 800 x 600, 1 -> 1200 x 800, other -> 800 x 600;
// position index 0 centred on the available area, 1 centred horizontally
// with the middle at three fifths of the height, other -> not moved.
#include <QPoint>
#include <QSize>
#include <optional>

namespace windowgeometry {

constexpr QSize kMinimumSize(600, 400);
QSize sizeForIndex(int index);
// Integer divisions on the area's width and height only (not its offset).
std::optional<QPoint> placement(int modeIndex, const QSize& available, const QSize& window);

} // namespace windowgeometry
