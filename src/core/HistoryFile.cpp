/*
 * Appends draws to a class's history file, and loads or deletes that file for other views. An
 * append reads the history switch, picks the file by the mode setting and loads the document. It
 * then lets repair::addDraw add the record, keeps a copy of a damaged file, and writes the whole
 * document back. A file that exists but cannot be read is never rewritten. load and remove reach
 * the same file with an explicit mode instead of the setting.
 */
#include "HistoryFile.h"

#include "FileNames.h"
#include "HistoryRepair.h"
#include "Logger.h"
#include "Paths.h"
#include "SettingsDocument.h"

#include <QFile>

namespace historyfile {

namespace {

// The history file of the class in the current mode; empty when the class
// name cannot be part of a file name.
QString chooseFile(const QString& cls) {
    // An unsafe name has no file; the caller treats the empty path as a failed append.
    if (!filenames::isSafe(cls)) {
        LOG_ERROR(QStringLiteral("写入历史记录失败: ") + filenames::unsafeError(cls));
        return QString();
    }
    const settings::Mode mode = settings::mode();
    if (mode.readFailed)
        LOG_ERROR(QStringLiteral("加载设置时出错: %1, 使用默认显示仅学号记录历史").arg(mode.error));
    return paths::historyFile(cls, mode.numberMode);
}

struct Loaded {
    bool ok = false;
    bool replaced = false; // the old content was not a JSON object
    Json doc;
};

Loaded loadForAppend(const QString& path) {
    Loaded loaded;
    jsonfile::ReadResult read = jsonfile::read(path);
    if (read.status == jsonfile::Status::Unreadable) {
        // Replacing a file we could not even read could destroy a good history.
        LOG_ERROR(QStringLiteral("读取历史记录文件失败: %1").arg(read.error));
        return loaded;
    }
    loaded.ok = true;
    // A file that is not JSON, or whose top level is not an object, starts afresh as an empty
    // object. A missing file also starts empty but is not marked replaced, so no copy is kept.
    loaded.replaced =
        read.status == jsonfile::Status::Unparseable || (read.ok() && !read.value.is_object());
    // Moved, not copied: a long history is the bulk of every draw's work.
    loaded.doc = loaded.replaced || !read.ok() ? Json::object() : std::move(read.value);
    return loaded;
}

Json drawRecord(const QString& policy, const QDateTime& when) {
    Json method = Json::object();
    method[policy.toStdString()] = timeText(when).toStdString();
    // Example: policy until_all gives {"draw_method": {"until_all": "<time text>"}}.
    return Json{{"draw_method", method}};
}

} // namespace

Enabled enabled() {
    Enabled result;
    const settings::Value v =
        settings::read(QStringLiteral("history"), QStringLiteral("history_enabled"));
    // Only a JSON boolean counts; a missing value or any other type leaves history off.
    if (v.ok && v.value.is_boolean()) {
        result.on = v.value.get<bool>();
        return result;
    }
    result.error = v.ok ? QStringLiteral("history_enabled 不是布尔值") : v.error;
    LOG_ERROR(QStringLiteral("加载历史记录设置时出错: %1, 使用默认设置").arg(result.error));
    return result;
}

QString timeText(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

Outcome append(const QString& cls, const QString& section, const QString& entryText,
               const QString& policy) {
    const Enabled on = enabled();
    return append(cls, section, entryText, policy, on, QDateTime::currentDateTime());
}

Outcome append(const QString& cls, const QString& section, const QString& entryText,
               const QString& policy, const Enabled& enabled, const QDateTime& when) {
    // With history off, nothing is read or written.
    if (!enabled.on) {
        LOG_INFO(QStringLiteral("历史记录功能已被禁用。"));
        return Outcome::Disabled;
    }
    const QString path = chooseFile(cls);
    if (path.isEmpty()) return Outcome::Failed;
    Loaded loaded = loadForAppend(path);
    if (!loaded.ok) return Outcome::Failed;
    const bool intact = repair::addDraw(loaded.doc, section, entryText, drawRecord(policy, when));
    // A damaged file is copied aside before it is rewritten; if the copy fails, the append stops
    // and the file keeps its old content.
    if ((loaded.replaced || !intact) && !repair::keepDamagedCopy(path, when))
        return Outcome::Failed;
    if (loaded.replaced)
        LOG_WARNING(QStringLiteral("历史记录文件 %1 格式错误，已重置为空。").arg(path));
    else if (!intact)
        LOG_WARNING(
            QStringLiteral("历史记录文件 %1 中 %2 的记录格式错误，已修复").arg(path, entryText));
    QString error;
    if (!jsonfile::write(path, loaded.doc, jsonfile::Style::TextPlatform, &error)) {
        LOG_ERROR(QStringLiteral("写入历史记录文件失败: %1").arg(error));
        return Outcome::Failed;
    }
    return Outcome::Recorded;
}

Document load(const QString& cls, bool numberMode) {
    Document document;
    if (!filenames::isSafe(cls)) {
        document.ok = false;
        document.error = filenames::unsafeError(cls);
        return document;
    }
    jsonfile::ReadResult read = jsonfile::read(paths::historyFile(cls, numberMode));
    // An unreadable file reports its error but still yields the empty object; unparseable or
    // non-object content is not treated as an error here.
    if (read.status == jsonfile::Status::Unreadable) {
        document.ok = false;
        document.error = read.error;
    }
    if (read.ok() && read.value.is_object()) document.value = std::move(read.value);
    return document;
}

RemoveResult remove(const QString& cls, bool numberMode, QString* error) {
    if (!filenames::isSafe(cls)) return RemoveResult::NotFound;
    QFile file(paths::historyFile(cls, numberMode));
    if (!file.exists()) return RemoveResult::NotFound;
    if (file.remove()) return RemoveResult::Removed;
    if (error) *error = file.errorString();
    return RemoveResult::Failed;
}

} // namespace historyfile
