// One student's draw records and the student selector of the history view.
#include "HistoryFile.h"
#include "HistoryTableParts.h"
#include "HistoryTables.h"
#include "Logger.h"
#include "Roster.h"
#include "SettingsDocument.h"

namespace historytables {

namespace {

// Strings are shown without quotes; any other JSON is shown as its dump, for example 5 as "5".
QString jsonText(const Json& value) {
    return QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
}

// [time, policy text]; both empty when the record has no usable draw_method.
QStringList recordRow(const Json& record) {
    // Only the first member of draw_method is read: its key is the stored policy and its value is
    // the time.
    if (record.is_object() && record.contains("draw_method")) {
        const Json& method = record["draw_method"];
        if (method.is_object() && !method.empty())
            return {jsonText(method.begin().value()),
                    policyText(QString::fromStdString(method.begin().key()))};
    }
    return {QString(), QString()};
}

} // namespace

QStringList recordHeaders() {
    return {QStringLiteral("时间"), QStringLiteral("抽取方式")};
}

QString policyText(const QString& storedPolicy) {
    if (storedPolicy == QLatin1String("random")) return QStringLiteral("重复抽取");
    if (storedPolicy == QLatin1String("until_reboot"))
        return QStringLiteral("不重复抽取(直到软件重启)");
    if (storedPolicy == QLatin1String("until_all"))
        return QStringLiteral("不重复抽取(直到抽完全部人)");
    // An unknown policy is shown as stored.
    return storedPolicy;
}

Table studentRecords(const QString& cls, const QString& student) {
    Table table;
    table.headers = recordHeaders();
    // An empty class gives just the headers.
    if (cls.isEmpty()) return table;
    bool numberMode = false;
    QString error;
    if (!parts::chooseNumberMode(QString(), &numberMode, &error))
        return parts::failed(table, error);
    const historyfile::Document doc = historyfile::load(cls, numberMode);
    if (!doc.ok) return parts::failed(table, doc.error);
    // The bracket marker is stripped and every space removed, so "【张 三】" is looked up as "张三".
    const std::string key = roster::displayName(student).remove(QLatin1Char(' ')).toStdString();
    for (const char* section : parts::kSections) {
        const Json* found = parts::findStudent(doc.value, section, key, &error);
        // A lookup error abandons the whole table; a null result with no error only means the
        // student is absent from that section.
        if (!error.isEmpty()) return parts::failed(table, error);
        if (!found) continue;
        // Rows are appended section by section, in kSections order.
        for (const Json& record : (*found)["time"])
            table.rows.push_back(recordRow(record));
    }
    return table;
}

StudentChoices studentChoices(const QString& cls) {
    StudentChoices choices;
    const settings::Mode mode = settings::mode();
    // An unparseable document gives no choices; a missing one is logged, and the list continues in
    // number mode, which mode() selects then.
    if (mode.readFailed && !mode.missingFile) {
        LOG_ERROR(QStringLiteral("加载学生名称失败: ") + mode.error);
        return choices;
    }
    if (mode.missingFile)
        LOG_ERROR(QStringLiteral("加载设置时出错: %1, 使用默认显示仅学号显示").arg(mode.error));
    const roster::Lines lines = roster::readRoster(cls, mode.numberMode);
    // A missing roster leaves the selector as it was and logs nothing.
    if (!lines.exists) return choices;
    if (!lines.ok) {
        LOG_ERROR(QStringLiteral("加载学生名称失败: ") + lines.error);
        return choices;
    }
    choices.replace = true;
    // kAllStudents comes first, then the listed lines with their brackets kept.
    choices.items << kAllStudents << roster::listing(lines.lines);
    return choices;
}

} // namespace historytables
