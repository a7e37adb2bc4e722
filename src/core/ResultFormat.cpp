/*
 * Formats drawn results for display: numberText pads or centres the decimal digits, nameText
 * spreads a two-character name, and withoutSpaces strips ordinary spaces.
 */
#include "ResultFormat.h"

#include <QVector>

namespace resultformat {

QString numberText(int number, NumberFormat format) {
    const QString digits = QString::number(number);
    if (format == NumberFormat::TwoDigit) return digits.rightJustified(2, '0');
    // Centred example: 7 gives fill 4, split 2 and 2 ("  7  "); 12 gives fill 3, split 1 and 2 ("
    // 12  "); five or more digits get no padding.
    const int fill = qMax(0, 5 - digits.size());
    const int left = fill / 2;
    return QString(left, ' ') + digits + QString(fill - left, ' ');
}

QString nameText(const QString& name, NameFormat format) {
    // Counting code points rather than UTF-16 units lets a two-character name with characters
    // outside the BMP still count as two.
    const QVector<uint> characters = name.toUcs4();
    if (format != NameFormat::Spaced || characters.size() != 2) return name;
    return QString::fromUcs4(&characters[0], 1) + QStringLiteral("    ") +
           QString::fromUcs4(&characters[1], 1);
}

QString withoutSpaces(const QString& text) {
    QString out = text;
    return out.remove(' ');
}

} // namespace resultformat
