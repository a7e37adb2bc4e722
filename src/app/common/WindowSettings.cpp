/*
 * Sizes and places a window from integer indexes stored under the settings' "foundation" section.
 * Each call reads the settings document anew. When the document cannot be read, the call logs the
 * error and uses index 0.
 */
#include "WindowSettings.h"

#include "Logger.h"
#include "SettingsDocument.h"
#include "WindowGeometry.h"

#include <QGuiApplication>
#include <QScreen>

namespace windowsettings {

namespace {
// The key's index; absent keys count as 0; nothing when the document
// itself cannot be read (then *error says why).
std::optional<int> readIndex(const char* key, QString* error) {
    const jsonfile::ReadResult doc = settings::readDocument();
    if (!doc.ok()) {
        *error = doc.error;
        return std::nullopt;
    }
    return settings::lookup(doc, QStringLiteral("foundation"), key).toInt(0);
}
} // namespace

void applySize(QWidget* window, const char* sizeKey) {
    QString error;
    const std::optional<int> index = readIndex(sizeKey, &error);
    if (!index) LOG_ERROR(QStringLiteral("加载设置时出错: %1, 使用默认大小:800x600").arg(error));
    // Index 0 serves both an absent key and an unreadable document, so both give the same size.
    window->resize(windowgeometry::sizeForIndex(index.value_or(0)));
}

void applyPlacement(QWidget* window, const char* modeKey, const QString& centredFallbackText) {
    QString error;
    const std::optional<int> index = readIndex(modeKey, &error);
    if (!index) LOG_ERROR(QStringLiteral("加载设置时出错: %1, %2").arg(error, centredFallbackText));
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen there is nothing to place against, so the window keeps its position.
    if (!screen) return;
    const auto position = windowgeometry::placement(
        index.value_or(0), screen->availableGeometry().size(), window->size());
    // An empty placement leaves the window where it already is.
    if (position) window->move(*position);
}

} // namespace windowsettings
