/*
 * Draws the floating panel's round draw button and drag handle into square transparent images on a
 * 100-unit grid. Each function paints at full strength, ends its painter, and passes the result to
 * faded(). faded() redraws the whole picture at the requested opacity onto a new blank square.
 */
#include "FloatingIcons.h"

#include "IconShapes.h"

#include <QPainter>

using namespace iconshapes;

namespace {

QImage blankImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Fades the finished drawing as a whole; fading shape by shape would let
// the background show through the symbol where shapes overlap.
QImage faded(const QImage& image, qreal opacity) {
    // The canvas is made from the width alone, since every image these functions fade is square.
    QImage result = blankImage(image.width());
    QPainter p(&result);
    p.setOpacity(opacity);
    p.drawImage(0, 0, image);
    return result;
}

} // namespace

QImage drawFloatingButtonIcon(int size, qreal opacity) {
    QImage image = blankImage(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const qreal u = size / 100.0;
    const QRectF disc(4 * u, 4 * u, 92 * u, 92 * u);
    p.setBrush(accentGradient(disc));
    p.drawEllipse(disc);
    // A thin bright rim keeps the disc visible on the dark panel.
    p.setBrush(Qt::NoBrush);
    // The pen is 2.5u wide on an outline inset by 1.5u, so the rim covers the band from 0.25u to
    // 2.75u inside the disc's edge.
    p.setPen(QPen(QColor(255, 255, 255, 70), 2.5 * u));
    p.drawEllipse(disc.adjusted(1.5 * u, 1.5 * u, -1.5 * u, -1.5 * u));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(person(QRectF(22 * u, 22 * u, 52 * u, 52 * u)));
    p.drawPath(sparkle(QPointF(72 * u, 30 * u), 11 * u));
    // Ends painting so the picture is finished before faded() draws from it.
    p.end();
    return faded(image, opacity);
}

QImage drawDragHandleIcon(int size, qreal opacity) {
    QImage image = blankImage(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const qreal u = size / 100.0;
    const QRectF pill(29 * u, 4 * u, 42 * u, 92 * u);
    p.setBrush(QColor(255, 255, 255, 56));
    // A corner radius of 21u is half the pill's 42u width, which makes both ends fully round.
    p.drawRoundedRect(pill, 21 * u, 21 * u);
    p.setBrush(QColor(255, 255, 255, 235));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            p.drawEllipse(QPointF((41 + column * 18) * u, (32 + row * 18) * u), 6 * u, 6 * u);
    p.end();
    return faded(image, opacity);
}
