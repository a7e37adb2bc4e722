/*
 * Paints its icon centred in a fixed-size area, in disabled mode when the widget is disabled;
 * setIcon swaps the icon and schedules a repaint.
 */
#include "IconWidget.h"

#include <QPainter>

IconWidget::IconWidget(const QIcon& icon, const QSize& size, QWidget* parent)
    : QWidget(parent), icon_(icon) {
    setFixedSize(size);
    // Only the icon is painted, so the parent shows through around it.
    setAttribute(Qt::WA_TranslucentBackground);
}

void IconWidget::setIcon(const QIcon& icon) {
    icon_ = icon;
    update();
}

void IconWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    icon_.paint(&painter, rect(), Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}
