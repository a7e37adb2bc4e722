// The history page: whole-class statistics with zero padding and numeric
// sorting, one student's records newest first, and the notification bars.
#include "ComboBox.h"
#include "HistoryFile.h"
#include "PageFixture.h"
#include "TableWidget.h"
#include "history.h"
#include "history_settings.h"

#include <QHeaderView>
#include <QtTest>

namespace {
using pagetest::u;
// Reads column c from top to bottom; every row must have an item in that column.
QStringList column(const TableWidget* table, int c) {
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << table->item(r, c)->text();
    return out;
}
// Appends times records for name under section of 一班, each with the random draw method.
void drawn(const QString& name, const QString& section, int times) {
    for (int i = 0; i < times; ++i)
        historyfile::append(u("一班"), section, name, "random");
}
} // namespace

class TestHistoryPage : public QObject {
    Q_OBJECT
  private slots:
    void wholeClassTableIsPaddedAndSortsNumerically() {
        PageFixture f;
        f.classes({u("一班")});
        // The blank line yields no row. 【乙】 is listed as 乙, and 丙 丁 keeps its space on screen
        // while its history key is 丙丁. That gives three rows.
        f.roster(u("一班"), {u("甲"), "", u("【乙】"), u("丙 丁")});
        f.members(u("一班"), u("红队"), {u("甲")});
        f.settings();
        // The totals come out as 甲 60 + 50 = 110, 乙 5 and 丙丁 99 (all group draws).
        drawn(u("甲"), "single", 60);
        drawn(u("甲"), "multi", 50);
        drawn(u("乙"), "single", 5);
        drawn(u("丙丁"), "group", 99);
        history page;
        // No class is selected until the index is set, so the combo shows its prompt.
        QCOMPARE(page.history_setting_card->class_comboBox->currentIndex(), -1); // the prompt shows
        page.history_setting_card->class_comboBox->setCurrentIndex(0);
        TableWidget* table = page.table;
        // The header keeps the last sort (newest first, from the empty record table).
        QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        table->sortItems(0, Qt::AscendingOrder);
        QCOMPARE(table->columnCount(), 7);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(column(table, 1), (QStringList{u("甲"), u("乙"), u("丙 丁")}));
        // 甲 shows its group 红队, taken from that group's member file; the others belong to no
        // group.
        QCOMPARE(column(table, 2), (QStringList{u("红队"), "", ""}));
        // Counts are zero-padded to the width of the column's largest value. The single column
        // tops out at 60, so 5 becomes 05 and 0 becomes 00. The total column tops out at 110,
        // giving 005 and 099.
        QCOMPARE(column(table, 3), (QStringList{"60", "05", "00"}));
        QCOMPARE(column(table, 6), (QStringList{"110", "005", "099"}));
        QVERIFY(f.barTitles().contains(u("读取历史记录文件成功")));
        // Because of the padding, sorting the text ascending gives numeric order 5, 99, 110.
        table->sortItems(6, Qt::AscendingOrder);
        QCOMPARE(column(table, 6), (QStringList{"005", "099", "110"}));
    }

    // Records from the single and multi sections are merged and sorted by time, newest first. Each
    // draw_method key is turned into its readable label.
    void studentRecordsNewestFirst() {
        PageFixture f;
        f.classes({u("一班")});
        f.roster(u("一班"), {u("甲"), u("【乙】")});
        f.settings();
        TempWorkDir::writeText(
            u("app/resource/history/一班.json"),
            u("{\"single\": {\"乙\": {\"total_number_of_times\": 2, \"time\": ["
              "{\"draw_method\": {\"random\": \"2025-01-02 08:00:00\"}},"
              "{\"draw_method\": {\"until_all\": \"2025-03-04 09:00:00\"}}]}},"
              "\"multi\": {\"乙\": {\"total_number_of_times\": 1, \"time\": ["
              "{\"draw_method\": {\"until_reboot\": \"2025-02-01 10:00:00\"}}]}}}"));
        history page;
        page.history_setting_card->class_comboBox->setCurrentIndex(0);
        ComboBox* students = page.history_setting_card->student_comboBox;
        // The first student entry stands for the whole class.
        QCOMPARE(students->itemText(0), u("全班同学"));
        students->setCurrentIndex(students->findText(u("【乙】")));
        QCOMPARE(page.table->columnCount(), 2);
        QCOMPARE(column(page.table, 0), (QStringList{"2025-03-04 09:00:00", "2025-02-01 10:00:00",
                                                     "2025-01-02 08:00:00"}));
        QCOMPARE(column(page.table, 1),
                 (QStringList{u("不重复抽取(直到抽完全部人)"), u("不重复抽取(直到软件重启)"),
                              u("重复抽取")}));
    }

    void missingRosterShowsTheReadFailure() {
        PageFixture f;
        f.classes({u("一班"), u("二班")});
        f.roster(u("一班"), {u("甲")});
        f.settings();
        history page;
        page.history_setting_card->class_comboBox->setCurrentIndex(0);
        f.bars.clear();
        // 二班 is in the class list but has no roster file, so the table empties and a read-failure
        // bar is shown.
        page.history_setting_card->class_comboBox->setCurrentIndex(1);
        QCOMPARE(page.table->rowCount(), 0);
        QVERIFY(f.barTitles().contains(u("读取学生名单文件失败")));
    }
};

QTEST_MAIN(TestHistoryPage)
#include "test_history_page.moc"
