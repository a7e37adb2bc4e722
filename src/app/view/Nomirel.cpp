#include "Nomirel.h"

#include "Logger.h"
#include "Paths.h"
#include "SettingsDocument.h"
#include "WindowGeometry.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

namespace {
QSize configuredSize() {
    const settings::Value v = settings::read("foundation", "main_window_size");
    if (!v.ok && (v.missingFile || !settings::readDocument().ok())) {
        LOG_ERROR(QStringLiteral("加载设置时出错: %1, 使用默认大小:800x600").arg(v.error));
        return windowgeometry::sizeForIndex(0);
    }
    return windowgeometry::sizeForIndex(v.toInt(0));
}
} // namespace

Window::Window(QWidget* parent) : QWidget(parent) {
    resize(configuredSize());
    setMinimumSize(windowgeometry::kMinimumSize);
    setWindowTitle(QStringLiteral("Nomirel"));
    setWindowIcon(QIcon(paths::icon(QStringLiteral("Nomirel.png"))));
}

void Window::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
}
