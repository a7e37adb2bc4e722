/*
 * Adds one draw to a history document whatever shape it is in, and keeps a timestamped copy of a
 * damaged file. addDraw creates a missing section or student and replaces a non-object section
 * with an empty one. It rebuilds a malformed student through repaired before counting the new
 * draw.
 */
#include "HistoryRepair.h"

#include "Logger.h"

#include <QFile>

namespace historyfile {
namespace repair {

namespace {

const char* const kTotal = "total_number_of_times";
const char* const kTime = "time";

bool isIntact(const Json& student) {
    return student.is_object() && student.contains(kTotal) && student[kTotal].is_number_integer() &&
           student.contains(kTime) && student[kTime].is_array();
}

// Keeps every draw record and unknown member that survived; the count is
// taken from the records when it is not a number.
Json repaired(const Json& damaged) {
    Json student = Json::object();
    const Json empty = Json::object();
    // A student that is not an object is rebuilt from an empty object.
    const Json& old = damaged.is_object() ? damaged : empty;
    const bool hasTime = old.contains(kTime) && old[kTime].is_array();
    const bool hasTotal = old.contains(kTotal) && old[kTotal].is_number_integer();
    // Example: a student with three time records and the total stored as the text "3" gets a total
    // of 3 from the records.
    student[kTotal] = hasTotal ? old[kTotal] : Json(hasTime ? old[kTime].size() : 0);
    student[kTime] = hasTime ? old[kTime] : Json::array();
    for (auto it = old.begin(); it != old.end(); ++it)
        if (it.key() != kTotal && it.key() != kTime) student[it.key()] = it.value();
    return student;
}

} // namespace

bool keepDamagedCopy(const QString& path, const QDateTime& when) {
    const QString base =
        path + QStringLiteral(".corrupt-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString copy = base;
    // Suffixes -2 up to -999 are tried. If all are taken, the last name is used and the copy fails
    // because that file already exists.
    for (int n = 2; QFile::exists(copy) && n < 1000; ++n)
        copy = base + QStringLiteral("-%1").arg(n);
    QFile original(path);
    if (!original.copy(copy)) {
        LOG_ERROR(QStringLiteral("无法备份格式错误的历史记录文件 %1: %2")
                      .arg(path, original.errorString()));
        return false;
    }
    LOG_WARNING(QStringLiteral("格式错误的历史记录文件已另存为: %1").arg(copy));
    return true;
}

bool addDraw(Json& doc, const QString& section, const QString& entryText, const Json& record) {
    bool intact = true;
    Json& sectionObject = doc[section.toStdString()];
    if (!sectionObject.is_object()) {
        // A section that existed with another shape counts as damage; a missing one does not.
        intact = sectionObject.is_null(); // null: the section did not exist yet
        sectionObject = Json::object();
    }
    const std::string key = entryText.toStdString();
    if (!sectionObject.contains(key)) {
        sectionObject[key] = Json{{kTotal, 1}, {kTime, Json::array({record})}};
        return intact;
    }
    Json& student = sectionObject[key];
    if (!isIntact(student)) {
        student = repaired(student);
        intact = false;
    }
    student[kTotal] = student[kTotal].get<long long>() + 1;
    student[kTime].push_back(record);
    return intact;
}

} // namespace repair
} // namespace historyfile
