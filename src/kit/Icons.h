#pragma once
// Interface icons (Fluent System Icons), drawn in the theme's text colour.
// Names: robot, people, tiles, history, power, settings, sync, close,
// education, application, shield, quick_note, info, success, warning,
// error, add, subtract, chevron_down.
#include <QIcon>
#include <QString>

namespace kit {
QIcon icon(const QString& name);
QIcon icon(const QString& name, const QColor& colour);
} // namespace kit
