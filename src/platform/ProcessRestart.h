#pragma once
#include <QStringList>

namespace platform {
// Replaces the running process by a new start of the same executable with
// the given arguments (the program path first). Returns only on failure.
void replaceProcess(const QString& program, const QStringList& arguments);
} // namespace platform
