/*
 * Maps a bar type and a dark or light theme to a fill colour, an icon colour and an icon name.
 * Success, warning and error each have one fixed pair of colours per theme. Information shares the
 * final return, and so does any value the switch does not list.
 */
#include "InfoBarTint.h"

// Fluent's status colours; the information bar keeps the accent for its icon.
InfoBarTint InfoBarTint::of(InfoBarType type, bool dark) {
    switch (type) {
    case InfoBarType::Success:
        return dark ? InfoBarTint{QColor(0x39, 0x3D, 0x1B), QColor(0x6C, 0xCB, 0x5F), "success"}
                    : InfoBarTint{QColor(0xDF, 0xF6, 0xDD), QColor(0x0F, 0x7B, 0x0F), "success"};
    case InfoBarType::Warning:
        return dark ? InfoBarTint{QColor(0x43, 0x35, 0x19), QColor(0xFC, 0xE1, 0x00), "warning"}
                    : InfoBarTint{QColor(0xFF, 0xF4, 0xCE), QColor(0x9D, 0x5D, 0x00), "warning"};
    case InfoBarType::Error:
        return dark ? InfoBarTint{QColor(0x44, 0x27, 0x26), QColor(0xFF, 0x99, 0xA4), "error"}
                    : InfoBarTint{QColor(0xFD, 0xE7, 0xE9), QColor(0xC4, 0x2B, 0x1C), "error"};
    case InfoBarType::Information:
        // A break rather than a return, so the neutral colours after the switch serve both
        // Information and any unlisted value.
        break;
    }
    return dark ? InfoBarTint{QColor(0x2D, 0x2D, 0x2D), QColor(0x60, 0xCD, 0xFF), "info"}
                : InfoBarTint{QColor(0xF6, 0xF6, 0xF6), QColor(0x00, 0x5F, 0xB8), "info"};
}
