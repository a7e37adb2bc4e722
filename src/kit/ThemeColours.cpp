/*
 * Builds the two fixed colour sets, light and dark, field by field. Theme keeps one static copy of
 * each and picks between them by mode.
 */
#include "ThemeColours.h"

// Values follow the Windows 11 Fluent palette so that the program sits well
// beside the system's own windows.

ThemeColours ThemeColours::light() {
    ThemeColours c;
    c.background = QColor(0xF3, 0xF3, 0xF3);
    c.layer = QColor(0xF9, 0xF9, 0xF9);
    c.card = QColor(0xFF, 0xFF, 0xFF);
    c.controlHover = QColor(0xF6, 0xF6, 0xF6);
    c.controlPressed = QColor(0xEF, 0xEF, 0xEF);
    c.border = QColor(0xE0, 0xE0, 0xE0);
    c.text = QColor(0x1B, 0x1B, 0x1B);
    c.secondaryText = QColor(0x5D, 0x5D, 0x5D);
    c.disabledText = QColor(0xA0, 0xA0, 0xA0);
    c.accent = QColor(0x00, 0x5F, 0xB8);
    c.accentHover = QColor(0x1A, 0x6F, 0xC0);
    c.accentPressed = QColor(0x33, 0x80, 0xC6);
    c.onAccent = QColor(0xFF, 0xFF, 0xFF);
    // The two subtle colours are translucent black laid over whatever is beneath, so they work on
    // any surface: alpha 10 of 255 darkens by about 4 percent.
    c.subtleHover = QColor(0, 0, 0, 10);
    c.subtleSelected = QColor(0, 0, 0, 16);
    return c;
}

ThemeColours ThemeColours::dark() {
    ThemeColours c;
    c.background = QColor(0x20, 0x20, 0x20);
    c.layer = QColor(0x27, 0x27, 0x27);
    c.card = QColor(0x2D, 0x2D, 0x2D);
    c.controlHover = QColor(0x33, 0x33, 0x33);
    c.controlPressed = QColor(0x29, 0x29, 0x29);
    c.border = QColor(0x3D, 0x3D, 0x3D);
    c.text = QColor(0xFF, 0xFF, 0xFF);
    c.secondaryText = QColor(0xC5, 0xC5, 0xC5);
    c.disabledText = QColor(0x78, 0x78, 0x78);
    c.accent = QColor(0x60, 0xCD, 0xFF);
    c.accentHover = QColor(0x5A, 0xB9, 0xE6);
    c.accentPressed = QColor(0x52, 0xA5, 0xCC);
    c.onAccent = QColor(0x00, 0x00, 0x00);
    // In the dark set they are translucent white instead and lighten the surface: alpha 15 of 255
    // adds about 6 percent.
    c.subtleHover = QColor(255, 255, 255, 15);
    c.subtleSelected = QColor(255, 255, 255, 22);
    return c;
}
