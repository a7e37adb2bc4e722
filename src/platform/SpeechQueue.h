#pragma once
// The phrases waiting to be spoken. Lives on the speech thread: it creates
// the backend there (the speech service may take seconds to come up) and
// hands it the next phrase only once the previous one is done.
#include "SpeechBackend.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class SpeechQueue : public QObject {
    Q_OBJECT
  public:
    using BackendFactory = std::function<std::unique_ptr<SpeechBackend>()>;

    explicit SpeechQueue(BackendFactory factory);
    ~SpeechQueue() override;

  public slots:
    void start(); // creates and starts the backend
    void enqueue(const QString& phrase);

  private:
    void sendNext();
    void onPhraseFinished();
    void giveUp(const QString& error);

    enum class State { Starting, Idle, Speaking, Broken };

    BackendFactory factory_;
    std::unique_ptr<SpeechBackend> backend_;
    QStringList pending_;
    State state_ = State::Starting;
};
