#pragma once
// The one scroll-area setup used by settings pages, history pages and the
// result areas: content resized to the area's width, no border, transparent
// background, thin 8 px scroll bars (track #E5DDF8, handle black at 30 %,
// 50 % under the pointer, radius 4, minimum 20 px, no arrows) and
// kinetic scrolling with the left mouse button.
#include <QScrollArea>

class ScrollFrame : public QScrollArea {
    Q_OBJECT
  public:
    explicit ScrollFrame(QWidget* parent = nullptr);
    static QString styleSheetText();
};
