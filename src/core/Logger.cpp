/*
 * Log records are formatted and queued on the calling thread; one writer thread, started by start
 * and joined by stop, takes the whole queue in a single swap and appends it to the current file
 * outside the mutex. After each record the file size is checked, and at rotateBytes the file is
 * renamed with a time stamp, packed into a .tar.gz and replaced by a fresh file; Nomirel_* files
 * older than retentionDays are removed at start and after every rotation. All state lives in one
 * function-local static, and options and file are changed by start only after stop has joined the
 * writer. Failures go to stderr and are never thrown.
 */
#include "Logger.h"

#include "LogArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

namespace logging {

namespace {

struct State {
    std::mutex mutex;
    std::condition_variable wake;    // records queued, or stop requested
    std::condition_variable drained; // the queue became empty
    std::deque<QByteArray> queue;
    bool stopping = false;
    // Needed because the queue is already empty once the batch is swapped out; without it flush
    // could return before the batch reached the disk.
    bool busy = false; // the writer holds records it took from the queue
    std::thread writer;
    Options options;
    QFile file;
    // currentFile runs on other threads while the writer renames and reopens, so fileName has its
    // own lock apart from the queue mutex.
    std::mutex nameMutex; // guards fileName, which the writer changes on rotation
    QString fileName;
    Observer observer;
};

State& state() {
    static State s;
    return s;
}

// The clock option lets tests fix the time used for stamps, file names and expiry.
QDateTime now(const Options& o) {
    return o.clock ? o.clock() : QDateTime::currentDateTime();
}

void reportToStderr(const QString& what) {
    std::fprintf(stderr, "Nomirel log: %s\n", what.toLocal8Bit().constData());
}

// Compares modification times against now minus retentionDays; the file currently open is skipped
// even when it is older than the limit.
void removeExpired(State& s) {
    const QDateTime limit = now(s.options).addDays(-s.options.retentionDays);
    const QDir dir(s.options.folder);
    for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("Nomirel_*")}, QDir::Files)) {
        if (info.lastModified() < limit &&
            info.absoluteFilePath() != QFileInfo(s.file).absoluteFilePath())
            if (!QFile::remove(info.absoluteFilePath()))
                reportToStderr(QStringLiteral("cannot remove %1").arg(info.filePath()));
    }
}

// The date in the name is taken when the file is opened, which happens at start, after a rotation,
// or when a write finds the file closed; Append continues an existing file of that name.
void openFile(State& s) {
    QDir().mkpath(s.options.folder);
    const QString name =
        QStringLiteral("Nomirel_%1.log").arg(now(s.options).toString(QStringLiteral("yyyy-MM-dd")));
    {
        std::lock_guard<std::mutex> lock(s.nameMutex);
        s.fileName = s.options.folder + '/' + name;
    }
    s.file.setFileName(s.options.folder + '/' + name);
    if (!s.file.open(QIODevice::Append))
        reportToStderr(QStringLiteral("cannot open %1: %2").arg(s.fileName, s.file.errorString()));
}

// Called on the writer thread once the file reached its size limit.
void rotate(State& s) {
    s.file.close();
    const QString stamp = now(s.options).toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss_zzz"));
    const QString current = s.file.fileName();
    QString finished;
    // The first pass always runs because finished starts empty; when "<name>.<stamp>.log" or its
    // .tar.gz already exists, "_1", "_2" and so on are added to the stamp until both names are
    // free.
    for (int n = 0; finished.isEmpty() || QFile::exists(finished) ||
                    QFile::exists(finished + QStringLiteral(".tar.gz"));
         ++n) {
        const QString suffix = n == 0 ? stamp : QStringLiteral("%1_%2").arg(stamp).arg(n);
        finished = current;
        finished.replace(QStringLiteral(".log"), QStringLiteral(".%1.log").arg(suffix));
    }
    QString error;
    // The renamed plain file is removed only after packing succeeded, so a failed pack leaves it
    // on disk.
    if (!QFile::rename(current, finished))
        reportToStderr(QStringLiteral("cannot rename %1").arg(current));
    else if (!packIntoTarGz(finished, &error))
        reportToStderr(QStringLiteral("cannot pack %1: %2").arg(finished, error));
    else
        QFile::remove(finished);
    // The same day's name is reopened; since the old file was renamed, this starts an empty file.
    openFile(s);
    removeExpired(s);
}

// A failed open or write drops that record after reporting it; the next record tries to open the
// file again.
void writeRecord(State& s, const QByteArray& line) {
    if (!s.file.isOpen()) openFile(s);
    if (!s.file.isOpen() || s.file.write(line) != line.size() || !s.file.flush()) {
        reportToStderr(QStringLiteral("write failed: %1").arg(s.file.errorString()));
        return;
    }
    // The size is checked after the write, so a file can pass rotateBytes by the record that
    // triggered rotation.
    if (s.file.size() >= s.options.rotateBytes) rotate(s);
}

void writerLoop() {
    State& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    for (;;) {
        s.wake.wait(lock, [&] { return s.stopping || !s.queue.empty(); });
        // The loop ends only when stop was requested and the queue is empty, so stop drains every
        // queued record first.
        if (s.queue.empty() && s.stopping) break;
        std::deque<QByteArray> batch;
        batch.swap(s.queue);
        s.busy = true;
        lock.unlock();
        for (const QByteArray& line : batch)
            writeRecord(s, line);
        lock.lock();
        s.busy = false;
        // drained is notified only when no new records arrived during the batch; otherwise flush
        // keeps waiting for the next pass.
        if (s.queue.empty()) s.drained.notify_all();
    }
    s.file.close();
    s.drained.notify_all();
}

// Turns __FILE__ into the module field, for example "src/core/Logger.cpp" into "Logger".
QString moduleName(const char* file) {
    return QFileInfo(QString::fromUtf8(file)).completeBaseName();
}

} // namespace

QString levelName(Level level) {
    switch (level) {
    case Level::Info:
        return QStringLiteral("INFO");
    case Level::Success:
        return QStringLiteral("SUCCESS");
    case Level::Warning:
        return QStringLiteral("WARNING");
    case Level::Error:
        return QStringLiteral("ERROR");
    case Level::Exception:
        // Exception records share the ERROR label, so on disk they cannot be told apart from
        // errors.
        return QStringLiteral("ERROR");
    }
    return QString();
}

QString formatLine(const QDateTime& time, Level level, const QString& name, const char* function,
                   int line, const QString& message) {
    // Produces lines like "<time with milliseconds> | WARNING | module:function:line - text".
    return QStringLiteral("%1 | %2 | %3:%4:%5 - %6")
        .arg(time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss:zzz")), levelName(level), name,
             QString::fromUtf8(function), QString::number(line), message);
}

// Any running writer is stopped and joined first, so options and file are never changed while a
// writer uses them.
void start(const Options& options) {
    State& s = state();
    stop();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.options = options;
    s.stopping = false;
    openFile(s);
    removeExpired(s);
    s.writer = std::thread(writerLoop);
}

void stop() {
    State& s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Calling stop with no writer running returns at once.
        if (!s.writer.joinable()) return;
        s.stopping = true;
    }
    s.wake.notify_all();
    s.writer.join();
}

void flush() {
    State& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    // Returns immediately when no writer runs; otherwise waits until the queue is empty and no
    // batch is in flight.
    s.drained.wait(lock, [&] { return !s.writer.joinable() || (s.queue.empty() && !s.busy); });
}

bool running() {
    return state().writer.joinable();
}

QString currentFile() {
    std::lock_guard<std::mutex> lock(state().nameMutex);
    return state().fileName;
}

void setObserver(Observer observer) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().observer = std::move(observer);
}

// The observer is copied under the lock and called after it is released, so an observer that logs
// again does not deadlock on the non-recursive mutex.
void write(Level level, const char* file, const char* function, int line, const QString& message) {
    State& s = state();
    Observer observer;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        observer = s.observer;
        // Records written while the logger is stopped or stopping are not queued, but the observer
        // still sees them.
        if (s.writer.joinable() && !s.stopping) {
            QString text =
                formatLine(now(s.options), level, moduleName(file), function, line, message);
            s.queue.push_back(text.append('\n').toUtf8());
            s.wake.notify_one();
        }
    }
    if (observer) observer(level, message);
}

} // namespace logging
