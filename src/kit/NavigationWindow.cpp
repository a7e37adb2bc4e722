#include "NavigationWindow.h"

#include "Icons.h"
#include "NavigationButton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

NavigationWindow::NavigationWindow(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true); // the window surface also behind an embedded instance

    bar_ = new QWidget;
    auto* barLayout = new QVBoxLayout(bar_);
    barLayout->setContentsMargins(6, 2, 6, 6);
    barLayout->setSpacing(4);
    topGroup_ = new QVBoxLayout;
    bottomGroup_ = new QVBoxLayout;
    for (QVBoxLayout* group : {topGroup_, bottomGroup_})
        group->setSpacing(4);
    barLayout->addLayout(topGroup_);
    barLayout->addStretch(1);
    barLayout->addLayout(bottomGroup_);

    // A short window must not squeeze the items: the bar scrolls instead
    // (wheel, or by moving the keyboard focus), without a visible scroll bar.
    auto* barScroll = new QScrollArea;
    barScroll->setObjectName(QStringLiteral("navigationScroll"));
    barScroll->setFrameShape(QFrame::NoFrame);
    barScroll->setWidgetResizable(true);
    barScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    barScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    barScroll->setFixedWidth(80);
    barScroll->setWidget(bar_);

    auto* content = new QFrame;
    content->setObjectName(QStringLiteral("navigationContent"));
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(1, 1, 0, 0); // keeps the rounded border visible
    stack_ = new QStackedWidget;
    contentLayout->addWidget(stack_);
    connect(stack_, &QStackedWidget::currentChanged, this, [this] { syncButtons(); });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(barScroll);
    layout->addWidget(content, 1);
}

void NavigationWindow::addPage(QWidget* page, const QString& iconName, const QString& label,
                               NavigationPosition position) {
    if (!page) return;
    auto* button = new NavigationButton(kit::icon(iconName), label, page, bar_);
    (position == NavigationPosition::Top ? topGroup_ : bottomGroup_)->addWidget(button);
    connect(button, &QAbstractButton::clicked, this, [this, button] {
        if (button->page()) switchTo(button->page());
    });
    // A page deleted by its owner takes its item with it.
    connect(page, &QObject::destroyed, button, &QObject::deleteLater);
    stack_->addWidget(page); // the first page added becomes current here
    syncButtons();
}

void NavigationWindow::switchTo(QWidget* page) {
    if (page && stack_->indexOf(page) >= 0) stack_->setCurrentWidget(page);
    syncButtons(); // also restores the mark if a click landed on the current item
}

QWidget* NavigationWindow::currentPage() const {
    return stack_->currentWidget();
}

QAbstractButton* NavigationWindow::navigationButton(const QString& pageObjectName) const {
    for (NavigationButton* button : buttons())
        if (button->page() && button->page()->objectName() == pageObjectName) return button;
    return nullptr;
}

QList<NavigationButton*> NavigationWindow::buttons() const {
    return bar_->findChildren<NavigationButton*>(QString(), Qt::FindDirectChildrenOnly);
}

void NavigationWindow::syncButtons() {
    QWidget* current = stack_->currentWidget();
    for (NavigationButton* button : buttons()) {
        // Exclusivity would refuse to clear the last checked item.
        button->setAutoExclusive(false);
        button->setChecked(current && button->page() == current);
        button->setAutoExclusive(true);
    }
}
