// The member-list scan of roster.h: which group each student belongs to,
// found by listing the group folder rather than by the class's group list.
#include "Roster.h"

#include "Paths.h"

#include <QDir>

namespace roster {

namespace {

bool isMemberFileOf(const QString& fileName, const QString& cls) {
    return fileName.startsWith(cls + QLatin1Char('_')) &&
           fileName.endsWith(QLatin1String(".ini")) &&
           !fileName.endsWith(QLatin1String("_group.ini"));
}

} // namespace

QString groupNameOfMemberFile(const QString& fileName) {
    const QString afterLastUnderscore = fileName.mid(fileName.lastIndexOf(QLatin1Char('_')) + 1);
    return afterLastUnderscore.section(QLatin1Char('.'), 0, 0);
}

MemberMap memberGroups(const QString& cls) {
    MemberMap map;
    const QDir folder(paths::groupDir());
    if (!folder.exists()) {
        map.ok = false;
        map.error = QStringLiteral("文件夹不存在: %1").arg(paths::groupDir());
        return map;
    }
    // Sorted by name so that a name listed in several groups always gets the same one.
    const QStringList files = folder.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
    for (const QString& fileName : files) {
        if (!isMemberFileOf(fileName, cls)) continue;
        const Lines members = read(folder.filePath(fileName));
        if (!members.ok) {
            map.ok = false;
            map.error = members.error;
            return map;
        }
        const QString group = groupNameOfMemberFile(fileName);
        for (const QString& member : listing(members.lines))
            map.groupOf.insert(member, group);
    }
    return map;
}

} // namespace roster
