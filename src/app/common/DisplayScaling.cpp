/*
 * Picks Qt's high-DPI mode from a scale setting: "Auto" passes fractional screen factors through,
 * while any other text turns Qt's own scaling off and forces that factor.
 */
#include "DisplayScaling.h"

#include <QGuiApplication>

void chooseDisplayScaling(const QString& scale) {
    if (scale == QLatin1String("Auto")) {
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        return;
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_SCALE_FACTOR", scale.toUtf8());
}
