#pragma once
#include <QString>

namespace logging {
// Packs one finished log file into "<file>.tar.gz" (a one-entry archive).
bool packIntoTarGz(const QString& file, QString* error);
} // namespace logging
