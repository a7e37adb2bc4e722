/*
 * Implements the single draw page: two centred labels for the result, the start button on its own
 * row, and refresh, class selector and total label in a bottom row. showEntries shows only the
 * first entry, with number and name formats from this page's section. In number mode the number
 * goes to sub_text and main_text is left empty. phrases() reads sub_text back, so the announcement
 * follows what is shown, and the failure text yields no phrase.
 */
#include "single.h"

#include "BodyLabel.h"
#include "Buttons.h"
#include "ComboBox.h"
#include "PageSettings.h"
#include "SettingsDocument.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

single::single(QWidget* parent)
    : DrawPageBase(DrawPage::Single, QStringLiteral("single_player"), 100, parent) {
    setObjectName(QStringLiteral("singleInterface"));
    initUI();
}

void single::initUI() {
    // The buttons here are 150 by 50, and the default font size given to the base is 100.
    createCommonWidgets(QStringLiteral("刷新班级列表"), QSize(150, 50));
    applyVisibility();

    main_text = new BodyLabel(QStringLiteral("--"), this);
    sub_text = new BodyLabel(QStringLiteral("别紧张"), this);
    for (BodyLabel* label : {main_text, sub_text}) {
        label->setAlignment(Qt::AlignCenter);
        label->setFont(displayFont(resultFontSize()));
    }
    main_text->setObjectName(QStringLiteral("main_text"));
    sub_text->setObjectName(QStringLiteral("sub_text"));

    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(main_text, 0, Qt::AlignCenter);
    layout->addWidget(sub_text, 0, Qt::AlignCenter);
    layout->addStretch(1);
    auto* startRow = new QHBoxLayout;
    startRow->setContentsMargins(50, 0, 0, 0);
    startRow->addWidget(start_button, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addLayout(startRow);
    auto* bottomRow = new QHBoxLayout;
    bottomRow->setContentsMargins(50, 0, 0, 20);
    bottomRow->addWidget(refresh_button);
    bottomRow->addWidget(class_combo);
    bottomRow->addWidget(total_label);
    bottomRow->addStretch(6);
    layout->addLayout(bottomRow);

    // Filled before the connection, so filling triggers no update.
    fillClassCombo(false);
    connect(class_combo, &QComboBox::currentTextChanged, this, &single::update_total_count);
    connect(refresh_button, &QPushButton::clicked, this, &single::refresh_class_list);
    update_total_count();
}

void single::update_total_count() {
    const QString cls = class_combo->currentText();
    engine_.clearUntilRebootRecord(cls);
    // Shown on every total update, including the first one at construction and each class change.
    notifySuccess(QStringLiteral("班级列表"), QStringLiteral("班级列表更新，临时记录已被清除"));
    const int total = engine_.totalCount(selection());
    // No count to reset here, since the page always draws one.
    total_label->setText(QStringLiteral("总人数: %1").arg(qMax(0, total)));
}

void single::refresh_class_list() {
    {
        const QSignalBlocker blocker(class_combo);
        class_combo->clear();
        fillClassCombo(true);
    }
    update_total_count();
}

void single::showEntries(const DrawResult& result) {
    // Relies on the result holding at least one entry.
    const roster::Entry& entry = result.entries.first();
    const pagesettings::Formats formats{pagesettings::numberFormat(settingsSection()),
                                        pagesettings::nameFormat(settingsSection())};
    const QString number = resultformat::numberText(entry.number, formats.number);
    // In number mode the number goes into sub_text, because phrases() reads from there.
    if (settings::mode().numberMode) {
        main_text->setText(QString());
        sub_text->setText(number);
    } else {
        main_text->setText(number);
        sub_text->setText(resultformat::nameText(entry.text, formats.name));
    }
    // The font is reapplied on each result, so a changed size setting shows at the next draw.
    const QFont font = displayFont(resultFontSize());
    main_text->setFont(font);
    sub_text->setFont(font);
}

void single::showDrawFailure(const DrawResult&) {
    main_text->setText(QStringLiteral("--"));
    // phrases() compares against this exact text to stay silent after a failure.
    sub_text->setText(QStringLiteral("抽选失败"));
}

QStringList single::phrases() const {
    // Spaces are removed before the comparison and the announcement.
    const QString text = resultformat::withoutSpaces(sub_text->text());
    if (text == QStringLiteral("抽选失败")) return {};
    // In number mode the phrase gets the "号" suffix.
    return {settings::mode().numberMode ? text + QStringLiteral("号") : text};
}
