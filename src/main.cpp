// Start-up, in its fixed order: appearance, folders, log, display scaling,
// the lock's per-run flag, the single-instance guard, the main window.
#include "DisplayScaling.h"
#include "FirstPaintProbe.h"
#include "HiddenFolder.h"
#include "LockStore.h"
#include "Logger.h"
#include "Nomirel.h"
#include "Paths.h"
#include "SettingsDocument.h"
#include "config.h"
#include "singleapplication.h"

#include <QDir>

namespace {

// Only the lock folder is created hidden, and only when it does not exist yet. mkpath also
// succeeds for folders that are already there.
void prepareFolders() {
    QDir().mkpath(paths::settingsDir());
    QDir().mkpath(paths::groupDir());
    create_hidden_folder(paths::lockDir());
}

void startLog() {
    QDir().mkpath(paths::logsDir());
    logging::start();
    LOG_INFO(QStringLiteral("软件启动"));
    LOG_INFO(QStringLiteral("软件作者: %1").arg(AUTHOR));
    LOG_INFO(QStringLiteral("软件Github地址: %1").arg(GITHUB_WEB));
}

// Resets the lock's per-run flag to false at each start. A failed write is only logged, and
// start-up goes on.
void clearVerificationFlag() {
    QString error;
    if (!lockstore::setVerificationStart(false, &error))
        LOG_ERROR(QStringLiteral("写入verification_start失败: %1").arg(error));
}

// Only a readable settings file whose foundation.self_starting_enabled is exactly true keeps the
// window hidden. A missing or broken file shows it.
bool startsWithSystem() {
    const jsonfile::ReadResult doc = settings::readDocument();
    if (!doc.ok()) {
        const QString why =
            doc.status == jsonfile::Status::Missing ? QStringLiteral("文件不存在") : doc.error;
        LOG_ERROR(QStringLiteral("加载设置时出错: %1, 使用默认显示主窗口").arg(why));
        return false;
    }
    const settings::Value v = settings::lookup(doc, "foundation", "self_starting_enabled");
    return v.ok && v.value == true;
}

} // namespace

int main(int argc, char** argv) {
    cfg().load(paths::configFile());
    prepareFolders();
    startLog();
    chooseDisplayScaling(cfg().dpiScale());
    clearVerificationFlag();

    SingleApplication app(argc, argv);
    // A second start ends here after stopping its log, without building a window.
    if (app.is_running) {
        logging::stop();
        return 0;
    }
    // Must come after the application object exists: apply() does nothing without a QApplication,
    // and the system palette can only be read once a GUI application exists.
    Theme::instance().setMode(cfg().themeMode());
    auto* window = new Window;
    app.main_window = window;
    FirstPaintProbe::watchIfRequested(window);
    if (!startsWithSystem()) window->show();
    const int code = app.exec();
    logging::stop();
    return code;
}
