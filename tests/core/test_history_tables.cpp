// The history view's tables as data: zero-padding widths, departed markers,
// groups, number mode, the student record table and the failure cases.
#include "HistoryTables.h"
#include "LogCapture.h"
#include "TempWorkDir.h"

#include <QtTest>
#include <memory>

using historytables::Table;

namespace {

// Tests historytables, which turns a class roster, its group files and its history JSON into rows
// for the history view. init gives each test a fresh TempWorkDir in name mode with an empty group
// folder, since a missing group folder is itself a failure. wholeClass yields one row per roster
// line: index, name, group, the single, multi and group counts and their total, each numeric
// column zero-padded to the width of its largest value. studentRecords lists one student's draws
// with a label per policy, and studentChoices builds the selector list.
const QByteArray kNameMode = R"({"list_strings": {"use_lists": false}})";

void writeHistory(const QString& file, const QByteArray& json) {
    // Every history file lives in the same folder; only the file name varies, with the people_
    // prefix for number mode.
    TempWorkDir::writeFile("app/resource/history/" + file, json);
}

// A student object with `count` draws of one policy.
QByteArray student(int count, const char* policy = "random") {
    QByteArray records;
    for (int i = 0; i < count; ++i)
        records += QByteArray(i ? "," : "") + R"({"draw_method": {")" + policy +
                   R"(": "2024-03-0)" + QByteArray::number(1 + i % 9) + R"( 08:00:00"}})";
    return R"({"total_number_of_times": )" + QByteArray::number(count) + R"(, "time": [)" +
           records + "]}";
}

// Assumes every row has more than c cells.
QStringList column(const Table& t, int c) {
    QStringList out;
    for (const QStringList& row : t.rows)
        out << row[c];
    return out;
}

} // namespace

class HistoryTablesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TempWorkDir> work;

  private slots:
    void init() {
        work = std::make_unique<TempWorkDir>();
        TempWorkDir::writeFile("app/Settings/Settings.json", kNameMode);
        QDir().mkpath("app/resource/group");
    }
    void cleanup() { work.reset(); }

    void numberColumnWidth_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // The index column is padded to the digit count of the number of rows: 9 rows need one
        // digit, 45 need two, 100 need three.
        QTest::newRow("9 lines") << 9 << "1"
                                 << "9";
        QTest::newRow("45 lines") << 45 << "01"
                                  << "45";
        QTest::newRow("100 lines") << 100 << "001"
                                   << "100";
    }
    void numberColumnWidth() {
        QFETCH(int, lines);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QStringList names;
        for (int i = 1; i <= lines; ++i)
            names << QString("学生%1").arg(i);
        TempWorkDir::writeText("app/resource/students/一班.ini", names.join('\n'));
        const Table t = historytables::wholeClass("一班");
        QVERIFY(t.ok);
        QCOMPARE(t.headers, historytables::wholeClassHeaders());
        QCOMPARE(t.rows.size(), lines);
        QCOMPARE(t.rows.first()[0], first);
        QCOMPARE(t.rows.last()[0], last);
    }

    void wholeClass() {
        // The blank line is skipped, so five lines give four rows; 【乙】 is shown without its
        // brackets and 丙 丁 keeps its inner space.
        TempWorkDir::writeText("app/resource/students/一班.ini", "甲\n\n【乙】\n丙 丁\n戊");
        // The group file lists 甲 and 【乙】, so both get the group; the class's group list names
        // 第1小组_红, of which the column shows only 红.
        TempWorkDir::writeText("app/resource/group/一班_第1小组_红.ini", "甲\n【乙】");
        TempWorkDir::writeText("app/resource/group/一班_group.ini", "第1小组_红");
        // 丙丁 is the history key for the roster's 丙 丁, so inner spaces are dropped for the lookup.
        writeHistory("一班.json", R"({"single": {"甲": )" + student(5) + R"(, "乙": )" +
                                      student(12) + R"(}, "multi": {"丙丁": )" + student(50) +
                                      R"(}, "group": {"丙丁": )" + student(60) + R"(, "戊": )" +
                                      student(99) + "}}");
        const Table t = historytables::wholeClass("一班");
        QVERIFY(t.ok);
        // Worked widths: single peaks at 12 and group at 99, so both take two digits (05, 00);
        // totals reach 50+60=110, so every total takes three digits (005, 099).
        QCOMPARE(t.rows, (QVector<QStringList>{
                             {"1", "甲", "红", "05", "00", "00", "005"},
                             {"2", "乙", "红", "12", "00", "00", "012"},
                             {"3", "丙 丁", "", "00", "50", "60", "110"},
                             {"4", "戊", "", "00", "00", "99", "099"},
                         }));
    }

    void numberMode() {
        TempWorkDir::writeFile("app/Settings/Settings.json",
                               R"({"list_strings": {"use_lists": true}})");
        // In number mode the people_ roster and history are read, and the name-mode files with
        // their 7 draws are ignored; the trailing newline adds no row.
        TempWorkDir::writeText("app/resource/students/people_一班.ini", "1\n2\n");
        TempWorkDir::writeText("app/resource/students/一班.ini", "甲\n乙");
        writeHistory("people_一班.json", R"({"single": {"2": )" + student(3) + "}}");
        writeHistory("一班.json", R"({"single": {"甲": )" + student(7) + "}}");
        const Table t = historytables::wholeClass("一班");
        // Name and group stay empty, and with no count above 9 every numeric column is one digit.
        QCOMPARE(t.rows, (QVector<QStringList>{{"1", "", "", "0", "0", "0", "0"},
                                               {"2", "", "", "3", "0", "0", "3"}}));
    }

    void missingSettingsMeansNumberMode() {
        QFile::remove("app/Settings/Settings.json");
        TempWorkDir::writeText("app/resource/students/people_一班.ini", "1\n");
        LogCapture logs;
        // With no settings the table falls back to number mode; the second argument is the tail
        // appended to the logged load error.
        const Table t = historytables::wholeClass("一班", ", 使用默认显示仅学号记录历史");
        QVERIFY(t.ok);
        QCOMPARE(t.rows.size(), 1);
        QVERIFY(logs.messages().first().startsWith("加载设置时出错: "));
        QVERIFY(logs.messages().first().endsWith(", 使用默认显示仅学号记录历史"));
    }

    void zeroCountsWithoutHistory_data() {
        // Absent, unparseable or non-object history gives zero counts with no log line, unlike a
        // broken student entry in failures, which fails the table.
        QTest::addColumn<QByteArray>("history"); // "-": no file
        QTest::newRow("no file") << QByteArray("-");
        QTest::newRow("not JSON") << QByteArray("{\"single\"");
        QTest::newRow("not an object") << QByteArray("[1]");
    }
    void zeroCountsWithoutHistory() {
        QFETCH(QByteArray, history);
        if (history != "-") writeHistory("一班.json", history);
        TempWorkDir::writeText("app/resource/students/一班.ini", "甲\n乙");
        LogCapture logs;
        const Table t = historytables::wholeClass("一班");
        QVERIFY(t.ok);
        QCOMPARE(column(t, 6), (QStringList{"0", "0"}));
        QVERIFY(logs.messages().isEmpty());
    }

    void failures_data() {
        QTest::addColumn<QByteArray>("settings");
        // Each row breaks one input while the others stay valid. Unparseable settings fail here,
        // although missing settings only fall back.
        QTest::addColumn<QByteArray>("roster"); // "-": no roster
        QTest::addColumn<bool>("groupFolder");
        QTest::addColumn<QByteArray>("history");
        const QByteArray name = kNameMode;
        QTest::newRow("no roster") << name << QByteArray("-") << true << QByteArray("{}");
        QTest::newRow("roster not UTF-8") << name << QByteArray("\xFF") << true << QByteArray("{}");
        QTest::newRow("no group folder") << name << QByteArray("甲") << false << QByteArray("{}");
        QTest::newRow("settings not JSON")
            << QByteArray("{") << QByteArray("甲") << true << QByteArray("{}");
        // Inside a parseable object, a student lacking its count or time, a count given as a
        // string, or a section that is not an object fails the whole table.
        QTest::newRow("student without count")
            << name << QByteArray("甲") << true << QByteArray(R"({"multi": {"甲": {"time": []}}})");
        QTest::newRow("student without time")
            << name << QByteArray("甲") << true
            << QByteArray(R"({"multi": {"甲": {"total_number_of_times": 1}}})");
        QTest::newRow("count not a number")
            << name << QByteArray("甲") << true
            << QByteArray(R"({"multi": {"甲": {"total_number_of_times": "1", "time": []}}})");
        QTest::newRow("section not an object")
            << name << QByteArray("甲") << true << QByteArray(R"({"group": 3})");
    }
    void failures() {
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, roster);
        QFETCH(bool, groupFolder);
        QFETCH(QByteArray, history);
        TempWorkDir::writeFile("app/Settings/Settings.json", settings);
        if (roster != "-") TempWorkDir::writeFile("app/resource/students/一班.ini", roster);
        // removeRecursively deletes the folder init created.
        if (!groupFolder) QDir("app/resource/group").removeRecursively();
        writeHistory("一班.json", history);
        LogCapture logs;
        const Table t = historytables::wholeClass("一班");
        QVERIFY(!t.ok);
        QVERIFY(t.rows.isEmpty());
        // Whatever the cause, t.error is logged after the roster-read prefix.
        QVERIFY(logs.contains("读取学生名单文件失败: " + t.error));
    }

    void noClassNoRows() {
        // An empty class is not an error: both tables are ok and empty, and the record headers are
        // still set.
        const Table whole = historytables::wholeClass("");
        const Table records = historytables::studentRecords("", "甲");
        QVERIFY(whole.ok && records.ok);
        QVERIFY(whole.rows.isEmpty() && records.rows.isEmpty());
        QCOMPARE(records.headers, historytables::recordHeaders());
    }

    void studentRecords_data() {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QVector<QStringList>>("rows");
        // 【乙】 matches the history key 乙. Rows follow the file, the multi section before group and
        // each list in stored order, not by time; an empty draw_method gives two empty cells, and
        // an unknown policy key is shown as it is, with its time.
        QTest::newRow("departed, in section order")
            << "【乙】"
            << QVector<QStringList>{{"2024-03-02 08:00:00", "不重复抽取(直到软件重启)"},
                                    {"2024-03-01 08:00:00", "重复抽取"},
                                    {"2024-03-04 08:00:00", "不重复抽取(直到抽完全部人)"},
                                    {"", ""},
                                    {"2024-03-05 08:00:00", "unknown"}};
        // 丙 丁 finds the 丙丁 entry, just as in wholeClass.
        QTest::newRow("inner space")
            << "丙 丁" << QVector<QStringList>{{"2024-03-01 08:00:00", "重复抽取"}};
        // A student with no history gives no rows while the table stays ok.
        QTest::newRow("never drawn") << "戊" << QVector<QStringList>{};
    }
    void studentRecords() {
        QFETCH(QString, selected);
        QFETCH(QVector<QStringList>, rows);
        writeHistory("一班.json", R"({"multi": {"乙": {"total_number_of_times": 2, "time": [
                {"draw_method": {"until_reboot": "2024-03-02 08:00:00"}},
                {"draw_method": {"random": "2024-03-01 08:00:00"}}]}, "丙丁": )" +
                                      student(1) + R"(},
            "group": {"乙": {"total_number_of_times": 3, "time": [
                {"draw_method": {"until_all": "2024-03-04 08:00:00"}}, {"draw_method": {}},
                {"draw_method": {"unknown": "2024-03-05 08:00:00"}}]}}})");
        const Table t = historytables::studentRecords("一班", selected);
        QVERIFY(t.ok);
        QCOMPARE(t.rows, rows);
    }

    void studentChoices() {
        LogCapture logs;
        // Names are trimmed and blank lines dropped, but the departed brackets are kept; the
        // whole-class entry always comes first.
        TempWorkDir::writeText("app/resource/students/一班.ini", " 甲 \n\n【乙】");
        historytables::StudentChoices c = historytables::studentChoices("一班");
        // replace true means the caller should swap in items.
        QVERIFY(c.replace);
        QCOMPARE(c.items, (QStringList{"全班同学", "甲", "【乙】"}));
        QVERIFY(!historytables::studentChoices("二班").replace); // no roster: left as it is
        // An unparseable settings file also leaves the list as it is, and logs the failure.
        TempWorkDir::writeFile("app/Settings/Settings.json", "{");
        QVERIFY(!historytables::studentChoices("一班").replace);
        QVERIFY(logs.anyStartsWith("加载学生名称失败: "));
    }

    void padding_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        // zeroPadded pads on the left to width and never cuts a longer number; width 0 leaves the
        // digits alone, and zero still fills the width.
        QTest::newRow("padded") << 5 << 2 << "05";
        QTest::newRow("already wide") << 123 << 2 << "123";
        QTest::newRow("width 0") << 7 << 0 << "7";
        QTest::newRow("zero") << 0 << 3 << "000";
    }
    void padding() {
        QFETCH(int, value);
        QFETCH(int, width);
        QFETCH(QString, text);
        QCOMPARE(historytables::zeroPadded(value, width), text);
    }
};

// Expands to a main that runs HistoryTablesTest under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(HistoryTablesTest)
#include "test_history_tables.moc"
