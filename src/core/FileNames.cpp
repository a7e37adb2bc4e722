/*
 * Decides whether a class or group name may be used as part of a file name, by checking the whole
 * name and then each of its characters.
 */
#include "FileNames.h"

namespace filenames {

namespace {

bool isForbiddenChar(QChar c) {
    // Control characters below 0x20 and DEL are refused on every platform.
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return true;
    if (c == QLatin1Char('/') || c == QLatin1Char('\\')) return true;
#ifdef Q_OS_WIN
    return QStringLiteral("<>:\"|?*").contains(c);
#else
    return false;
#endif
}

} // namespace

bool isSafe(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (const QChar c : name)
        if (isForbiddenChar(c)) return false;
#ifdef Q_OS_WIN
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))) return false;
#endif
    return true;
}

QString unsafeError(const QString& name) {
    return QStringLiteral("名称不能用作文件名: \"%1\"").arg(name);
}

} // namespace filenames
