#include "ScrollFrame.h"

#include <QScroller>

ScrollFrame::ScrollFrame(QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(styleSheetText());
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
}

// The transparent, borderless rule covers the area, its viewport and the
// content widget. It deliberately stops there: a rule on every descendant
// would also strip the fill and outline of the buttons, fields, cards and
// tables placed inside, since a parent's style sheet outranks the
// application's. The scroll bar rules do reach nested scroll bars, so a
// table inside the frame scrolls with the same thin bars.
QString ScrollFrame::styleSheetText() {
    return QStringLiteral(
        "QScrollArea, QScrollArea > QWidget#qt_scrollarea_viewport,"
        " QScrollArea > QWidget#qt_scrollarea_viewport > QWidget"
        " { border: none; background: transparent; }"
        "QScrollBar:vertical { width: 8px; background: #E5DDF8; border: none; margin: 0px; }"
        "QScrollBar:horizontal { height: 8px; background: #E5DDF8; border: none; margin: 0px; }"
        "QScrollBar::handle { background: rgba(0, 0, 0, 0.3); border-radius: 4px; }"
        "QScrollBar::handle:hover { background: rgba(0, 0, 0, 0.5); }"
        "QScrollBar::handle:vertical { min-height: 20px; }"
        "QScrollBar::handle:horizontal { min-width: 20px; }"
        "QScrollBar::add-line, QScrollBar::sub-line, QScrollBar::add-page, QScrollBar::sub-page"
        " { width: 0px; height: 0px; border: none; background: none; }");
}
