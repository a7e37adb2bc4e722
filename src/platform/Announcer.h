#pragma once
// Spoken announcements. One announcer per process, shared by every draw
// page. say() only queues: phrases are spoken one after another off the GUI
// thread, so a slow or stuck speech service never freezes a window.
#include <QObject>
#include <QString>

class Announcer : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    virtual void say(const QString& phrase) = 0;

    // The process's announcer, created on first use (the system speech
    // service). Tests install their own with setGlobal before pages exist.
    static Announcer* global();
    static void setGlobal(Announcer* announcer); // takes no ownership
};
