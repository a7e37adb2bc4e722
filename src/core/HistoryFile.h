#pragma once
// Per-class history: app/resource/history/<class>.json (people_<class>.json
// in number mode). Each append is a full read-modify-write. A damaged file
// (not JSON, not an object, a section or student of the wrong shape) is
// first copied next to it as "<name>.json.corrupt-<yyyyMMdd-HHmmss>", then
// repaired or replaced; a file that cannot be read at all is left alone.
#include "JsonFile.h"

#include <QDateTime>
#include <QString>

namespace historyfile {

struct Enabled {
    bool on = false;
    QString error; // set when the setting could not be read
};
// Reads history.history_enabled; on failure logs
// "加载历史记录设置时出错: <error>, 使用默认设置" and reports off.
Enabled enabled();

enum class Outcome { Recorded, Disabled, Failed };

// The draw record's time text, "yyyy-MM-dd HH:mm:ss".
QString timeText(const QDateTime& when);

// The history append for one drawn entry. section: single, multi or group;
// policy: random, until_reboot or until_all. Reads the switch first.
Outcome append(const QString& cls, const QString& section, const QString& entryText,
               const QString& policy);
// The same with the switch already read (the group page reads it before its
// group-name check) and the time of the draw given.
Outcome append(const QString& cls, const QString& section, const QString& entryText,
               const QString& policy, const Enabled& enabled, const QDateTime& when);

// For the history view. A missing file, one that is not JSON and one whose
// top level is not an object all give an empty object; ok is false only when
// the file exists but cannot be read, or the class name is not a file name.
struct Document {
    bool ok = true;
    QString error;
    Json value = Json::object();
};
Document load(const QString& cls, bool numberMode);

// Deleting a class's history (the history settings page). A class name that
// is not a safe file name has no history file: NotFound.
enum class RemoveResult { Removed, NotFound, Failed };
RemoveResult remove(const QString& cls, bool numberMode, QString* error = nullptr);

} // namespace historyfile
