/*
 * Supplies the shared accent colours and the vector shapes the icons are built from. Each shape is
 * computed from a box or centre given by the caller, so the same path serves any icon size.
 * accentGradient runs diagonally from the light colour at the top left to the dark one at the
 * bottom right of whatever rectangle it is given.
 */
#include "IconShapes.h"

namespace iconshapes {

QColor accentLight() {
    return QColor(0x4c, 0x9b, 0xff);
}
QColor accentDark() {
    return QColor(0x5b, 0x3c, 0xe6);
}

QLinearGradient accentGradient(const QRectF& area) {
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0.0, accentLight());
    gradient.setColorAt(1.0, accentDark());
    return gradient;
}

QPainterPath person(const QRectF& box) {
    // Proportions of a 100 x 100 design, scaled into the box.
    const qreal u = box.width() / 100.0;
    const auto at = [&](qreal x, qreal y) {
        return QPointF(box.left() + x * u, box.top() + y * u);
    };
    QPainterPath head;
    head.addEllipse(at(50, 28), 20 * u, 20 * u);
    // Shoulders: the upper half of an ellipse, cut off flat at the bottom.
    const QRectF dome(at(14, 56), at(86, 136));
    QPainterPath body(at(14, 96));
    body.lineTo(dome.left(), dome.center().y());
    // Starting at the left point (180 degrees) and sweeping -180 degrees traces the upper half,
    // over the top, to the right point.
    body.arcTo(dome, 180, -180);
    body.lineTo(at(86, 96));
    body.closeSubpath();
    // Joins the head (y 8 to 48) and the shoulders (y 56 to 96) into one path, with a gap between
    // them.
    return head.united(body);
}

QPainterPath sparkle(const QPointF& centre, qreal radius) {
    // Each side bends towards a control point that lies 22% of the radius from the centre on both
    // axes, which pinches the sides inward. With radius 20 the control points sit 4.4 from the
    // centre.
    const qreal waist = radius * 0.22;
    QPainterPath path(QPointF(centre.x(), centre.y() - radius));
    path.quadTo(centre.x() + waist, centre.y() - waist, centre.x() + radius, centre.y());
    path.quadTo(centre.x() + waist, centre.y() + waist, centre.x(), centre.y() + radius);
    path.quadTo(centre.x() - waist, centre.y() + waist, centre.x() - radius, centre.y());
    path.quadTo(centre.x() - waist, centre.y() - waist, centre.x(), centre.y() - radius);
    path.closeSubpath();
    return path;
}

QPainterPath dieBody(const QRectF& box) {
    QPainterPath path;
    path.addRoundedRect(box, box.width() * 0.22, box.height() * 0.22);
    return path;
}

QPainterPath diePips(const QRectF& box) {
    const qreal r = box.width() * 0.09;
    const qreal near = 0.28;
    const qreal far = 0.72;
    // Spots at 28% and 72% of each side, plus the centre, make the face with five pips. In a 68u
    // box the pip radius is 6.12u and the outer pips sit 19.04u and 48.96u from the left edge.
    const QPointF spots[] = {{near, near}, {far, near}, {0.5, 0.5}, {near, far}, {far, far}};
    QPainterPath path;
    for (const QPointF& spot : spots)
        path.addEllipse(
            QPointF(box.left() + spot.x() * box.width(), box.top() + spot.y() * box.height()), r,
            r);
    return path;
}

} // namespace iconshapes
