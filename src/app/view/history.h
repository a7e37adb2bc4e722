#pragma once
// The history page: a class's draw statistics, or one student's draws.
#include "HistoryTables.h"

#include <QFrame>

class TableWidget;
class history_SettinsCard;

class history : public QFrame {
    Q_OBJECT
  public:
    explicit history(QWidget* parent = nullptr);

    history_SettinsCard* history_setting_card = nullptr;
    TableWidget* table = nullptr;

    void rebuild_table(); // empties the table and builds it anew from the files

  private:
    void showTable(const historytables::Table& data, bool studentRecords);
};
