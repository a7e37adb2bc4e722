// The whole-class statistics table of the history view.
#include "HistoryTables.h"

#include "HistoryFile.h"
#include "HistoryTableParts.h"
#include "Roster.h"

#include <algorithm>

namespace historytables {

namespace {

// Draw counts of one student in kSections order (single, multi, group); present marks whether that
// section had an entry at all, which widthsFor needs because an absent section still counts as
// zero.
struct StudentCounts {
    long long count[3] = {0, 0, 0};
    bool present[3] = {false, false, false};
    long long total() const { return count[0] + count[1] + count[2]; }
};

// The lookup key is the display name with every space removed, so "A B" is looked up as "AB". A
// non-empty *error after any lookup is taken as failure, so *error must be empty on entry.
bool countDraws(const Json& doc, const QString& name, StudentCounts* counts, QString* error) {
    const std::string key = QString(name).remove(QLatin1Char(' ')).toStdString();
    for (int s = 0; s < 3; ++s) {
        const Json* student = parts::findStudent(doc, parts::kSections[s], key, error);
        if (!error->isEmpty()) return false;
        counts->present[s] = student != nullptr;
        if (student) counts->count[s] = (*student)["total_number_of_times"].get<long long>();
    }
    return true;
}

// Widths that make the text columns sort in numeric order.
struct Widths {
    int number = 0;
    int section[3] = {0, 0, 0};
    int total = 0;
};

// Widths come from all students before any row is formatted, so that zero-padded text sorts like
// the numbers. For example, totals 7 and 105 give width 3 and 7 prints as "007". Absent sections
// never widen a column, and 10 students give a number width of 2.
Widths widthsFor(const QVector<StudentCounts>& all) {
    Widths w;
    w.number = digitCount(all.size());
    long long largestTotal = 0;
    for (const StudentCounts& c : all) {
        for (int s = 0; s < 3; ++s)
            if (c.present[s]) w.section[s] = std::max(w.section[s], digitCount(c.count[s]));
        largestTotal = std::max(largestTotal, c.total());
    }
    w.total = digitCount(largestTotal);
    return w;
}

} // namespace

const QString kAllStudents = QStringLiteral("全班同学");

QStringList wholeClassHeaders() {
    return {QStringLiteral("学号"),           QStringLiteral("姓名"),
            QStringLiteral("所处小组"),       QStringLiteral("抽单人被点次数"),
            QStringLiteral("抽多人被点次数"), QStringLiteral("抽小组被点次数"),
            QStringLiteral("总计被点次数")};
}

QString zeroPadded(long long value, int width) {
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

// Counts digits of the absolute value, so 0 gives 1 and -42 gives 2.
int digitCount(long long value) {
    return QString::number(value < 0 ? -value : value).size();
}

// An empty class gives headers only with ok still true. Each failure goes through parts::failed,
// which logs it and empties the table.
Table wholeClass(const QString& cls, const QString& rosterChoiceLogSuffix) {
    Table table;
    table.headers = wholeClassHeaders();
    if (cls.isEmpty()) return table;
    bool numberMode = false;
    QString error;
    if (!parts::chooseNumberMode(rosterChoiceLogSuffix, &numberMode, &error))
        return parts::failed(table, error);
    const roster::Lines lines = roster::readRoster(cls, numberMode);
    if (!lines.ok) return parts::failed(table, lines.error);
    const roster::MemberMap groups = roster::memberGroups(cls);
    if (!groups.ok) return parts::failed(table, groups.error);
    // The mode is read a second time, without the suffix, before the history file is chosen, so a
    // missing Settings document is logged twice.
    if (!parts::chooseNumberMode(QString(), &numberMode, &error))
        return parts::failed(table, error);
    const historyfile::Document doc = historyfile::load(cls, numberMode);
    if (!doc.ok) return parts::failed(table, doc.error);

    const QVector<roster::TableRow> students = roster::tableRows(lines.lines);
    QVector<StudentCounts> counts(students.size());
    for (int i = 0; i < students.size(); ++i)
        if (!countDraws(doc.value, students[i].displayName, &counts[i], &error))
            return parts::failed(table, error);
    const Widths w = widthsFor(counts);
    for (int i = 0; i < students.size(); ++i) {
        const StudentCounts& c = counts[i];
        table.rows.push_back(
            {zeroPadded(students[i].number, w.number),
             numberMode ? QString() : students[i].displayName,
             groups.groupOf.value(students[i].line), zeroPadded(c.count[0], w.section[0]),
             zeroPadded(c.count[1], w.section[1]), zeroPadded(c.count[2], w.section[2]),
             zeroPadded(c.total(), w.total)});
    }
    return table;
}

} // namespace historytables
