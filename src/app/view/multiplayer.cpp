/*
 * Implements the multi draw page on the shared list layout, with no extra selector. A class change
 * updates the total and resets the count. A refresh rebuilds the class list with signals blocked,
 * then runs one update and notifies. In number mode a line shows only the number and its phrase
 * adds a "号" suffix; otherwise it shows the number and name, and the phrase is the name.
 */
#include "multiplayer.h"

#include "BodyLabel.h"
#include "Buttons.h"
#include "ComboBox.h"

multiplayer::multiplayer(QWidget* parent)
    : ListDrawPage(DrawPage::Multi, QStringLiteral("multi_player"), parent) {
    setObjectName(QStringLiteral("multiInterface"));
    initUI();
}

void multiplayer::initUI() {
    buildLayout(QStringLiteral("刷新班级列表"));
    // Filled before the connection, so filling triggers no update; one explicit update follows.
    fillClassCombo(false);
    connect(class_combo, &QComboBox::currentTextChanged, this, &multiplayer::update_total_count);
    connect(refresh_button, &QPushButton::clicked, this, &multiplayer::refresh_class_list);
    current_count = 1;
    max_count = 0;
    update_total_count();
}

void multiplayer::update_total_count() {
    // Every total update clears the class's until-reboot record.
    engine_.clearUntilRebootRecord(class_combo->currentText());
    const int total = engine_.totalCount(selection());
    total_label->setText(QStringLiteral("总人数: %1").arg(qMax(0, total)));
    resetCount(total);
}

void multiplayer::refresh_class_list() {
    {
        // Blocks per-item updates during the clear and refill; one update follows.
        const QSignalBlocker blocker(class_combo);
        class_combo->clear();
        fillClassCombo(true);
    }
    update_total_count();
    notifySuccess(QStringLiteral("班级列表"),
                  QStringLiteral("班级列表更新，临时记录已被清除\n选取人数已重置为1"));
}

ListDrawPage::Line multiplayer::lineFor(const roster::Entry& entry, const DrawResult&,
                                        const pagesettings::Formats& formats,
                                        bool numberMode) const {
    const QString number = resultformat::numberText(entry.number, formats.number);
    // The phrase is the number without spaces plus "号".
    if (numberMode) return {number, resultformat::withoutSpaces(number) + QStringLiteral("号")};
    const QString name = resultformat::nameText(entry.text, formats.name);
    return {number + ' ' + name, resultformat::withoutSpaces(name)};
}

pagesettings::Formats multiplayer::formats() const {
    return pagesettings::formatsTogether(settingsSection());
}
