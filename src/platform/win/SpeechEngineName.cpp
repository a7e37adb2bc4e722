#include "SpeechEngineName.h"

// The Windows speech API with the voices installed for the system.
QString speechEngineName() {
    return QStringLiteral("sapi");
}
