/*
 * Installs a logging observer on construction that appends every message to a list guarded by a
 * mutex, and clears the observer with nullptr on destruction. The readers take a copy of the list
 * under the lock and then search that copy, so a message logged during a search is not seen by it.
 */
#pragma once
// Collects log messages for the lifetime of the object.
#include "Logger.h"

#include <QStringList>
#include <mutex>

class LogCapture {
  public:
    LogCapture() {
        logging::setObserver([this](logging::Level, const QString& message) {
            std::lock_guard<std::mutex> lock(mutex_);
            messages_ << message;
        });
    }
    ~LogCapture() { logging::setObserver(nullptr); }
    QStringList messages() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return messages_;
    }
    bool contains(const QString& message) const { return messages().contains(message); }
    bool anyStartsWith(const QString& prefix) const {
        for (const QString& m : messages())
            if (m.startsWith(prefix)) return true;
        return false;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        messages_.clear();
    }

  private:
    // Mutable so that the const readers can still lock it.
    mutable std::mutex mutex_;
    QStringList messages_;
};
