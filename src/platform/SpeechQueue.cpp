#include "SpeechQueue.h"

#include "Logger.h"

SpeechQueue::SpeechQueue(BackendFactory factory) : factory_(std::move(factory)) {}

// Out of line so the backend is destroyed here, on the speech thread.
SpeechQueue::~SpeechQueue() = default;

void SpeechQueue::start() {
    backend_ = factory_ ? factory_() : nullptr;
    if (!backend_) {
        giveUp(QStringLiteral("no speech engine could be created"));
        return;
    }
    connect(backend_.get(), &SpeechBackend::finished, this, &SpeechQueue::onPhraseFinished);
    connect(backend_.get(), &SpeechBackend::failed, this, &SpeechQueue::giveUp);
    QString error;
    if (!backend_->start(error)) {
        giveUp(error);
        return;
    }
    state_ = State::Idle;
    sendNext();
}

void SpeechQueue::enqueue(const QString& phrase) {
    // A broken engine stays broken: phrases are dropped, the failure was
    // logged once when it happened.
    if (state_ == State::Broken || phrase.trimmed().isEmpty()) return;
    pending_.append(phrase);
    sendNext();
}

void SpeechQueue::sendNext() {
    if (state_ != State::Idle || pending_.isEmpty()) return;
    state_ = State::Speaking;
    backend_->say(pending_.takeFirst());
}

void SpeechQueue::onPhraseFinished() {
    if (state_ != State::Speaking) return;
    state_ = State::Idle;
    sendNext();
}

void SpeechQueue::giveUp(const QString& error) {
    if (state_ == State::Broken) return;
    state_ = State::Broken;
    pending_.clear();
    LOG_ERROR(QStringLiteral("语音播报出错: %1").arg(error));
}
