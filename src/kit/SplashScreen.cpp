/*
 * Shows an icon on the theme background as a placeholder. With a parent it covers the parent's
 * whole area and follows its resizes through an event filter; without one it is a frameless window
 * centred on the primary screen. finish() removes the filter and schedules deletion, so the object
 * must not be used after it.
 */
#include "SplashScreen.h"

#include "Theme.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

SplashScreen::SplashScreen(const QIcon& icon, QWidget* parent, const QSize& iconSize)
    : QWidget(parent), icon_(icon), iconSize_(iconSize) {
    setAccessibleName(QStringLiteral("正在加载"));
    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    } else { // no window to cover: a small centred window of its own
        setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
        // With the default 256 px icon this window is 384 by 384, which leaves a margin around the
        // icon.
        QRect area(QPoint(0, 0), iconSize_ * 3 / 2);
        area.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
        setGeometry(area);
    }
    show();
    raise();
}

void SplashScreen::finish() {
    if (parentWidget()) parentWidget()->removeEventFilter(this);
    hide();
    deleteLater();
}

bool SplashScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void SplashScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::instance().background());
    // Shrink the icon rather than crop it when the window is smaller.
    const QSize side = iconSize_.boundedTo(size());
    QRect target(QPoint(0, 0), side);
    target.moveCenter(rect().center());
    icon_.paint(&painter, target, Qt::AlignCenter);
}
