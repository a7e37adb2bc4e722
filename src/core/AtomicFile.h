#pragma once
// Whole-file replacement through a temporary file renamed over the old one,
// so a crash mid-write leaves either the old or the new content.
#include <QByteArray>
#include <QString>

namespace atomicfile {

// Creates the parent folder when missing. On failure the file is unchanged.
bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace atomicfile
