#pragma once
// Internal to the history tables: the steps both tables share.
#include "HistoryTables.h"
#include "JsonFile.h"

namespace historytables {
namespace parts {

extern const char* const kSections[3]; // single, multi, group

// Logs the failure line and empties the table.
Table failed(Table table, const QString& error);

// The mode rule for the view: a missing Settings document gives number mode
// and logs "加载设置时出错: <error><logSuffix>"; an unparseable one is an
// error (returned in *error).
bool chooseNumberMode(const QString& logSuffix, bool* numberMode, QString* error);

// The student object of `key` in `section`, or null when absent. A section or
// student of the wrong shape sets *error.
const Json* findStudent(const Json& doc, const char* section, const std::string& key,
                        QString* error);

} // namespace parts
} // namespace historytables
