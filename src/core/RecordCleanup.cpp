/*
 * Deletes the temporary exclusion record files when the draw policy setting holds 1, or when that
 * setting cannot be read as an integer. start_cleanup checks the policy first and then the temp
 * folder. It then removes the draw files and the scope files by pattern, logging each removal or
 * failure.
 */
#include "RecordCleanup.h"

#include "Logger.h"
#include "Paths.h"
#include "SettingsDocument.h"

#include <QDir>
#include <QFile>

namespace records {

namespace {

// global.draw_mode; an unreadable policy counts as "until restart", so that
// stale records never outlive a start.
int policyInForce() {
    const settings::Value v = settings::read(QStringLiteral("global"), QStringLiteral("draw_mode"));
    if (v.ok && v.value.is_number_integer()) return v.value.get<int>();
    const QString error = v.ok ? QStringLiteral("draw_mode 不是整数") : v.error;
    LOG_ERROR(QStringLiteral("加载抽选模式设置时出错: %1, "
                             "使用默认:不重复抽取(直到软件重启)模式来清理临时抽取记录文件")
                  .arg(error));
    // start_cleanup cleans only on 1, so returning 1 here makes every read failure lead to a
    // cleanup.
    return 1;
}

void removeMatching(const QDir& folder, const QString& pattern) {
    // Only regular files match, in name order; a file that cannot be removed is logged and the
    // loop goes on to the next.
    for (const QString& name : folder.entryList({pattern}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.remove())
            LOG_INFO(QStringLiteral("已清理临时抽取记录文件: %1").arg(file.fileName()));
        else
            LOG_ERROR(QStringLiteral("清理临时抽取记录文件失败: %1").arg(file.errorString()));
    }
}

} // namespace

void start_cleanup() {
    // Any other policy value skips the cleanup entirely.
    if (policyInForce() != 1) return;
    const QDir folder(paths::tempDir());
    if (!folder.exists()) return;
    removeMatching(folder, QStringLiteral("until_the_reboot_draw_*.json"));
    removeMatching(folder, QStringLiteral("until_the_reboot_scope_*.json"));
}

} // namespace records
