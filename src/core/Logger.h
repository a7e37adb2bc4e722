#pragma once
// The program's log: one file a day in logs/, written by a background thread
// behind a queue so that logging never waits on the disk and never throws.
// Files rotate at about 1 MB (the finished file is packed into a .tar.gz)
// and files older than 30 days are removed.
#include <QDateTime>
#include <QString>
#include <functional>

namespace logging {

enum class Level { Info, Success, Warning, Error, Exception };

struct Options {
    QString folder = QStringLiteral("logs");
    qint64 rotateBytes = 1000 * 1000;
    int retentionDays = 30;
    std::function<QDateTime()> clock; // defaults to the local time
};

void start(const Options& options = Options());
void stop();  // drains the queue and closes the file
void flush(); // waits until every queued record is on disk
bool running();
QString currentFile();

// What one record looks like on its line (without the line end).
QString formatLine(const QDateTime& time, Level level, const QString& name, const char* function,
                   int line, const QString& message);
QString levelName(Level level);

void write(Level level, const char* file, const char* function, int line, const QString& message);

// Sees every record on the caller's thread (tests, diagnostics).
using Observer = std::function<void(Level, const QString& message)>;
void setObserver(Observer observer);

} // namespace logging

#define NLOG(level, message)                                                                       \
    ::logging::write(::logging::Level::level, __FILE__, __func__, __LINE__, (message))
#define LOG_INFO(message) NLOG(Info, message)
#define LOG_SUCCESS(message) NLOG(Success, message)
#define LOG_WARNING(message) NLOG(Warning, message)
#define LOG_ERROR(message) NLOG(Error, message)
#define LOG_EXCEPTION(message) NLOG(Exception, message)
