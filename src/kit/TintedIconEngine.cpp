/*
 * Renders an SVG file into single-colour pixmaps, cached by pixel size and colour. paint() scales
 * the logical rectangle to device pixels and calls pixmap(), which returns a cached image or calls
 * render(). colourFor() is asked on each call, so an untinted icon follows the theme's current
 * text colour.
 */
#include "TintedIconEngine.h"

#include "Theme.h"

#include <QPainter>
#include <QSvgRenderer>

TintedIconEngine::TintedIconEngine(const QString& svgPath, const QColor& colour)
    : svgPath_(svgPath), colour_(colour) {}

QIconEngine* TintedIconEngine::clone() const {
    return new TintedIconEngine(svgPath_, colour_);
}

void TintedIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                             QIcon::State state) {
    // At ratio 1.5, a 16×16 rectangle asks for 24×24 pixels. The pixmap is marked 1.5, so it draws
    // back at 16×16 logical pixels.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap image = pixmap(rect.size() * ratio, mode, state);
    image.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect.topLeft(), image);
}

QPixmap TintedIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
    if (size.isEmpty()) return QPixmap();
    const QColor colour = colourFor(mode);
    // Keyed by colour too, so a theme change simply renders new entries.
    const QString key = QStringLiteral("%1x%2:%3")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(colour.rgba(), 8, 16, QLatin1Char('0'));
    auto found = cache_.constFind(key);
    if (found != cache_.constEnd()) return *found;
    QPixmap image = render(size, colour);
    if (cache_.size() > 64) cache_.clear(); // sizes and colours in use are few
    cache_.insert(key, image);
    return image;
}

QColor TintedIconEngine::colourFor(QIcon::Mode mode) const {
    QColor colour = colour_.isValid() ? colour_ : Theme::instance().text();
    // Disabled icons keep their hue at 40 percent of the alpha: opaque text becomes alpha 102 of
    // 255.
    if (mode == QIcon::Disabled) colour.setAlphaF(colour.alphaF() * 0.4);
    return colour;
}

QPixmap TintedIconEngine::render(const QSize& size, const QColor& colour) const {
    QPixmap image(size);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svgPath_);
    if (!renderer.isValid()) return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Keep the icon's square shape inside a non-square request.
    const int side = qMin(size.width(), size.height());
    // A 32 by 24 request gives side 24 and the target (4, 0, 24, 24).
    const QRect target((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    renderer.render(&painter, target);
    // The shapes carry the package's own fill; recolour everything drawn.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // SourceIn keeps each pixel's alpha from the SVG and replaces its colour, so anti-aliased
    // edges stay smooth.
    painter.fillRect(image.rect(), colour);
    return image;
}
