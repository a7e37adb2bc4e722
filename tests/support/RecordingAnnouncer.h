#pragma once
// An announcer that speaks nothing and remembers every phrase, in order.
// Install it with Announcer::setGlobal before the pages are built.
#include "Announcer.h"

#include <QStringList>

class RecordingAnnouncer : public Announcer {
  public:
    using Announcer::Announcer;
    void say(const QString& phrase) override { phrases_ << phrase; }
    QStringList phrases() const { return phrases_; }
    void clear() { phrases_.clear(); }

  private:
    QStringList phrases_;
};
