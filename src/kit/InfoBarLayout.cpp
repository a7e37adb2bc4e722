// InfoBar's child widgets, kept apart from its placement logic.
#include "InfoBar.h"

#include "IconWidget.h"
#include "Icons.h"
#include "InfoBarTint.h"
#include "Theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

void InfoBar::buildLayout(Qt::Orientation orientation) {
    auto* icon = new IconWidget(QIcon(), QSize(20, 20), this);
    // Rebuilt on every theme change, so the icon switches between its dark and light colour;
    // update repaints the fill, which paintEvent also takes from the theme.
    auto tintIcon = [this, icon] {
        const InfoBarTint tint = InfoBarTint::of(type_, Theme::instance().isDark());
        icon->setIcon(kit::icon(tint.iconName, tint.iconColour));
        update();
    };
    tintIcon();
    // The bar is the connection's context, so the connection ends when the bar is deleted.
    connect(&Theme::instance(), &Theme::changed, this, tintIcon);

    auto* titleLabel = new QLabel(title_, this);
    QFont bold = titleLabel->font();
    bold.setBold(true);
    titleLabel->setFont(bold);
    // An empty title or content is hidden, so the layout leaves no space for it.
    titleLabel->setVisible(!title_.isEmpty());
    contentLabel_ = new QLabel(content_, this);
    contentLabel_->setVisible(!content_.isEmpty());
    for (QLabel* label : {titleLabel, contentLabel_})
        label->setTextFormat(Qt::PlainText);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 8, 10);
    row->setSpacing(12);
    row->addWidget(icon, 0, Qt::AlignTop);
    QBoxLayout* texts =
        orientation == Qt::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout) : new QVBoxLayout;
    texts->setSpacing(orientation == Qt::Horizontal ? 12 : 4);
    texts->addWidget(titleLabel, 0, Qt::AlignTop);
    // A stretch of 1 gives the content any spare width, and fitWidth wraps this label when the bar
    // is too wide.
    texts->addWidget(contentLabel_, 1, Qt::AlignTop);
    row->addLayout(texts, 1);

    if (closable_) {
        auto* close = new QToolButton(this);
        close->setObjectName(QStringLiteral("infoBarCloseButton"));
        close->setIcon(kit::icon(QStringLiteral("close")));
        close->setIconSize(QSize(12, 12));
        close->setAccessibleName(QStringLiteral("关闭"));
        close->setToolTip(QStringLiteral("关闭"));
        close->setFocusPolicy(Qt::StrongFocus);
        // With WA_DeleteOnClose this deletes the bar, and its hideEvent lets the remaining bars
        // move up.
        connect(close, &QToolButton::clicked, this, &QWidget::close);
        row->addWidget(close, 0, Qt::AlignTop);
    }
}
