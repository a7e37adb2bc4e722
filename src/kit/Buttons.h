#pragma once
// Primary (accent) and plain push buttons. The accessible name follows the text.
#include <QPushButton>

class PushButton : public QPushButton {
    Q_OBJECT
  public:
    explicit PushButton(const QString& text, QWidget* parent = nullptr);
};

class PrimaryPushButton : public PushButton {
    Q_OBJECT
  public:
    explicit PrimaryPushButton(const QString& text, QWidget* parent = nullptr);
};
