#include "RoundMenu.h"

// A translucent, frameless, shadow-free popup lets the style sheet's rounded
// frame (selector RoundMenu) be the menu's whole outline.
RoundMenu::RoundMenu(QWidget* parent) : QMenu(parent) {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}
