#include "SpeechEngineName.h"

// speech-dispatcher, which drives espeak-ng and its Mandarin voice.
QString speechEngineName() {
    return QStringLiteral("speechd");
}
