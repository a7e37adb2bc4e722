#pragma once
// A card with a header title (corner radius 8) and one row per setting:
// icon, title, a description line, and the control at the right.
#include <QFrame>

class QLabel;
class QVBoxLayout;

class SettingCard : public QFrame {
    Q_OBJECT
  public:
    explicit SettingCard(const QString& title, QWidget* parent = nullptr);
    void addRow(const QString& iconName, const QString& title, const QString& description,
                QWidget* control);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLabel* titleLabel_;
    QVBoxLayout* rows_;
};
