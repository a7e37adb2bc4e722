#pragma once
// Start-up measurement: when NOMIREL_REPORT_FIRST_PAINT is set, the first
// paint of the watched window prints "first-paint" on standard output, so a
// benchmark can time start-up from outside the process.
#include <QObject>

class FirstPaintProbe : public QObject {
  public:
    static void watchIfRequested(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit FirstPaintProbe(QWidget* window);
    QWidget* window_;
};
