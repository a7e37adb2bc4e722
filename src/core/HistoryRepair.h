#pragma once
// Internal to the history append: keeping a copy of a damaged history file
// and adding one draw to a document whatever shape it was found in.
#include "JsonFile.h"

#include <QDateTime>
#include <QString>

namespace historyfile {
namespace repair {

// Copies the file to "<path>.corrupt-<yyyyMMdd-HHmmss>" (a counter is added
// when that name is taken) and logs where it went. False when no copy could
// be made; the caller then leaves the file untouched.
bool keepDamagedCopy(const QString& path, const QDateTime& when);

// Adds one draw record under section/entry, creating what is missing and
// repairing a section or student object of the wrong shape. Returns false
// when something had to be repaired.
bool addDraw(Json& doc, const QString& section, const QString& entryText, const Json& record);

} // namespace repair
} // namespace historyfile
