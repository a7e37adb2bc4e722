#pragma once
// A fixed-size icon that repaints from its QIcon every time, so theme-following
// icons change colour with the theme (a QLabel pixmap would not).
#include <QIcon>
#include <QWidget>

class IconWidget : public QWidget {
    Q_OBJECT
  public:
    explicit IconWidget(const QIcon& icon, const QSize& size = QSize(20, 20),
                        QWidget* parent = nullptr);
    void setIcon(const QIcon& icon);
    QIcon icon() const { return icon_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QIcon icon_;
};
