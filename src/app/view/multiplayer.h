#pragma once
// The multi draw page: several different students at once, one per line.
#include "ListDrawPage.h"

class multiplayer : public ListDrawPage {
    Q_OBJECT
  public:
    explicit multiplayer(QWidget* parent = nullptr);

    void initUI();
    void update_total_count() override;
    void refresh_class_list();

  protected:
    Line lineFor(const roster::Entry& entry, const DrawResult& result,
                 const pagesettings::Formats& formats, bool numberMode) const override;
    pagesettings::Formats formats() const override;
};
