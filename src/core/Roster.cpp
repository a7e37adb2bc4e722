/*
 * Reads roster text files from disk and turns their lines into the lists the pages use. read
 * checks existence, a size cap, opening and strict UTF-8 decoding, in that order. It returns a
 * Lines record whose exists and ok flags tell a missing file from an unreadable one. The named
 * readers first reject unsafe class or group names and report them as missing. The other functions
 * apply three rules to the same lines: listing keeps trimmed non-empty lines, eligible also drops
 * bracket-marked lines and keeps physical line numbers, and tableRows numbers the listed lines and
 * strips the marker.
 */
#include "Roster.h"

#include "FileNames.h"
#include "Paths.h"

#include <QFile>
#include <QTextCodec>

namespace roster {

const QString kNoClass = QStringLiteral("你暂未添加班级");
const QString kClassLoadFailed = QStringLiteral("加载班级列表失败");
const QString kNoGroup = QStringLiteral("你暂未添加小组");
const QString kGroupLoadFailed = QStringLiteral("加载小组列表失败");
const QString kDrawGroupNames = QStringLiteral("抽取小组组号");

namespace {

// Roster files are hand-sized lists; anything this big is not one.
constexpr qint64 kMaxRosterBytes = 16 * 1024 * 1024;

const QChar kOpenMarker(0x3010);  // 【
const QChar kCloseMarker(0x3011); // 】

Lines failure(bool exists, const QString& error) {
    Lines result;
    result.exists = exists;
    result.error = error;
    return result;
}

// Strict decoding: the default converter would drop a leading byte-order
// mark and hide invalid bytes behind replacement characters.
bool decodeUtf8(const QByteArray& bytes, QString* text) {
    // MIB 106 is UTF-8. invalidChars counts malformed sequences, and remainingChars counts a
    // multi-byte sequence cut off at the end of the file; either one rejects the file.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    *text = QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

QStringList splitLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    // Example: "a\nb\n" splits to a, b and "", giving a and b; "a\n\n" keeps one blank line; an
    // empty file gives no lines at all.
    if (lines.last().isEmpty()) lines.removeLast(); // the end of the last line, not a line
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return lines;
}

Lines readNamed(const QStringList& names, const QString& path) {
    for (const QString& name : names)
        if (!filenames::isSafe(name)) return failure(false, filenames::unsafeError(name));
    return read(path);
}

} // namespace

Lines read(const QString& path) {
    QFile file(path);
    if (!file.exists()) return failure(false, QStringLiteral("文件不存在: %1").arg(path));
    // The size is checked before opening, so an oversized file is never loaded; every failure
    // after the existence check reports exists true.
    if (file.size() > kMaxRosterBytes)
        return failure(true, QStringLiteral("文件过大: %1").arg(path));
    if (!file.open(QIODevice::ReadOnly)) return failure(true, file.errorString());
    QString text;
    if (!decodeUtf8(file.readAll(), &text))
        return failure(true, QStringLiteral("文件不是有效的UTF-8编码: %1").arg(path));
    Lines result;
    result.exists = true;
    result.ok = true;
    result.lines = splitLines(text);
    return result;
}

Lines readClassList() {
    return read(paths::classList());
}

Lines readRoster(const QString& cls, bool numberMode) {
    return readNamed({cls}, paths::roster(cls, numberMode));
}

Lines readGroupList(const QString& cls) {
    return readNamed({cls}, paths::groupList(cls));
}

Lines readMemberList(const QString& cls, const QString& group) {
    return readNamed({cls, group}, paths::memberList(cls, group));
}

QString trim(const QString& line) {
    return line.trimmed();
}

QString entryText(const QString& line) {
    // Example: "  张 三 " becomes "张三".
    return trim(line).remove(QLatin1Char(' '));
}

QString displayName(const QString& trimmedLine) {
    // Only a line with both markers is stripped: "【李四】" gives "李四", "【李四" stays as it is, and "【】"
    // gives an empty name.
    if (trimmedLine.size() >= 2 && trimmedLine.startsWith(kOpenMarker) &&
        trimmedLine.endsWith(kCloseMarker))
        return trimmedLine.mid(1, trimmedLine.size() - 2);
    return trimmedLine;
}

QStringList listing(const QStringList& lines) {
    QStringList out;
    for (const QString& line : lines) {
        const QString trimmed = trim(line);
        if (!trimmed.isEmpty()) out << trimmed;
    }
    return out;
}

QVector<Entry> eligible(const QStringList& lines, bool strictBrackets) {
    QVector<Entry> out;
    for (int i = 0; i < lines.size(); ++i) {
        const QString trimmed = trim(lines[i]);
        if (trimmed.isEmpty()) continue;
        // Default rule: a line is excluded when it starts with 【 or ends with 】. Strict rule: it
        // is excluded when either bracket appears anywhere. So "王【五" is drawn by default but
        // excluded under the strict rule.
        const bool marked = strictBrackets
                                ? trimmed.contains(kOpenMarker) || trimmed.contains(kCloseMarker)
                                : trimmed.startsWith(kOpenMarker) || trimmed.endsWith(kCloseMarker);
        // i + 1 counts blank lines as well, so the numbers are physical line numbers and can have
        // gaps.
        if (!marked) out.push_back({i + 1, entryText(trimmed)});
    }
    return out;
}

QVector<TableRow> tableRows(const QStringList& lines) {
    QVector<TableRow> out;
    for (const QString& trimmed : listing(lines))
        out.push_back({out.size() + 1, trimmed, displayName(trimmed)});
    return out;
}

} // namespace roster
