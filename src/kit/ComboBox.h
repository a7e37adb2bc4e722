#pragma once
// Combo box with a prompt text shown while no item is chosen.
#include <QComboBox>

class ComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit ComboBox(QWidget* parent = nullptr);
    void setPlaceholderText(const QString& text); // drawn while currentIndex() == -1

  protected:
    // Draws the prompt (which Fusion skips) and the chevron of the kit.
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect arrowRect() const;
};
