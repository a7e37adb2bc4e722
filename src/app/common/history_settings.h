#pragma once
// The history card: refresh the class list, choose a class and a student.
#include "SettingCard.h"

class ComboBox;
class PrimaryPushButton;

class history_SettinsCard : public SettingCard {
    Q_OBJECT
  public:
    explicit history_SettinsCard(QWidget* parent = nullptr);

    PrimaryPushButton* refresh_button = nullptr;
    ComboBox* class_comboBox = nullptr;
    ComboBox* student_comboBox = nullptr;

    void refresh_class_list();   // refills classes when the class list exists
    void refresh_student_list(); // refills students of the chosen class
};
