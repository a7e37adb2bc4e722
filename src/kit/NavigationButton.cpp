/*
 * Draws a fixed-width side-bar item from top to bottom: a rounded background reflecting the
 * pressed, checked or hovered state, a 20 px icon centred near the top, an elided label below it,
 * and an accent pill at the left edge when checked. The height is the label font's line height
 * plus fixed paddings. Enter and Return are added as click keys. The focus ring is drawn only when
 * focus did not come from the mouse, and hover is tracked in the enter and leave events because
 * paintBackground reads it.
 */
#include "NavigationButton.h"

#include "Theme.h"
#include "ThemeColours.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
const int kIconSide = 20;
const int kTopPadding = 8;
const int kGap = 4;
const int kBottomPadding = 7;
const int kWidth = 68;
} // namespace

NavigationButton::NavigationButton(const QIcon& icon, const QString& label, QWidget* page,
                                   QWidget* parent)
    : QAbstractButton(parent), page_(page) {
    setIcon(icon);
    setText(label);
    setAccessibleName(label);
    setToolTip(label); // the drawn label may be elided
    setCheckable(true);
    setAutoExclusive(true); // also gives arrow-key movement between items
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QFont NavigationButton::labelFont() const {
    QFont font = this->font();
    // The label uses 86 % of the widget font, but never less than 8 pt: 10 pt gives 8.6 pt, and 9
    // pt gives 8 pt.
    font.setPointSizeF(qMax(8.0, font.pointSizeF() * 0.86));
    return font;
}

QSize NavigationButton::sizeHint() const {
    const int labelHeight = QFontMetrics(labelFont()).height();
    // With a 15 px line height the item is 8 + 20 + 4 + 15 + 7 = 54 px high and always 68 px wide.
    return QSize(kWidth, kTopPadding + kIconSide + kGap + labelHeight + kBottomPadding);
}

void NavigationButton::paintEvent(QPaintEvent*) {
    const ThemeColours& colours = Theme::instance().colours();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset 1 px on every side; the background, focus ring and pill are all measured from this
    // area.
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    paintBackground(painter, area);

    const QRect iconRect((width() - kIconSide) / 2, kTopPadding, kIconSide, kIconSide);
    icon().paint(&painter, iconRect, Qt::AlignCenter,
                 isEnabled() ? QIcon::Normal : QIcon::Disabled);

    painter.setFont(labelFont());
    painter.setPen(isChecked() ? colours.text : colours.secondaryText);
    // The label starts 4 px below the icon, and its 2 px side margins leave width() - 4 for
    // elision.
    const QRect labelRect(2, iconRect.bottom() + 1 + kGap, width() - 4, height());
    const QString shown =
        painter.fontMetrics().elidedText(text(), Qt::ElideRight, labelRect.width());
    painter.drawText(labelRect, Qt::AlignHCenter | Qt::AlignTop, shown);

    if (isChecked()) { // the accent pill marks the current page
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.accent);
        // A 3 px wide, 16 px tall pill, inset 2 px from the icon's top and bottom.
        painter.drawRoundedRect(QRectF(area.left(), iconRect.top() + 2, 3, kIconSide - 4), 1.5,
                                1.5);
    }
}

void NavigationButton::paintBackground(QPainter& painter, const QRectF& area) const {
    const ThemeColours& colours = Theme::instance().colours();
    QColor fill = Qt::transparent;
    // Pressed or checked takes precedence over hover.
    if (isDown() || isChecked())
        fill = colours.subtleSelected;
    else if (hovered_)
        fill = colours.subtleHover;
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(area, 6, 6);
    if (hasFocus() && keyboardFocus_) {
        painter.setPen(QPen(colours.text, 1.5));
        painter.setBrush(Qt::NoBrush);
        // Inset a further 0.75 px, half the pen width, so the 1.5 px ring stays inside the filled
        // area.
        painter.drawRoundedRect(area.adjusted(0.75, 0.75, -0.75, -0.75), 6, 6);
    }
}

void NavigationButton::keyPressEvent(QKeyEvent* event) {
    // Space is handled by the base class; Enter is what people try first.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() toggles the check state and emits clicked, the signal the navigation window
        // switches pages on.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void NavigationButton::focusInEvent(QFocusEvent* event) {
    // The focus ring is for keyboard users; a click already shows the selection.
    keyboardFocus_ = event->reason() != Qt::MouseFocusReason;
    QAbstractButton::focusInEvent(event);
}

void NavigationButton::enterEvent(QEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void NavigationButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}
