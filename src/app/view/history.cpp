/*
 * Implements the history page: a scroll area holding the settings card and a table. rebuild_table
 * reads the class and student selected on the card. It builds either that student's records or the
 * whole class's statistics, and reports a read failure with an info bar. Sorting is off while
 * cells are filled and back on afterwards; student records are then sorted by the first column,
 * descending.
 */
#include "history.h"

#include "ComboBox.h"
#include "HistoryTables.h"
#include "InfoBar.h"
#include "ScrollFrame.h"
#include "TableWidget.h"
#include "Theme.h"
#include "config.h"
#include "history_settings.h"

#include <QHeaderView>
#include <QVBoxLayout>

history::history(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("historyInterface"));
    auto* scroll = new ScrollFrame(this);
    // The content joins the frame before it is filled, so each child is
    // styled once rather than again when it moves under the frame.
    auto* content = new QWidget;
    scroll->setWidget(content);
    auto* column = new QVBoxLayout(content);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    history_setting_card = new history_SettinsCard(content);
    table = new TableWidget(content);
    table->setObjectName(QStringLiteral("history_table"));
    table->setSortingEnabled(true);
    // Columns stretch to share the table's width.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    table->setMinimumHeight(400);
    column->addWidget(history_setting_card);
    column->addWidget(table);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    // The card refills the student selector first (it connected earlier).
    connect(history_setting_card->class_comboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged), this, &history::rebuild_table);
    connect(history_setting_card->student_comboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged), this, &history::rebuild_table);
    // Repaints when the theme changes.
    connect(&Theme::instance(), &Theme::changed, this, [this] { update(); });
    // Fills the table once at construction with the card's initial selection.
    rebuild_table();
}

void history::rebuild_table() {
    const QString cls = history_setting_card->class_comboBox->currentText();
    const QString student = history_setting_card->student_comboBox->currentText();
    // kAllStudents as the student selects the whole-class table.
    const bool studentRecords = student != historytables::kAllStudents;
    const historytables::Table data = studentRecords ? historytables::studentRecords(cls, student)
                                                     : historytables::wholeClass(cls);
    // Cleared before the ok check, so a failed read leaves an empty table.
    table->setRowCount(0);
    if (!data.ok) {
        InfoBar::show(InfoBarType::Error, QStringLiteral("读取学生名单文件失败"),
                      QStringLiteral("错误信息: （请到日志文件查看）"), this, true, 5000);
        return;
    }
    // An empty result gets no success notice.
    if (!data.rows.isEmpty()) {
        InfoBar::show(InfoBarType::Success, QStringLiteral("读取历史记录文件成功"),
                      QStringLiteral("读取历史记录文件成功,班级:%1,学生:%2").arg(cls, student),
                      this, true, 6000);
    }
    showTable(data, studentRecords);
}

void history::showTable(const historytables::Table& data, bool studentRecords) {
    const QFont font = display_font(14);
    // With sorting on, each setItem re-sorts the table and moves rows, so later items would land
    // in the wrong rows.
    table->setSortingEnabled(false);
    table->setRowCount(data.rows.size());
    table->setColumnCount(data.headers.size());
    for (int r = 0; r < data.rows.size(); ++r) {
        const QStringList& cells = data.rows[r];
        // Runs over each row's own cells; a row shorter than the headers leaves its last cells
        // empty.
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignCenter);
            item->setFont(font);
            table->setItem(r, c, item);
        }
    }
    table->setHorizontalHeaderLabels(data.headers);
    table->setSortingEnabled(true);
    // Only student records get a sort; the class table keeps the order of the rows as read.
    if (studentRecords) table->sortItems(0, Qt::DescendingOrder);
}
