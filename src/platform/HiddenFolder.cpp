/*
 * Ensures the folder exists. Only a folder created by this call is marked hidden, and a failure to
 * create it is logged.
 */
#include "HiddenFolder.h"

#include "Logger.h"

#include <QDir>
#include <QFileInfo>

void create_hidden_folder(const QString& path) {
    if (QFileInfo(path).isDir()) return;
    if (!QDir().mkpath(path)) {
        LOG_ERROR(QStringLiteral("创建隐藏文件夹失败: 无法创建 %1").arg(path));
        return;
    }
    platform::markHidden(path);
}
