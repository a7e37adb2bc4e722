#pragma once
// Covers its parent window with the window icon while pages are built.
#include <QIcon>
#include <QWidget>

class SplashScreen : public QWidget {
    Q_OBJECT
  public:
    SplashScreen(const QIcon& icon, QWidget* parent, const QSize& iconSize = QSize(256, 256));
    void finish(); // closes and deletes the splash

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override; // follows the parent's size
    void paintEvent(QPaintEvent* event) override;

  private:
    QIcon icon_;
    QSize iconSize_;
};
