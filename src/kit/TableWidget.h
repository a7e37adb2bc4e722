#pragma once
// Themed table: visible border, 8 px corner radius, rows numbers hidden.
#include <QTableWidget>

class TableWidget : public QTableWidget {
    Q_OBJECT
  public:
    explicit TableWidget(QWidget* parent = nullptr);
};
