#pragma once
// The fill and icon of a notification bar for its type in the current theme.
#include "InfoBar.h"

#include <QColor>
#include <QString>

struct InfoBarTint {
    QColor fill;
    QColor iconColour;
    QString iconName;

    static InfoBarTint of(InfoBarType type, bool dark);
};
