#pragma once
// Draws a single-colour SVG icon in a chosen colour, or in the theme's text
// colour of the moment when none is chosen, at whatever size is asked for.
#include <QColor>
#include <QHash>
#include <QIconEngine>
#include <QPixmap>
#include <QString>

class TintedIconEngine : public QIconEngine {
  public:
    explicit TintedIconEngine(const QString& svgPath, const QColor& colour = QColor());

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override { return QStringLiteral("TintedIconEngine"); }

  private:
    QColor colourFor(QIcon::Mode mode) const;
    QPixmap render(const QSize& size, const QColor& colour) const;

    QString svgPath_;
    QColor colour_; // invalid: follow the theme
    QHash<QString, QPixmap> cache_;
};
