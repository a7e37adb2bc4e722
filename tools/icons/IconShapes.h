#pragma once
// Shapes and colours shared by the program's icons, so that the window
// icon, the floating draw button and the drag handle look like one family.
#include <QColor>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRectF>

namespace iconshapes {

// The accent: a blue that turns violet towards the bottom right.
QColor accentLight();
QColor accentDark();
QLinearGradient accentGradient(const QRectF& area);

// A person seen from the front (round head over rounded shoulders),
// fitted into `box`, which should be about square.
QPainterPath person(const QRectF& box);

// A four-pointed sparkle: the "picked" mark.
QPainterPath sparkle(const QPointF& centre, qreal radius);

// A die showing five pips, as an outline and as the pips alone.
QPainterPath dieBody(const QRectF& box);
QPainterPath diePips(const QRectF& box);

} // namespace iconshapes
