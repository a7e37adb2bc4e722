#pragma once
// Size and position of a window from the "foundation" keys, as the main,
// settings and convenient draw windows read them when they are built.
#include <QWidget>

namespace windowsettings {
// Resizes the window by sizeKey; an unreadable document gives 800 x 600 and
// the log line "加载设置时出错: <error>, 使用默认大小:800x600".
void applySize(QWidget* window, const char* sizeKey);
// Places it on the primary screen's available area by modeKey; an unreadable
// document centres it and logs "加载设置时出错: <error>, <centredFallbackText>".
void applyPlacement(QWidget* window, const char* modeKey, const QString& centredFallbackText);
} // namespace windowsettings
