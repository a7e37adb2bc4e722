/*
 * Names, locates, reads and rewrites the exclusion records kept as JSON arrays in the temp folder.
 * path combines fileName with the page's scope. read keeps the array as it was found, together
 * with a set of its string items with spaces removed. write, createEmptyIfMissing and remove log
 * their failures instead of returning them.
 */
#include "ExclusionRecord.h"

#include "Logger.h"
#include "Paths.h"
#include "SettingsDocument.h"

#include <QFile>

namespace exclusion {

int extractionScope() {
    const settings::Value v =
        settings::read(QStringLiteral("global"), QStringLiteral("extraction_scope"));
    // Any integer other than 1 means scope 0; a missing, unreadable or non-integer value also
    // gives 0, after logging.
    if (v.ok && v.value.is_number_integer()) return v.value.get<int>() == 1 ? 1 : 0;
    const QString error = v.ok ? QStringLiteral("extraction_scope 不是整数") : v.error;
    LOG_ERROR(QStringLiteral("加载设置时出错: %1, 使用默认设置").arg(error));
    return 0;
}

QString fileName(DrawPage page, Policy policy, const QString& cls, int scope) {
    if (policy == Policy::Random) return QString();
    const QString prefix = policy == Policy::UntilReboot ? QStringLiteral("until_the_reboot")
                                                         : QStringLiteral("until_all");
    // Group records ignore the scope. Example: UntilAll for class A on the multi page gives
    // until_all_scope_A_multi.json with scope 1, and until_all_draw_A.json with scope 0, which it
    // shares with the single page.
    if (page == DrawPage::Group) return prefix + QStringLiteral("_draw_%1_group.json").arg(cls);
    if (scope != 1) return prefix + QStringLiteral("_draw_%1.json").arg(cls);
    const QString pageName =
        page == DrawPage::Single ? QStringLiteral("single") : QStringLiteral("multi");
    return prefix + QStringLiteral("_scope_%1_%2.json").arg(cls, pageName);
}

QString path(DrawPage page, Policy policy, const QString& cls) {
    const int scope = page == DrawPage::Group ? 0 : extractionScope();
    return paths::tempFile(fileName(page, policy, cls, scope));
}

Record read(const QString& path) {
    Record record;
    const jsonfile::ReadResult doc = jsonfile::read(path);
    if (!doc.ok() || !doc.value.is_array()) return record;
    record.items = doc.value;
    for (const Json& item : record.items)
        if (item.is_string())
            record.excluded.insert(QString::fromStdString(item.get<std::string>()).remove(' '));
    return record;
}

void createEmptyIfMissing(const QString& path) {
    if (!QFile::exists(path)) write(path, Json::array());
}

void write(const QString& path, const Json& items) {
    QString error;
    if (!jsonfile::write(path, items, jsonfile::Style::TextPlatform, &error))
        LOG_ERROR(QStringLiteral("写入临时抽取记录失败: %1").arg(error));
}

void remove(const QString& path) {
    QFile file(path);
    if (file.exists() && !file.remove())
        LOG_ERROR(QStringLiteral("删除临时抽取记录失败: %1").arg(file.errorString()));
}

} // namespace exclusion
