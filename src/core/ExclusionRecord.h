#pragma once
// Internal to the draw engine: the exclusion records in app/resource/Temp,
// JSON arrays of the entry texts drawn since the last reset.
#include "DrawEngine.h"
#include "JsonFile.h"

#include <QSet>

namespace exclusion {

// global.extraction_scope: 1 keeps the single and multi records apart, any
// other value shares them. Unreadable: 0, logged as
// "加载设置时出错: <error>, 使用默认设置".
int extractionScope();

QString fileName(DrawPage page, Policy policy, const QString& cls, int scope);
// The record file of a page's policy for a class, reading the scope when the
// page has one.
QString path(DrawPage page, Policy policy, const QString& cls);

struct Record {
    Json items = Json::array(); // as read, so that a rewrite keeps it
    QSet<QString> excluded;     // the string items with their spaces removed
};
// A missing record, one that is not JSON and one that is not an array are empty.
Record read(const QString& path);
void createEmptyIfMissing(const QString& path);
void write(const QString& path, const Json& items);
void remove(const QString& path);

} // namespace exclusion
