#include "SpeechAnnouncer.h"

#include "TextToSpeechBackend.h"

#include <QThread>
#include <QTimer>

namespace {
std::unique_ptr<SpeechBackend> makeSystemBackend() {
    return std::make_unique<TextToSpeechBackend>();
}
} // namespace

SpeechAnnouncer::SpeechAnnouncer(QObject* parent) : SpeechAnnouncer(makeSystemBackend, parent) {}

SpeechAnnouncer::SpeechAnnouncer(SpeechQueue::BackendFactory factory, QObject* parent)
    : Announcer(parent), thread_(new QThread), queue_(new SpeechQueue(std::move(factory))) {
    thread_->setObjectName(QStringLiteral("speech"));
    queue_->moveToThread(thread_);
    // started() is emitted on the speech thread before its event loop runs,
    // so the backend exists before the first queued phrase is handled.
    connect(thread_, &QThread::started, queue_, &SpeechQueue::start, Qt::DirectConnection);
    // The queue (and with it the engine) is destroyed on its own thread.
    connect(thread_, &QThread::finished, queue_, &QObject::deleteLater);
    // Starting the speech service is CPU-heavy (speechd lists every voice):
    // let the windows come up first, unless a phrase arrives sooner.
    QTimer::singleShot(kWarmUpDelayMs, this, &SpeechAnnouncer::ensureStarted);
}

void SpeechAnnouncer::ensureStarted() {
    if (!thread_->isRunning() && !thread_->isFinished()) thread_->start(QThread::LowPriority);
}

SpeechAnnouncer::~SpeechAnnouncer() {
    if (!thread_->isRunning() && !thread_->isFinished()) { // never needed
        delete queue_;
        delete thread_;
        return;
    }
    thread_->quit();
    if (thread_->wait(kShutdownWaitMs)) {
        delete thread_;
        return;
    }
    // The speech service is stuck inside a call that never returns (without
    // audio output libspeechd can block forever). Destroying a running
    // QThread aborts the process and it cannot be interrupted safely, so the
    // thread and its queue are left behind: the process is about to end and
    // takes them along. Should the call ever return, the thread ends its
    // loop and frees itself.
    connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
}

void SpeechAnnouncer::say(const QString& phrase) {
    ensureStarted();
    QMetaObject::invokeMethod(queue_, "enqueue", Qt::QueuedConnection, Q_ARG(QString, phrase));
}
