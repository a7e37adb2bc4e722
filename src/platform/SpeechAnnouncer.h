#pragma once
// Announcements through the system speech service, on a thread of their
// own. say() only posts the phrase to that thread and returns at once; the
// engine is created there too, so its slow start never delays a window.
#include "Announcer.h"
#include "SpeechQueue.h"

class QThread;

class SpeechAnnouncer : public Announcer {
    Q_OBJECT
  public:
    // The real engine (Qt TextToSpeech on this system's speech service).
    explicit SpeechAnnouncer(QObject* parent = nullptr);
    // Any backend; the factory runs on the speech thread.
    explicit SpeechAnnouncer(SpeechQueue::BackendFactory factory, QObject* parent = nullptr);
    ~SpeechAnnouncer() override;

    void say(const QString& phrase) override;

    // How long destruction waits for the speech thread to end.
    static constexpr int kShutdownWaitMs = 1000;
    static constexpr int kWarmUpDelayMs = 1500;

  private:
    void ensureStarted();
    QThread* thread_;
    SpeechQueue* queue_;
};
