#pragma once
#include <QString>

// Chooses the display scaling before the application object exists: "Auto"
// lets Qt follow the screen (pass-through rounding, high-DPI scaling on);
// a fixed value turns Qt's own scaling off and sets QT_SCALE_FACTOR to it.
void chooseDisplayScaling(const QString& scale);
