#pragma once
// Roster files (class list, name and number rosters, group lists, member
// lists): one UTF-8 entry per line, LF or CR LF. A byte-order mark is not
// skipped: it stays part of the first line. Bytes that are not valid UTF-8
// make the file unreadable (a read failure), so a damaged roster is never
// drawn from or recorded under garbled names. Every function reads the disk
// afresh. A class or group name that is not a safe file name makes its
// files count as missing for readers and makes writers fail.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace roster {

extern const QString kNoClass;         // "你暂未添加班级"
extern const QString kClassLoadFailed; // "加载班级列表失败"
extern const QString kNoGroup;         // "你暂未添加小组"
extern const QString kGroupLoadFailed; // "加载小组列表失败"
extern const QString kDrawGroupNames;  // "抽取小组组号"

struct Entry {
    int number = 0; // the 1-based physical line number
    QString text;   // trimmed, every U+0020 space removed
    bool operator==(const Entry& o) const { return number == o.number && text == o.text; }
};

struct Lines {
    bool exists = false; // false: missing (or an unsafe name)
    bool ok = false;     // read and decoded
    QString error;       // why not ok
    QStringList lines;   // physical lines, line ends removed
};
Lines read(const QString& path);
Lines readClassList();
Lines readRoster(const QString& cls, bool numberMode);
Lines readGroupList(const QString& cls);
Lines readMemberList(const QString& cls, const QString& group);

QString trim(const QString& line); // all white space, U+3000 included
QString entryText(const QString& line);
// A trimmed line without its departed marker (only when both brackets are there).
QString displayName(const QString& trimmedLine);

QStringList listing(const QStringList& lines); // listing rule
// Draw rule. strictBrackets: the multi page's rule (a bracket anywhere excludes).
QVector<Entry> eligible(const QStringList& lines, bool strictBrackets = false);

struct TableRow {
    int number = 0;      // position among the non-empty lines
    QString line;        // trimmed line (brackets kept)
    QString displayName; // departed marker removed
};
QVector<TableRow> tableRows(const QStringList& lines); // table rule

// Member-list scan: trimmed member line -> group name. ok is false when the
// group folder is missing or a member list cannot be read.
struct MemberMap {
    bool ok = true;
    QString error;
    QHash<QString, QString> groupOf;
};
MemberMap memberGroups(const QString& cls);
QString groupNameOfMemberFile(const QString& fileName); // "一班_第1小组_红.ini" -> "红"

// Filling a draw page's class or group selector. These log the lines the
// pages need ("你暂未添加班级", "加载班级列表失败: <error>", ...).
enum class Occasion { Construction, Refresh };
struct SelectorFill {
    QStringList items;   // what the emptied selector gets, in order
    bool found = false;  // names were found
    bool failed = false; // the file could not be read
    QString error;       // the read error
};
SelectorFill classesForDrawPage(Occasion occasion);
// Items start with kDrawGroupNames; then the groups or one placeholder.
SelectorFill groupsForDrawPage(const QString& cls);

// Filling a card's selector (roster editor, history cards): the selector is
// emptied and refilled only when `replace`; a missing file or a read failure
// leaves it as it was (the failure is logged).
struct CardFill {
    bool replace = false;
    QStringList items;
};
CardFill classesForCard();                  // logs "加载班级名称失败: <error>"
CardFill groupsForCard(const QString& cls); // logs "加载小组名称失败: <error>"

// Writing rule: trimmed, empty lines dropped, joined with the platform's line
// ends, no line end after the last entry. The file is replaced atomically.
bool writeClassList(const QStringList& entries, QString* error = nullptr);
bool writeNameRoster(const QString& cls, const QStringList& entries, QString* error = nullptr);
bool writeGroupList(const QString& cls, const QStringList& entries, QString* error = nullptr);
bool writeMemberList(const QString& cls, const QString& group, const QStringList& entries,
                     QString* error = nullptr);
// The numbers 1 to count, each followed by a line end; count must be >= 1.
bool writeNumberRoster(const QString& cls, int count, QString* error = nullptr);

} // namespace roster
