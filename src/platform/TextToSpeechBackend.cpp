#include "TextToSpeechBackend.h"

#include "SpeechEngineName.h"

#include <QTimer>
#include <QVoice>

namespace {
// espeak-ng's Mandarin voices report the language "cmn", which Qt files
// under the C locale; they can only be found by name.
const QString kMandarinVoice = QStringLiteral("Chinese (Mandarin, latin as Pinyin)");
const QString kAnyMandarinVoice = QStringLiteral("Chinese (Mandarin");

// A phrase the service rejected never leaves the Ready state; after this
// long without any sign of speaking the queue moves on.
constexpr int kStartTimeoutMs = 5000;

// The plain Pinyin voice first, else any of its variants ("...+female1").
int mandarinVoiceIndex(const QVector<QVoice>& voices) {
    for (int i = 0; i < voices.size(); ++i)
        if (voices.at(i).name() == kMandarinVoice) return i;
    for (int i = 0; i < voices.size(); ++i)
        if (voices.at(i).name().startsWith(kAnyMandarinVoice)) return i;
    return -1;
}
} // namespace

bool TextToSpeechBackend::start(QString& error) {
    const QString name = speechEngineName();
    if (!QTextToSpeech::availableEngines().contains(name)) {
        error = QStringLiteral("text-to-speech engine \"%1\" is not installed").arg(name);
        return false;
    }
    engine_ = new QTextToSpeech(name, this);
    if (engine_->state() == QTextToSpeech::BackendError) {
        error = QStringLiteral("text-to-speech engine \"%1\" could not be started").arg(name);
        return false;
    }
    chooseChineseVoice();
    startWatch_ = new QTimer(this);
    startWatch_->setSingleShot(true);
    startWatch_->setInterval(kStartTimeoutMs);
    connect(startWatch_, &QTimer::timeout, this, &TextToSpeechBackend::onPhraseNeverStarted);
    connect(engine_, &QTextToSpeech::stateChanged, this, &TextToSpeechBackend::onStateChanged);
    return true;
}

void TextToSpeechBackend::chooseChineseVoice() {
    for (const QLocale& locale : engine_->availableLocales()) {
        if (locale.language() == QLocale::Chinese) {
            engine_->setLocale(locale);
            return;
        }
    }
    const QLocale original = engine_->locale();
    engine_->setLocale(QLocale::c());
    const QVector<QVoice> voices = engine_->availableVoices();
    const int index = mandarinVoiceIndex(voices);
    if (index >= 0)
        engine_->setVoice(voices.at(index));
    else
        engine_->setLocale(original); // no Mandarin voice: keep the system default
}

void TextToSpeechBackend::say(const QString& phrase) {
    waiting_ = true;
    startWatch_->start();
    engine_->say(phrase);
}

void TextToSpeechBackend::onStateChanged(QTextToSpeech::State state) {
    if (state == QTextToSpeech::BackendError) {
        waiting_ = false;
        startWatch_->stop();
        emit failed(QStringLiteral("text-to-speech engine \"%1\" reported a backend error")
                        .arg(speechEngineName()));
        return;
    }
    if (state == QTextToSpeech::Speaking) startWatch_->stop();
    if (state == QTextToSpeech::Ready && waiting_) {
        waiting_ = false;
        startWatch_->stop();
        emit finished();
    }
}

void TextToSpeechBackend::onPhraseNeverStarted() {
    if (!waiting_ || engine_->state() != QTextToSpeech::Ready) return;
    waiting_ = false;
    emit finished();
}
