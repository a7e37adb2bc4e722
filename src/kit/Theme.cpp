#include "Theme.h"

#include "ThemeColours.h"
#include "ThemeStyle.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

Theme& Theme::instance() {
    static Theme theme;
    return theme;
}

void Theme::setMode(ThemeMode mode) {
    mode_ = mode;
    apply();
    emit changed();
}

bool Theme::isDark() const {
    if (mode_ == ThemeMode::Auto) return systemDark_;
    return mode_ == ThemeMode::Dark;
}

const ThemeColours& Theme::colours() const {
    static const ThemeColours light = ThemeColours::light();
    static const ThemeColours dark = ThemeColours::dark();
    return isDark() ? dark : light;
}

QColor Theme::accent() const {
    return colours().accent;
}
QColor Theme::text() const {
    return colours().text;
}
QColor Theme::background() const {
    return colours().background;
}
QColor Theme::cardBackground() const {
    return colours().card;
}
QColor Theme::border() const {
    return colours().border;
}

bool Theme::systemPrefersDark() {
    // Only meaningful before our own palette is installed, which is why the
    // answer is kept from the moment the theme object is made.
    if (!qGuiApp) return false;
    const QPalette system = QGuiApplication::palette();
    return system.color(QPalette::Window).lightness() <
           system.color(QPalette::WindowText).lightness();
}

void Theme::apply() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return;
    // Fusion draws every platform alike and honours palette and style sheet
    // fully; the native styles would leave parts in the system's colours.
    if (QApplication::style()->objectName().compare(QLatin1String("fusion"), Qt::CaseInsensitive) !=
        0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(themestyle::palette(colours()));
    app->setStyleSheet(themestyle::styleSheet(colours()));
}
