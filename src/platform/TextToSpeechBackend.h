#pragma once
// The system's speech service through Qt TextToSpeech. Created and used on
// the speech thread only: building the engine may take seconds (Linux
// spawns speech-dispatcher) and a stuck service can block say() for good.
#include "SpeechBackend.h"

#include <QTextToSpeech>

class QTimer;

class TextToSpeechBackend : public SpeechBackend {
    Q_OBJECT
  public:
    using SpeechBackend::SpeechBackend;

    bool start(QString& error) override;
    void say(const QString& phrase) override;

  private:
    void chooseChineseVoice();
    void onStateChanged(QTextToSpeech::State state);
    void onPhraseNeverStarted();

    QTextToSpeech* engine_ = nullptr;
    QTimer* startWatch_ = nullptr;
    bool waiting_ = false;
};
