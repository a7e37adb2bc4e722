#pragma once
// How a drawn number and name are written on the draw pages.
#include <QString>

enum class NumberFormat { TwoDigit, Centred };
enum class NameFormat { Spaced, AsStored };

namespace resultformat {

// TwoDigit: at least two digits with a leading zero (5 -> "05").
// Centred: centred in five characters, an uneven extra space on the right.
QString numberText(int number, NumberFormat format);
// Spaced: a two-character name gets four spaces between its characters.
QString nameText(const QString& name, NameFormat format);
QString withoutSpaces(const QString& text); // removes every U+0020

} // namespace resultformat
