/*
 * Helps build the history tables: it logs a failed table, chooses the roster mode from the
 * settings, and finds a student's entry in a loaded document. When that entry is malformed, it
 * explains why it was refused.
 */
#include "HistoryTableParts.h"

#include "Logger.h"
#include "SettingsDocument.h"

namespace historytables {
namespace parts {

const char* const kSections[3] = {"single", "multi", "group"};

Table failed(Table table, const QString& error) {
    LOG_ERROR(QStringLiteral("读取学生名单文件失败: ") + error);
    table.ok = false;
    table.error = error;
    table.rows.clear();
    return table;
}

bool chooseNumberMode(const QString& logSuffix, bool* numberMode, QString* error) {
    const settings::Mode mode = settings::mode();
    // A settings file that exists but cannot be read stops the table. A missing one is logged with
    // the caller's suffix, and the default mode is used.
    if (mode.readFailed && !mode.missingFile) {
        *error = mode.error;
        return false;
    }
    if (mode.missingFile) LOG_ERROR(QStringLiteral("加载设置时出错: ") + mode.error + logSuffix);
    *numberMode = mode.numberMode;
    return true;
}

const Json* findStudent(const Json& doc, const char* section, const std::string& key,
                        QString* error) {
    // A missing section or student returns null and leaves error untouched, so callers tell
    // absence from damage by whether an error was set.
    if (!doc.contains(section)) return nullptr;
    const Json& sec = doc[section];
    if (!sec.is_object()) {
        *error = QStringLiteral("历史记录中的 %1 不是对象").arg(QLatin1String(section));
        return nullptr;
    }
    if (!sec.contains(key)) return nullptr;
    const Json& student = sec[key];
    const QString name = QString::fromStdString(key);
    if (!student.is_object() || !student.contains("total_number_of_times") ||
        !student.contains("time")) {
        *error = QStringLiteral("%1 的历史记录缺少 total_number_of_times 或 time").arg(name);
        return nullptr;
    }
    const Json& total = student["total_number_of_times"];
    if (!total.is_number_integer() || total.get<long long>() < 0 || !student["time"].is_array()) {
        *error = QStringLiteral("%1 的历史记录格式错误").arg(name);
        return nullptr;
    }
    return &student;
}

} // namespace parts
} // namespace historytables
