// The main window's tray icon and the actions of its menu.
#include "Icons.h"
#include "JsonFile.h"
#include "LockStore.h"
#include "Logger.h"
#include "Nomirel.h"
#include "Paths.h"
#include "ProcessRestart.h"
#include "RecordCleanup.h"
#include "RoundMenu.h"
#include "settings.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSystemTrayIcon>

void Window::createTrayIcon() {
    tray_menu = new RoundMenu(this);
    tray_menu->setObjectName(QStringLiteral("tray_menu"));
    tray_menu->addAction(kit::icon(QStringLiteral("power")), QStringLiteral("暂时显示/隐藏主界面"),
                         this, &Window::toggle_window);
    tray_menu->addAction(QIcon(paths::icon(QStringLiteral("Nomirel_floating_100%.png"))),
                         QStringLiteral("暂时显示/隐藏浮窗"), this,
                         &Window::toggle_levitation_window);
    tray_menu->addAction(kit::icon(QStringLiteral("settings")), QStringLiteral("打开设置界面"),
                         this, &Window::show_setting_interface);
    tray_menu->addAction(kit::icon(QStringLiteral("sync")), QStringLiteral("重启"), this,
                         &Window::restart_app);
    tray_menu->addAction(kit::icon(QStringLiteral("close")), QStringLiteral("退出"), this,
                         &Window::close_window_nomirel);

    tray_icon = new QSystemTrayIcon(QIcon(paths::icon(QStringLiteral("Nomirel.png"))), this);
    tray_icon->setToolTip(QStringLiteral("Nomirel"));
    tray_icon->show();
    // Every kind of click opens the menu at the cursor.
    connect(tray_icon, &QSystemTrayIcon::activated, this, [this] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        tray_menu->exec(calculate_menu_position(area, QCursor::pos(), tray_menu->sizeHint()));
    });
}

QPoint Window::calculate_menu_position(const QRect& available, const QPoint& cursor,
                                       const QSize& menuSize) const {
    int x = cursor.x() + 20;
    int y = cursor.y() - menuSize.height();
    if (x + menuSize.width() > available.right()) x = available.right() - menuSize.width();
    if (y < available.top()) y = available.top();
    return QPoint(x, y);
}

void Window::toggle_window() {
    if (isVisible()) {
        hide();
        if (isMinimized()) showNormal(); // a minimized window comes back instead of vanishing
    } else if (isMinimized()) {
        showNormal();
    } else {
        show();
        activateWindow();
        raise();
    }
}

// The floating button arrives with its own window; until then there is
// nothing to show or hide.
void Window::toggle_levitation_window() {}

void Window::show_setting_interface() {
    const jsonfile::ReadResult store = jsonfile::read(paths::lockStore());
    if (!store.ok()) {
        LOG_ERROR(QStringLiteral("密码验证失败: %1").arg(store.error));
    } else if (store.value.is_object() && store.value.contains("hashed_set") &&
               store.value["hashed_set"].is_object() &&
               store.value["hashed_set"].value("start_password_enabled", Json(false)) == true) {
        // The unlock dialog is not part of this build yet: with the lock on,
        // the settings stay closed rather than open unchecked.
        LOG_WARNING(QStringLiteral("设置界面已加锁，暂无法验证"));
        return;
    }
    QString error;
    if (!lockstore::setVerificationStart(true, &error))
        LOG_ERROR(QStringLiteral("写入verification_start失败: %1").arg(error));
    if (!settingInterface) settingInterface = new settings_Window(this);
    if (!settingInterface->isVisible()) {
        settingInterface->show();
        settingInterface->activateWindow();
        settingInterface->raise();
    }
}

void Window::restart_app() {
    hide();
    logging::flush(); // records already queued would otherwise be lost by the exec
    platform::replaceProcess(QCoreApplication::applicationFilePath(),
                             QCoreApplication::arguments());
    LOG_ERROR(QStringLiteral("重启失败"));
    show();
}

void Window::close_window_nomirel() {
    records::start_cleanup();
    LOG_INFO(QStringLiteral("应用程序已退出"));
    logging::stop();
    QApplication::quit();
}
