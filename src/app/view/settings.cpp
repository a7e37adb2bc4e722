#include "settings.h"

#include "Paths.h"
#include "SectionLoader.h"
#include "SettingsDocument.h"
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
    // Each section is loaded, normalised and saved once per start, in the
    // order of the setting pages, so the document exists after a first start.
    settings::normaliseSections(settings::sections());
}

void settings_Window::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
}
