/*
 * Paints the application icon into a square transparent image on a 256-unit grid scaled by the
 * requested size. The pieces are drawn back to front: the shadowed, sheened gradient tile first,
 * then the white person and two sparkles, and finally the tilted die. The die's gradient ring then
 * cuts across whatever lies beneath it. At size 64, for example, u is 0.25 and the tile spans 56
 * pixels from (4, 3.5).
 */
#include "AppIcon.h"

#include "IconShapes.h"

#include <QPainter>

using namespace iconshapes;

namespace {

void drawTile(QPainter& p, const QRectF& tile) {
    const qreal radius = tile.width() * 0.23;
    // A soft drop shadow under the tile.
    for (int i = 6; i >= 1; --i) {
        p.setBrush(QColor(20, 20, 60, 7));
        p.drawRoundedRect(tile.translated(0, i * tile.width() / 200.0).adjusted(-i, -i / 2.0, i, i),
                          radius + i, radius + i);
    }
    p.setBrush(accentGradient(tile));
    p.drawRoundedRect(tile, radius, radius);
    // Light from above: a faint sheen over the upper half.
    QLinearGradient sheen(tile.topLeft(), QPointF(tile.left(), tile.center().y()));
    sheen.setColorAt(0, QColor(255, 255, 255, 60));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawRoundedRect(tile, radius, radius);
}

void drawDie(QPainter& p, const QRectF& tile, qreal u) {
    QTransform tilt;
    // Moves the origin to the die's centre before rotating, so the -14 degree tilt turns the die
    // about its own middle. box is centred on that origin for the same reason.
    tilt.translate(tile.left() + 166 * u, tile.top() + 160 * u);
    tilt.rotate(-14);
    const QRectF box(-34 * u, -34 * u, 68 * u, 68 * u);
    // A ring in the tile's own gradient cuts the die out of the person.
    p.setPen(QPen(QBrush(accentGradient(tile)), 9 * u));
    p.setBrush(Qt::white);
    p.drawPath(tilt.map(dieBody(box)));
    p.setPen(Qt::NoPen);
    p.setBrush(accentDark());
    p.drawPath(tilt.map(diePips(box)));
}

} // namespace

QImage drawAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const qreal u = size / 256.0;
    // The 224-unit tile sits 16 units from the left and 14 from the top, leaving 18 units below it
    // for the downward shadow.
    const QRectF tile(16 * u, 14 * u, 224 * u, 224 * u);
    drawTile(p, tile);

    p.setBrush(Qt::white);
    p.drawPath(person(QRectF(tile.left() + 34 * u, tile.top() + 38 * u, 128 * u, 128 * u)));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawPath(sparkle(QPointF(tile.left() + 172 * u, tile.top() + 58 * u), 20 * u));
    p.drawPath(sparkle(QPointF(tile.left() + 196 * u, tile.top() + 90 * u), 10 * u));
    drawDie(p, tile, u);
    return image;
}
