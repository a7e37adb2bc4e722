#include "Buttons.h"

// The look comes from the theme's style sheet (selectors QPushButton and
// PrimaryPushButton). No accessible name is set on purpose: Qt then reads the
// button's current text, so the name follows every later setText().

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
}

PrimaryPushButton::PrimaryPushButton(const QString& text, QWidget* parent)
    : PushButton(text, parent) {}
