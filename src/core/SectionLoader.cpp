/*
 * Loads one settings section over its table defaults and can write the result back. loadSection
 * starts from the defaults and copies each stored key the table knows, provided its JSON kind
 * matches the default's and, for index keys, its value lies in range. normaliseSection and
 * normaliseSections save the loaded values with saveSection and saveSections. A missing or
 * unreadable document, an absent section, or any wrongly typed key yields the plain defaults.
 */
#include "SectionLoader.h"

#include "Logger.h"
#include "SettingsDocument.h"

namespace settings {

namespace {
// Boolean defaults need a stored boolean, and every other default needs an integer, so a stored
// 1.5 or "1" counts as a type error.
bool sameKind(const Json& stored, const Json& fallback) {
    if (fallback.is_boolean()) return stored.is_boolean();
    return stored.is_number_integer();
}
} // namespace

Json loadSection(const QString& section) {
    Json values = defaults(section);
    const jsonfile::ReadResult doc = readDocument();
    if (doc.status == jsonfile::Status::Missing) return values;
    if (!doc.ok()) {
        LOG_ERROR(QStringLiteral("加载设置时出错: %1").arg(doc.error));
        return values;
    }
    const std::string name = section.toStdString();
    // Stored keys the table does not list are left out of the result; the later save merges into
    // the file's section, so they stay in the file.
    if (!doc.value.is_object() || !doc.value.contains(name)) return values;
    const Json stored = doc.value[name];
    Json loaded = values;
    for (const KeySpec& entry : table()) {
        if (section != QLatin1String(entry.section) || !stored.is_object() ||
            !stored.contains(entry.key))
            continue;
        const Json& value = stored[entry.key];
        if (!sameKind(value, entry.defaultValue)) {
            LOG_ERROR(QStringLiteral("加载设置时出错: %1.%2 类型错误").arg(section, entry.key));
            return values;
        }
        // Switches get index 0 and skip the range check because their optionCount is 0. Example:
        // draw_mode (3 options) stored as 5 keeps its default 0 and logs a warning.
        const int index = value.is_number_integer() ? value.get<int>() : 0;
        if (entry.optionCount > 0 && (index < 0 || index >= entry.optionCount)) {
            LOG_WARNING(
                QStringLiteral("无效的设置索引: %1.%2 = %3").arg(section, entry.key).arg(index));
            continue; // keeps the default
        }
        loaded[entry.key] = value;
    }
    return loaded;
}

void normaliseSections(const std::vector<QString>& sections) {
    std::vector<Json> loaded;
    // Each section is loaded on its own, which reads the document each time unless a ReadOnce is
    // active; all of them are then saved in one write.
    for (const QString& section : sections)
        loaded.push_back(loadSection(section));
    QString error;
    if (!saveSections(sections, loaded, &error))
        LOG_ERROR(QStringLiteral("保存设置失败: %1").arg(error));
}

void normaliseSection(const QString& section) {
    QString error;
    if (!saveSection(section, loadSection(section), &error))
        LOG_ERROR(QStringLiteral("保存设置失败: %1").arg(error));
}

} // namespace settings
