#pragma once
// The group draw page: draws group names of a class, or members of one group.
#include "ListDrawPage.h"

class groupplayer : public ListDrawPage {
    Q_OBJECT
  public:
    explicit groupplayer(QWidget* parent = nullptr);

    ComboBox* group_combo = nullptr;

    void initUI();
    void update_total_count() override;
    void refresh_group_list();
    void refresh_class_group_list();

  protected:
    DrawSelection selection() const override;
    Line lineFor(const roster::Entry& entry, const DrawResult& result,
                 const pagesettings::Formats& formats, bool numberMode) const override;
    pagesettings::Formats formats() const override;

  private:
    void addGroupsOfSelectedClass();
};
