#include "settings.h"

#include "Paths.h"
#include "WindowGeometry.h"
#include "WindowSettings.h"

#include <QCloseEvent>
#include <QIcon>

// The main window is passed as parent but not used as one: this is a
// top-level window of its own.
settings_Window::settings_Window(QWidget* parent) : NavigationWindow(nullptr) {
    Q_UNUSED(parent);
    setObjectName(QStringLiteral("settingInterface"));
    windowsettings::applySize(this, "settings_window_size");
    setMinimumSize(windowgeometry::kMinimumSize);
    setWindowTitle(QStringLiteral("Nomirel - 设置"));
    setWindowIcon(QIcon(paths::icon(QStringLiteral("Nomirel.png"))));
    windowsettings::applyPlacement(this, "settings_window_mode",
                                   QStringLiteral("使用默认窗口居中显示设置界面"));
}

void settings_Window::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
}
