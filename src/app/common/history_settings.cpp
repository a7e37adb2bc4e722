/*
 * Builds the history card with a refresh button and two choosers, one for the class and one for
 * the student. Refreshing refills the class chooser, and each change of class refills the student
 * chooser from the history tables module. Either refill leaves its chooser as it was when its
 * source says not to replace the items.
 */
#include "history_settings.h"

#include "Buttons.h"
#include "ComboBox.h"
#include "HistoryTables.h"
#include "Roster.h"
#include "config.h"

namespace {
// Both choosers share this setup, and the prompt serves as both the placeholder and the accessible
// name.
ComboBox* selector(const QString& objectName, const QString& prompt, QWidget* parent) {
    auto* combo = new ComboBox(parent);
    combo->setObjectName(objectName);
    combo->setFixedWidth(320);
    combo->setFont(display_font(15));
    combo->setPlaceholderText(prompt);
    combo->setAccessibleName(prompt);
    return combo;
}
} // namespace

history_SettinsCard::history_SettinsCard(QWidget* parent)
    : SettingCard(QStringLiteral("历史记录"), parent) {
    refresh_button = new PrimaryPushButton(QStringLiteral("刷新列表/记录"), this);
    refresh_button->setObjectName(QStringLiteral("history_refresh_button"));
    refresh_button->setFixedSize(180, 50);
    refresh_button->setFont(display_font(15));
    class_comboBox = selector(QStringLiteral("history_class_combo"),
                              QStringLiteral("选择需要查看历史记录的班级"), this);
    student_comboBox = selector(QStringLiteral("history_student_combo"),
                                QStringLiteral("选择需要查看历史记录的同学"), this);

    addRow(QStringLiteral("sync"), QStringLiteral("刷新列表/记录"),
           QStringLiteral("点击按钮刷新班级列表/记录表格"), refresh_button);
    addRow(QStringLiteral("education"), QStringLiteral("选择班级"),
           QStringLiteral("选择需要查看历史记录的班级"), class_comboBox);
    addRow(QStringLiteral("people"), QStringLiteral("选择同学"),
           QStringLiteral("全班同学是详细的内容,个人是只有抽取的时间与方式"), student_comboBox);

    // The button refills only the classes; the student list follows through the
    // currentIndexChanged signal that clear() and addItems() emit on the class chooser.
    connect(refresh_button, &QPushButton::clicked, this, &history_SettinsCard::refresh_class_list);
    connect(class_comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &history_SettinsCard::refresh_student_list);
    // The separate student refill covers the case where filling the classes emitted no index
    // change, for example when the class list was not replaced.
    refresh_class_list();
    refresh_student_list();
}

void history_SettinsCard::refresh_class_list() {
    const roster::CardFill fill = roster::classesForCard();
    // When the roster says not to replace the items, the current classes stay as they are.
    if (!fill.replace) return;
    class_comboBox->clear();
    class_comboBox->addItems(fill.items);
}

void history_SettinsCard::refresh_student_list() {
    const historytables::StudentChoices choices =
        historytables::studentChoices(class_comboBox->currentText());
    // A class without student choices keeps the previous student items.
    if (!choices.replace) return;
    student_comboBox->clear();
    student_comboBox->addItems(choices.items);
    // A chosen class shows its whole-class table at once.
    student_comboBox->setCurrentIndex(0);
}
