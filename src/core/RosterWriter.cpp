// The writing rule of roster.h. Only the roster editor writes these files.
#include "AtomicFile.h"
#include "FileNames.h"
#include "Paths.h"
#include "Roster.h"

namespace roster {

namespace {

// CR LF on Windows and LF elsewhere; it goes between list entries and after each number.
QByteArray lineEnd() {
#ifdef Q_OS_WIN
    return QByteArrayLiteral("\r\n");
#else
    return QByteArrayLiteral("\n");
#endif
}

// Stops at the first unsafe name and writes its error only when an error pointer is given.
bool namesAreSafe(const QStringList& names, QString* error) {
    for (const QString& name : names) {
        if (filenames::isSafe(name)) continue;
        if (error) *error = filenames::unsafeError(name);
        return false;
    }
    return true;
}

// listing trims and drops empty entries, and join puts line ends only between them. Example: {"a",
// " ", "b "} writes "a", a line end, then "b" with nothing after it. An empty list gives empty
// bytes.
bool writeEntries(const QString& path, const QStringList& entries, QString* error) {
    QByteArrayList kept;
    for (const QString& entry : listing(entries))
        kept << entry.toUtf8();
    return atomicfile::write(path, kept.join(lineEnd()), error);
}

} // namespace

// The class list path has no name in it, so there is nothing to check.
bool writeClassList(const QStringList& entries, QString* error) {
    return writeEntries(paths::classList(), entries, error);
}

bool writeNameRoster(const QString& cls, const QStringList& entries, QString* error) {
    // && short-circuits, so nothing is written when the class name is unsafe.
    return namesAreSafe({cls}, error) && writeEntries(paths::nameRoster(cls), entries, error);
}

bool writeGroupList(const QString& cls, const QStringList& entries, QString* error) {
    return namesAreSafe({cls}, error) && writeEntries(paths::groupList(cls), entries, error);
}

bool writeMemberList(const QString& cls, const QString& group, const QStringList& entries,
                     QString* error) {
    return namesAreSafe({cls, group}, error) &&
           writeEntries(paths::memberList(cls, group), entries, error);
}

bool writeNumberRoster(const QString& cls, int count, QString* error) {
    if (!namesAreSafe({cls}, error)) return false;
    if (count < 1) {
        if (error) *error = QStringLiteral("人数必须至少为1");
        return false;
    }
    QByteArray bytes;
    // count 3 gives "1", "2" and "3", each followed by a line end; unlike writeEntries, the last
    // one has a line end too.
    for (int n = 1; n <= count; ++n)
        bytes += QByteArray::number(n) + lineEnd();
    return atomicfile::write(paths::numberRoster(cls), bytes, error);
}

} // namespace roster
