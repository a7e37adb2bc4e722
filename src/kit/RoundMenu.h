#pragma once
// Context menu with rounded corners and a soft shadow-free flat look.
#include <QMenu>

class RoundMenu : public QMenu {
    Q_OBJECT
  public:
    explicit RoundMenu(QWidget* parent = nullptr);
};
