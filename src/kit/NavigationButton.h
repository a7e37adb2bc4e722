#pragma once
// One side-bar item: an icon above its label, checkable, showing the accent
// mark while its page is the current one. Its text and accessible name are
// the label.
#include <QAbstractButton>
#include <QPointer>

class NavigationButton : public QAbstractButton {
    Q_OBJECT
  public:
    NavigationButton(const QIcon& icon, const QString& label, QWidget* page,
                     QWidget* parent = nullptr);
    QWidget* page() const { return page_; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void paintBackground(QPainter& painter, const QRectF& area) const;
    QFont labelFont() const;

    QPointer<QWidget> page_;
    bool hovered_ = false;
    bool keyboardFocus_ = false;
};
