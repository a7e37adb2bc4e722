#pragma once
// Body-text label in the theme's text colour; its accessible name is always
// its current text, so screen readers read drawn names.
#include <QLabel>

class BodyLabel : public QLabel {
    Q_OBJECT
  public:
    explicit BodyLabel(const QString& text = QString(), QWidget* parent = nullptr);
    void setText(const QString& text); // hides QLabel::setText to keep the accessible name
};
