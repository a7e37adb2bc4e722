#pragma once
// Shared helpers of the draw and history tests: a seeded random source,
// fixture writers and small readers of what a draw left on disk.
#include "DrawEngine.h"
#include "JsonFile.h"
#include "TempWorkDir.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <memory>

namespace fixtures {

inline RandomSource seeded(quint32 seed) {
    auto generator = std::make_shared<QRandomGenerator>(seed);
    return [generator](quint32 bound) { return generator->bounded(bound); };
}

inline void writeSettings(const QByteArray& json) {
    TempWorkDir::writeFile("app/Settings/Settings.json", json);
}

inline void writeRoster(const QString& cls, const QString& text) {
    TempWorkDir::writeText("app/resource/students/" + cls + ".ini", text);
}

// Settings documents: history on; and one without use_lists (name mode,
// history off). Without any document the draws would use number mode.
inline const QByteArray kHistoryOn = "{\"history\": {\"history_enabled\": true}}";
inline const QByteArray kNameMode = "{\"global\": {}}";

inline Json readJson(const QString& path) {
    return jsonfile::read(path).value;
}

inline QStringList texts(const DrawResult& r) {
    QStringList out;
    for (const roster::Entry& e : r.entries)
        out << e.text;
    return out;
}

// Every file below root, relative to it, sorted.
inline QStringList filesUnder(const QString& root) {
    QStringList out;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}

} // namespace fixtures
