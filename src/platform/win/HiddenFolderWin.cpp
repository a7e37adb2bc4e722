/*
 * Hides a file or folder on Windows by setting its attributes to the hidden flag alone.
 */
#include "HiddenFolder.h"

#include <QDir>
#include <windows.h>

void platform::markHidden(const QString& path) {
    const QString native = QDir::toNativeSeparators(QDir(path).absolutePath());
    SetFileAttributesW(reinterpret_cast<LPCWSTR>(native.utf16()), FILE_ATTRIBUTE_HIDDEN);
}
