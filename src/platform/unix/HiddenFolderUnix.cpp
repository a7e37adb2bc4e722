#include "HiddenFolder.h"

// Unix-like systems hide files by name only; the lock folder's name is fixed,
// so there is nothing to mark.
void platform::markHidden(const QString&) {}
