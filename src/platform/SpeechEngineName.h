#pragma once
// Which Qt text-to-speech engine this system's speech service is reached
// through. The default engine varies between runs on Linux (flite speaks
// English only), so the engine is always asked for by name.
#include <QString>

QString speechEngineName();
