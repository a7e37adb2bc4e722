/*
 * Keeps the label's accessible name equal to its text, both at construction and on each call to
 * this class's setText.
 */
#include "BodyLabel.h"

BodyLabel::BodyLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setAccessibleName(text);
}

void BodyLabel::setText(const QString& text) {
    QLabel::setText(text);
    setAccessibleName(text);
}
