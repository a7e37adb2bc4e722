/*
 * Builds the main window. It sizes and places itself from saved settings, starts record cleanup
 * and creates the tray icon. It shows itself only when the settings document asks for it, then
 * builds the pages behind a splash. Closing hides the window rather than quitting; the tray's exit
 * action is what ends the application.
 */
#include "Nomirel.h"

#include "Logger.h"
#include "Paths.h"
#include "RecordCleanup.h"
#include "RoundMenu.h"
#include "SettingsDocument.h"
#include "SplashScreen.h"
#include "WindowGeometry.h"
#include "WindowSettings.h"
#include "group.h"
#include "history.h"
#include "multiplayer.h"
#include "settings.h"
#include "single.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTimer>

Window::Window(QWidget* parent) : NavigationWindow(parent) {
    windowsettings::applySize(this, "main_window_size");
    setMinimumSize(windowgeometry::kMinimumSize);
    setWindowTitle(QStringLiteral("Nomirel"));
    setWindowIcon(QIcon(paths::icon(QStringLiteral("Nomirel.png"))));
    records::start_cleanup();
    createTrayIcon();
    windowsettings::applyPlacement(this, "main_window_mode",
                                   QStringLiteral("使用默认窗口居中显示主窗口"));
    auto* splash = new SplashScreen(windowIcon(), this);
    // Shown before buildPages, so the short pause there lets this window and the splash paint
    // first.
    showIfRequested();
    buildPages();
    splash->finish();
}

Window::~Window() {
    delete settingInterface;
}

void Window::showIfRequested() {
    const jsonfile::ReadResult doc = settings::readDocument();
    // An unreadable settings document is logged and the window stays hidden, reachable from the
    // tray.
    if (!doc.ok()) {
        LOG_ERROR(QStringLiteral("无法加载设置文件: %1").arg(doc.error));
        return;
    }
    // Only the exact value "show" shows the window; a missing key or any other value leaves it
    // hidden.
    if (doc.value.is_object() && doc.value.contains("toggle_window") &&
        doc.value["toggle_window"] == "show")
        show();
}

void Window::buildPages() {
    // Let a visible window and its splash paint before the pages are built.
    QEventLoop pause;
    // The local loop quits after about 1 ms, letting pending paint events run before the page
    // construction blocks the thread.
    QTimer::singleShot(1, &pause, &QEventLoop::quit);
    pause.exec();

    // Passed this, but settings_Window ignores its parent and stays top-level, which is why the
    // destructor deletes it.
    settingInterface = new settings_Window(this);
    // Pages are built inside the window's page stack, which the navigation
    // would move them into anyway; moving a styled page costs a restyle.
    historyInterface = new history(stack());
    singleInterface = new single(stack());
    multiInterface = new multiplayer(stack());
    groupInterface = new groupplayer(stack());
    addPage(singleInterface, QStringLiteral("robot"), QStringLiteral("抽单人"));
    addPage(multiInterface, QStringLiteral("people"), QStringLiteral("抽多人"));
    addPage(groupInterface, QStringLiteral("tiles"), QStringLiteral("抽小组"));
    addPage(historyInterface, QStringLiteral("history"), QStringLiteral("历史记录"),
            NavigationPosition::Bottom);
}

void Window::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window alive and the application running.
    event->ignore();
    hide();
}
