#include "Announcer.h"

#include "SpeechAnnouncer.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
// Set and read on the GUI thread only. A QPointer so that an announcer
// destroyed by its owner is never handed out again.
QPointer<Announcer>& installed() {
    static QPointer<Announcer> announcer;
    return announcer;
}
} // namespace

Announcer* Announcer::global() {
    if (!installed()) {
        // Owned by the application object, so it is shut down when the
        // program ends (without an application it lives until exit).
        installed() = new SpeechAnnouncer(QCoreApplication::instance());
    }
    return installed();
}

void Announcer::setGlobal(Announcer* announcer) {
    installed() = announcer;
}
