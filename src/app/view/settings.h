#pragma once
// The settings window: a window of its own that hides on close. Its pages
// and cards are added as they are built.
#include "NavigationWindow.h"

class settings_Window : public NavigationWindow {
    Q_OBJECT
  public:
    explicit settings_Window(QWidget* parent = nullptr);

  protected:
    void closeEvent(QCloseEvent* event) override;
};
