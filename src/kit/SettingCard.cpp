/*
 * Builds a rounded card with a title header above a column of rows. Each row has an icon, a title
 * with a wrapping description, and a right-aligned control. addRow appends to the rows layout and
 * copies the row's title and description into the control's accessible name and description when
 * the control has none of its own. paintEvent draws the fill and border from the theme, plus a
 * rule under the header measured from the title label's geometry.
 */
#include "SettingCard.h"

#include "BodyLabel.h"
#include "IconWidget.h"
#include "Icons.h"
#include "Theme.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {
const int kRadius = 8;
const int kSideMargin = 20;
} // namespace

SettingCard::SettingCard(const QString& title, QWidget* parent) : QFrame(parent) {
    titleLabel_ = new BodyLabel(title, this);
    titleLabel_->setObjectName(QStringLiteral("settingCardTitle"));
    auto* layout = new QVBoxLayout(this);
    // No side margins here, so the rows reach the card's edges; the header and each row add their
    // own 20 px.
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(kSideMargin, 14, kSideMargin, 14);
    header->addWidget(titleLabel_);
    layout->addLayout(header);
    rows_ = new QVBoxLayout;
    rows_->setSpacing(0);
    layout->addLayout(rows_);
}

void SettingCard::addRow(const QString& iconName, const QString& title, const QString& description,
                         QWidget* control) {
    auto* row = new QWidget(this);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(kSideMargin, 10, kSideMargin, 10);
    rowLayout->setSpacing(16);
    rowLayout->addWidget(new IconWidget(kit::icon(iconName), QSize(20, 20), row));

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleLabel = new BodyLabel(title, row);
    auto* descriptionLabel = new QLabel(description, row);
    descriptionLabel->setObjectName(QStringLiteral("settingRowDescription"));
    descriptionLabel->setWordWrap(true);
    texts->addWidget(titleLabel);
    texts->addWidget(descriptionLabel);
    rowLayout->addLayout(texts, 1);
    // Adding the control to the row's layout reparents it into the row, which the card owns.
    rowLayout->addWidget(control, 0, Qt::AlignRight | Qt::AlignVCenter);
    rows_->addWidget(row);

    // A control without visible text of its own is named by its row.
    const auto* button = qobject_cast<QAbstractButton*>(control);
    // A button with visible text keeps the name Qt derives from that text, and any name already
    // set is kept. A text-less switch or a combo box gets the row title.
    if (control->accessibleName().isEmpty() && !(button && !button->text().isEmpty()))
        control->setAccessibleName(title);
    if (control->accessibleDescription().isEmpty()) control->setAccessibleDescription(description);
}

void SettingCard::paintEvent(QPaintEvent*) {
    const Theme& theme = Theme::instance();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme.border(), 1));
    painter.setBrush(theme.cardBackground());
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    // A rule between the header and the rows.
    const qreal y = titleLabel_->geometry().bottom() + 14.5;
    painter.drawLine(QPointF(1, y), QPointF(width() - 1, y));
}
