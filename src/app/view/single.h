#pragma once
// The single draw page: one student in large type, number above name.
#include "DrawPageBase.h"

class single : public DrawPageBase {
    Q_OBJECT
  public:
    explicit single(QWidget* parent = nullptr);

    BodyLabel* main_text = nullptr;
    BodyLabel* sub_text = nullptr;

    void initUI();
    void update_total_count() override;
    void refresh_class_list();

  protected:
    void showEntries(const DrawResult& result) override;
    void showDrawFailure(const DrawResult& result) override;
    QStringList phrases() const override;
};
