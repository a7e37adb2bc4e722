/*
 * Creates notification bars and stacks them at an edge or corner of the parent, or of the primary
 * screen when there is no parent. They are restacked whenever the parent resizes or a bar closes.
 * show builds the bar, fixes its width, places it, then shows it, starts the close timer,
 * announces it to accessibility tools and passes it to the test observer. Bars coordinate only
 * through their parent's child list: each bar's offset is the sum of the heights, plus spacing, of
 * the visible bars created before it at the same position.
 */
#include "InfoBar.h"

#include "InfoBarTint.h"
#include "Theme.h"

#include <QAccessible>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {
const int kMargin = 24; // distance from the parent's edges
const int kSpacing = 8; // between stacked bars
const int kMaxWidth = 560;

// A function-local static, so the hook exists on first use; an empty function means no observer is
// called.
std::function<void(const InfoBar&)>& observer() {
    static std::function<void(const InfoBar&)> hook;
    return hook;
}
} // namespace

InfoBar* InfoBar::show(InfoBarType type, const QString& title, const QString& content,
                       QWidget* parent, bool closable, int durationMs, Qt::Orientation orientation,
                       InfoBarPosition position) {
    auto* bar = new InfoBar(type, title, content, closable, durationMs, orientation, parent);
    // Must be set before place, because barsAt matches siblings by position_ and the resize filter
    // reuses it later.
    bar->position_ = position;
    // The width is settled first, because place centres and right-aligns using the final width and
    // height.
    bar->fitWidth();
    bar->place(position);
    bar->QWidget::show();
    bar->raise();
    // A duration of 0 closes the bar on the next event-loop pass, and a negative one leaves
    // closing to the user. The timer's context is the bar, so it is dropped if the bar is deleted
    // first.
    if (durationMs >= 0) QTimer::singleShot(durationMs, bar, &QWidget::close);
    QAccessibleEvent alert(bar, QAccessible::Alert); // screen readers speak the bar
    QAccessible::updateAccessibility(&alert);
    if (observer()) observer()(*bar);
    return bar;
}

InfoBar* InfoBar::success(const QString& title, const QString& content, QWidget* parent,
                          int durationMs) {
    return show(InfoBarType::Success, title, content, parent, true, durationMs);
}

InfoBar* InfoBar::error(const QString& title, const QString& content, QWidget* parent,
                        int durationMs) {
    return show(InfoBarType::Error, title, content, parent, true, durationMs);
}

void InfoBar::setObserver(std::function<void(const InfoBar&)> hook) {
    observer() = std::move(hook);
}

InfoBar::InfoBar(InfoBarType type, const QString& title, const QString& content, bool closable,
                 int durationMs, Qt::Orientation orientation, QWidget* parent)
    : QFrame(parent), type_(type), title_(title), content_(content), duration_(durationMs),
      closable_(closable) {
    setObjectName(QStringLiteral("infoBar"));
    // Every close(), whether from the timer or the close button, therefore deletes the bar.
    setAttribute(Qt::WA_DeleteOnClose);
    setAccessibleName(title);
    setAccessibleDescription(content);
    if (parent) {
        // Only a bar with a parent follows resizes; a parentless bar keeps its first screen
        // position.
        parent->installEventFilter(this);
    } else { // no window to sit on: a small always-on-top window of its own
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TranslucentBackground);
    }
    buildLayout(orientation);
}

void InfoBar::fitWidth() {
    const int available = parentWidget() ? parentWidget()->width() - 2 * kMargin : kMaxWidth;
    // The limit is the parent width minus 48, capped at 560 and never below 200. A 400 px parent
    // gives 352, and a 150 px parent gives 200.
    const int limit = qMax(200, qMin(kMaxWidth, available));
    adjustSize();
    if (width() <= limit) return;
    // Too long for one line: wrap the content within the limit.
    contentLabel_->setWordWrap(true);
    // Nested layouts cache whether they depend on the width; ask them afresh.
    for (QLayout* nested : findChildren<QLayout*>())
        nested->invalidate();
    // With wrapping on, the layout reports the height the wrapped content needs at the limit
    // width.
    resize(limit, heightForWidth(limit));
}

QList<InfoBar*> InfoBar::barsAt(InfoBarPosition position) const {
    QList<InfoBar*> bars;
    const QObject* host = parent();
    if (!host) return bars;
    for (QObject* child : host->children()) {
        auto* bar = qobject_cast<InfoBar*>(child);
        if (bar && !bar->isHidden() && bar->position_ == position) bars << bar;
    }
    return bars;
}

void InfoBar::place(InfoBarPosition position) {
    const QRect area = parentWidget() ? parentWidget()->rect()
                                      : QGuiApplication::primaryScreen()->availableGeometry();
    int offset = 0; // bars shown earlier at the same place keep theirs
    // Children are listed in creation order, so only older bars push this one along. Two earlier
    // 50 px bars give an offset of 2 * (50 + 8) = 116.
    for (InfoBar* earlier : barsAt(position)) {
        if (earlier == this) break;
        offset += earlier->height() + kSpacing;
    }
    int x = area.left() + (area.width() - width()) / 2;
    if (position == InfoBarPosition::TopLeft || position == InfoBarPosition::BottomLeft)
        x = area.left() + kMargin;
    if (position == InfoBarPosition::TopRight || position == InfoBarPosition::BottomRight)
        x = area.right() + 1 - kMargin - width();
    const bool top = position == InfoBarPosition::Top || position == InfoBarPosition::TopLeft ||
                     position == InfoBarPosition::TopRight;
    const int y =
        top ? area.top() + kMargin + offset : area.bottom() + 1 - kMargin - height() - offset;
    move(x, y);
}

void InfoBar::placeAll(QWidget* host, InfoBarPosition position) {
    if (!host) return;
    for (QObject* child : host->children()) {
        auto* bar = qobject_cast<InfoBar*>(child);
        if (bar && !bar->isHidden() && bar->position_ == position) bar->place(position);
    }
}

bool InfoBar::eventFilter(QObject* watched, QEvent* event) {
    // Filtering continues to the base class, so the parent still receives its resize.
    if (watched == parent() && event->type() == QEvent::Resize) place(position_);
    return QFrame::eventFilter(watched, event);
}

void InfoBar::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    // The closing bar is already hidden, so barsAt skips it and the remaining bars close the gap.
    if (isHidden()) placeAll(parentWidget(), position_); // closed, not just off screen
}

void InfoBar::paintEvent(QPaintEvent*) {
    const InfoBarTint tint = InfoBarTint::of(type_, Theme::instance().isDark());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::instance().border(), 1));
    painter.setBrush(tint.fill);
    // The half-pixel inset places the 1 px border on whole pixels, so it is not clipped at the
    // widget's edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}
