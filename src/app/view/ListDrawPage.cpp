/*
 * Builds the layout shared by the list draw pages and shows their results. The left column holds
 * the count buttons, start, refresh, class selector, an optional extra selector and the total
 * label. The right side is a scrolling area whose layout holds one container of result labels.
 * current_count stays between 1 and max_count, the buttons are enabled to match, and
 * requestedCount hands that count to the base draw. showEntries asks the subclass's lineFor for
 * each drawn entry and collects label texts and announcement phrases in the same order, then
 * replaceResult swaps the labels in.
 */
#include "ListDrawPage.h"

#include "BodyLabel.h"
#include "Buttons.h"
#include "ComboBox.h"
#include "ScrollFrame.h"
#include "SettingsDocument.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

ListDrawPage::ListDrawPage(DrawPage kind, const QString& section, QWidget* parent)
    : DrawPageBase(kind, section, 85, parent) {}

void ListDrawPage::buildLayout(const QString& refreshText, QWidget* extraSelector) {
    // Must run first: start_button, refresh_button, class_combo and total_label are created here
    // and used further down.
    createCommonWidgets(refreshText, QSize(200, 50));
    applyVisibility(extraSelector);
    plus_button = new PushButton(QStringLiteral("+"), this);
    plus_button->setObjectName(QStringLiteral("plus_button"));
    plus_button->setAccessibleName(QStringLiteral("增加人数"));
    minus_button = new PushButton(QStringLiteral("-"), this);
    minus_button->setObjectName(QStringLiteral("minus_button"));
    minus_button->setAccessibleName(QStringLiteral("减少人数"));
    for (PushButton* b : {plus_button, minus_button}) {
        b->setFixedSize(200, 50);
        b->setFont(displayFont(30));
    }
    // Starts at "1" to match current_count's initial value.
    count_label = new BodyLabel(QStringLiteral("1"), this);
    count_label->setObjectName(QStringLiteral("count_label"));
    count_label->setAlignment(Qt::AlignCenter);
    count_label->setFont(displayFont(30));
    count_label->setFixedWidth(200);
    total_label->setAlignment(Qt::AlignCenter);
    connect(plus_button, &QPushButton::clicked, this, &ListDrawPage::_increase_count);
    connect(minus_button, &QPushButton::clicked, this, &ListDrawPage::_decrease_count);

    auto* panel = new QVBoxLayout;
    panel->setContentsMargins(50, 20, 50, 20);
    // This order is the top-to-bottom order of the panel. A null extraSelector, as on the multi
    // page, is skipped by the loop below.
    QWidget* controls[] = {plus_button,    count_label, minus_button,  start_button,
                           refresh_button, class_combo, extraSelector, total_label};
    for (QWidget* w : controls)
        if (w) panel->addWidget(w);
    panel->addStretch(1);
    auto* left = new QVBoxLayout;
    // The stretch of 5 above the panel pushes the controls toward the bottom of the left column.
    left->addStretch(5);
    left->addLayout(panel);

    auto* scroll = new ScrollFrame(this);
    scroll->setObjectName(QStringLiteral("result_area"));
    auto* content = new QWidget;
    // replaceResult empties and refills this layout on every result or failure.
    result_layout = new QVBoxLayout(content);
    scroll->setWidget(content);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    // Stretch 1 gives the result area all the spare width.
    layout->addWidget(scroll, 1);
}

void ListDrawPage::_increase_count() {
    // Capped at max_count; with max_count 0 the count stays at 1. The display is refreshed either
    // way, so the button states always match.
    if (current_count < max_count) ++current_count;
    _update_count_display();
}

void ListDrawPage::_decrease_count() {
    if (current_count > 1) --current_count;
    _update_count_display();
}

void ListDrawPage::_update_count_display() {
    count_label->setText(QString::number(current_count));
    // With max_count 0 or 1 and the count at 1, both buttons end up disabled.
    plus_button->setEnabled(current_count < max_count);
    minus_button->setEnabled(current_count > 1);
}

void ListDrawPage::resetCount(int maxCount) {
    current_count = 1;
    _update_count_display();
    // A negative total is clamped to 0, which leaves only the count of 1 and a disabled plus
    // button. The second display update is the one that sees the new maximum.
    max_count = qMax(0, maxCount);
    _update_count_display();
}

void ListDrawPage::replaceResult(const QStringList& texts) {
    // takeAt(0) repeats until the layout is empty. Widgets are only scheduled for deletion, while
    // each layout item, now owned here, is deleted at once.
    while (QLayoutItem* item = result_layout->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    // Cleared so the list only ever holds labels of the current result.
    student_labels.clear();
    auto* container = new QWidget;
    auto* column = new QVBoxLayout(container);
    // The font is computed once and shared by every label of this result.
    const QFont font = displayFont(resultFontSize());
    for (const QString& text : texts) {
        auto* label = new BodyLabel(text, container);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(font);
        column->addWidget(label);
        student_labels << label;
    }
    result_layout->addWidget(container);
}

void ListDrawPage::showEntries(const DrawResult& result) {
    QStringList texts;
    // Rebuilt in step with texts, so the announcement order matches the label order.
    phrases_.clear();
    // Formats and mode are read once, so every line of one result uses the same settings.
    const pagesettings::Formats shownAs = formats();
    const bool numberMode = settings::mode().numberMode;
    for (const roster::Entry& entry : result.entries) {
        const Line line = lineFor(entry, result, shownAs, numberMode);
        texts << line.text;
        phrases_ << line.phrase;
    }
    replaceResult(texts);
}

void ListDrawPage::showDrawFailure(const DrawResult& result) {
    // A usable class whose roster is missing or empty leaves the last result.
    if (result.status != DrawResult::Unusable) return;
    // Empties the area; the failure label then goes straight into result_layout rather than into a
    // container.
    replaceResult({});
    auto* label = new BodyLabel(QStringLiteral("-- 抽选失败"));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(displayFont(resultFontSize()));
    result_layout->addWidget(label);
    // Nothing is left to announce after a failure.
    phrases_.clear();
}
