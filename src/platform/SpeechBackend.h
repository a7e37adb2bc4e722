#pragma once
// One speech engine as the phrase queue sees it. The queue creates the
// backend on its own thread and gives it one phrase at a time; the backend
// says when that phrase is done, so the next never cuts it off.
#include <QObject>
#include <QString>

class SpeechBackend : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // Prepares the engine. Returns false with a readable reason when it
    // cannot be used; nothing is said through it then.
    virtual bool start(QString& error) = 0;

    // Begins one phrase. Called only after the previous one finished.
    virtual void say(const QString& phrase) = 0;

  signals:
    void finished();                   // the phrase given to say() is done
    void failed(const QString& error); // the engine broke down for good
};
