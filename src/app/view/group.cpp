/*
 * Implements the group draw page, which adds a group selector to the shared list layout. The
 * selection is the class plus the group, and each total update resets the count to 1 with the new
 * maximum. A class change refills the group list before the total is updated, and a group change
 * updates the total. Drawn lines show only the name when the result is group names, or the
 * member's number and then the name otherwise.
 */
#include "group.h"

#include "BodyLabel.h"
#include "Buttons.h"
#include "ComboBox.h"

groupplayer::groupplayer(QWidget* parent)
    : ListDrawPage(DrawPage::Group, QStringLiteral("group_player"), parent) {
    setObjectName(QStringLiteral("groupInterface"));
    initUI();
}

void groupplayer::initUI() {
    // Created before buildLayout because it is passed in as the extra selector.
    group_combo = new ComboBox(this);
    group_combo->setObjectName(QStringLiteral("group_combo"));
    group_combo->setAccessibleName(QStringLiteral("小组"));
    group_combo->setFixedSize(200, 50);
    group_combo->setFont(displayFont(15));
    buildLayout(QStringLiteral("刷新列表"), group_combo);

    // Both selectors are filled before any connection exists, so filling triggers nothing; a
    // single explicit update follows at the end.
    fillClassCombo(false);
    addGroupsOfSelectedClass();
    connect(group_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &groupplayer::update_total_count);
    // Connected before the text-change connection, so on a class change the group list is refilled
    // first.
    connect(class_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &groupplayer::refresh_group_list);
    connect(class_combo, &QComboBox::currentTextChanged, this, &groupplayer::update_total_count);
    connect(refresh_button, &QPushButton::clicked, this, &groupplayer::refresh_class_group_list);
    // The real maximum is set by the update_total_count call below, through resetCount.
    current_count = 1;
    max_count = 0;
    update_total_count();
}

DrawSelection groupplayer::selection() const {
    return DrawSelection{class_combo->currentText(), group_combo->currentText()};
}

void groupplayer::update_total_count() {
    // Each total update clears the until-reboot record of the current class, including on a group
    // change.
    engine_.clearUntilRebootRecord(class_combo->currentText());
    const int total = engine_.totalCount(selection());
    // A negative total is shown as 0.
    total_label->setText(QStringLiteral("总人数: %1").arg(qMax(0, total)));
    resetCount(total);
}

// Refills the group selector: "抽取小组组号", then the class's groups or a placeholder.
void groupplayer::addGroupsOfSelectedClass() {
    group_combo->clear();
    group_combo->addItems(roster::groupsForDrawPage(class_combo->currentText()).items);
}

void groupplayer::refresh_group_list() {
    {
        // One total update for the whole refill, not one per item.
        const QSignalBlocker blocker(group_combo);
        // This keeps the current maximum and only puts the count back to 1.
        resetCount(max_count);
        addGroupsOfSelectedClass();
    }
    // Runs after the blocker's scope ends, so the refill causes exactly one total update.
    update_total_count();
}

void groupplayer::refresh_class_group_list() {
    {
        // Stops the clear and refill from firing refresh_group_list per item; it is called once
        // below instead.
        const QSignalBlocker blocker(class_combo);
        class_combo->clear();
        fillClassCombo(true);
    }
    refresh_group_list();
    notifySuccess(QStringLiteral("列表"),
                  QStringLiteral("列表更新，临时记录已被清除\n选取人数已重置为1"));
}

ListDrawPage::Line groupplayer::lineFor(const roster::Entry& entry, const DrawResult& result,
                                        const pagesettings::Formats& formats, bool) const {
    const QString name = resultformat::nameText(entry.text, formats.name);
    const QString phrase = resultformat::withoutSpaces(name);
    // Either way the phrase is the name without spaces. Member lines add the number in front, and
    // the unnamed numberMode parameter means names are always shown.
    if (result.groupNames) return {name, phrase};
    return {resultformat::numberText(entry.number, formats.number) + ' ' + name, phrase};
}

pagesettings::Formats groupplayer::formats() const {
    return pagesettings::formatsTogether(QStringLiteral("single_player"));
}
