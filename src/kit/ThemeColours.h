#pragma once
// The colour set of one theme. Widgets that paint themselves read these at
// paint time, so a theme change shows on the next repaint.
#include <QColor>

struct ThemeColours {
    QColor background;     // window surface and side bar
    QColor layer;          // content area beside the side bar
    QColor card;           // cards, controls, menus, tables
    QColor controlHover;   // buttons and combo boxes under the pointer
    QColor controlPressed; // buttons while pressed
    QColor border;         // card and control outlines
    QColor text;           // body text and icons
    QColor secondaryText;  // descriptions and table headers
    QColor disabledText;   // disabled controls
    QColor accent;         // primary buttons, selection marks, focus
    QColor accentHover;    // primary buttons under the pointer
    QColor accentPressed;  // primary buttons while pressed
    QColor onAccent;       // text on accent surfaces
    QColor subtleHover;    // hover on transparent items (side bar, menus)
    QColor subtleSelected; // selected transparent items

    static ThemeColours light();
    static ThemeColours dark();
};
