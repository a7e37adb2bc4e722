#pragma once
// Turns a colour set into the application palette and the application style
// sheet that give every kit widget its Fluent look.
#include <QPalette>
#include <QString>

struct ThemeColours;

namespace themestyle {
QPalette palette(const ThemeColours& colours);
QString styleSheet(const ThemeColours& colours);
} // namespace themestyle
