// The history append: exact serialisation after a few appends, the switch,
// the mode, and damaged files (kept as a .corrupt copy, then repaired).
#include "HistoryFile.h"
#include "LogCapture.h"
#include "TempWorkDir.h"

#include "DrawFixtures.h"
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

#include <QtTest>
#include <memory>

namespace {

using fixtures::filesUnder;

// Tests historyfile, which appends draw records to a per-class JSON file, reloads that file for
// the history view and removes it. init gives every test a fresh TempWorkDir whose settings turn
// history on in name mode, so appends land in kFile; number mode writes a people_-prefixed file
// instead. appendAt pins the draw time, which makes both the written bytes and the name of any
// .corrupt copy predictable. Damaged files are checked by parsing the result, while one test
// compares exact bytes.
const QString kFile = QStringLiteral("app/resource/history/一班.json");
// Both keys matter here: history_enabled lets append record at all, and use_lists false selects
// name mode, whose file is kFile rather than the people_ file.
const QByteArray kOn =
    R"({"history": {"history_enabled": true}, "list_strings": {"use_lists": false}})";

// Uses the same format the records store, so a stored time parses back here; text in any other
// form gives an invalid QDateTime.
QDateTime at(const QString& text) {
    return QDateTime::fromString(text, "yyyy-MM-dd HH:mm:ss");
}

// Unlike the four-argument append used elsewhere, this passes an Enabled value and a fixed time;
// the default class matches the name in kFile.
historyfile::Outcome appendAt(const QString& entry, const QString& section, const QString& policy,
                              const QString& time, const QString& cls = QStringLiteral("一班")) {
    return historyfile::append(cls, section, entry, policy, historyfile::Enabled{true, {}},
                               at(time));
}

// The expected text is written with LF line ends; on Windows they become CRLF, so the byte
// comparison expects the file in the platform's line-end form.
QByteArray platformText(QByteArray text) {
#ifdef Q_OS_WIN
    text.replace("\n", "\r\n");
#endif
    return text;
}

} // namespace

// QtTest runs each private slot as one test, calling init before it and cleanup after it, and each
// _data slot feeds the test of the same name one row at a time.
class HistoryTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TempWorkDir> work;

  private slots:
    void init() {
        // Assigning destroys the previous directory first, so no file from an earlier test is
        // seen.
        work = std::make_unique<TempWorkDir>();
        TempWorkDir::writeFile("app/Settings/Settings.json", kOn);
    }
    void cleanup() { work.reset(); }

    // Four appends at distinct times: 甲 twice in single, so its count is 2 and its time list keeps
    // both records in append order, keyed by policy. Sections and students stay in the order first
    // written (single before multi, 甲 before 丙丁) rather than sorted, and each student writes its
    // count before its time list.
    void bytesAfterAppends() {
        QCOMPARE(appendAt("甲", "single", "random", "2024-03-05 08:09:10"),
                 historyfile::Outcome::Recorded);
        // Only the first append's Outcome is checked; the later ones matter through the file they
        // leave.
        appendAt("乙", "multi", "until_all", "2024-03-05 08:09:11");
        appendAt("甲", "single", "until_reboot", "2024-03-05 10:00:00");
        appendAt("丙丁", "single", "random", "2024-12-31 23:59:59");
        const QByteArray expected = R"({
    "single": {
        "甲": {
            "total_number_of_times": 2,
            "time": [
                {
                    "draw_method": {
                        "random": "2024-03-05 08:09:10"
                    }
                },
                {
                    "draw_method": {
                        "until_reboot": "2024-03-05 10:00:00"
                    }
                }
            ]
        },
        "丙丁": {
            "total_number_of_times": 1,
            "time": [
                {
                    "draw_method": {
                        "random": "2024-12-31 23:59:59"
                    }
                }
            ]
        }
    },
    "multi": {
        "乙": {
            "total_number_of_times": 1,
            "time": [
                {
                    "draw_method": {
                        "until_all": "2024-03-05 08:09:11"
                    }
                }
            ]
        }
    }
})";
        // Byte equality also pins the four-space indent and that non-ASCII text is written as is,
        // not as escapes.
        QCOMPARE(TempWorkDir::readFile(kFile), platformText(expected));
    }

    void appendUsesTheLocalTime() {
        // The four-argument form reads the switch from settings and takes the time from the clock,
        // unlike appendAt.
        QCOMPARE(historyfile::append("一班", "group", "张三", "random"),
                 historyfile::Outcome::Recorded);
        const Json doc = jsonfile::read(kFile).value;
        const QString time =
            QString::fromStdString(doc["group"]["张三"]["time"][0]["draw_method"]["random"]);
        QVERIFY2(QRegularExpression("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$")
                     .match(time)
                     .hasMatch(),
                 qPrintable(time));
        // An hour's margin leaves room for a slow run; a time stored by a clock an hour or more
        // away from local time fails.
        QVERIFY(qAbs(at(time).secsTo(QDateTime::currentDateTime())) < 3600);
    }

    void switchOff_data() {
        // errorLogged is false only where the switch is readable and false; every other row must
        // first log a load error and fall back to the default, which leaves history off.
        QTest::addColumn<QByteArray>("settings"); // "-": no document
        QTest::addColumn<bool>("errorLogged");
        QTest::newRow("false") << QByteArray(R"({"history": {"history_enabled": false}})") << false;
        QTest::newRow("key absent") << QByteArray(R"({"history": {}})") << true;
        QTest::newRow("not a switch")
            << QByteArray(R"({"history": {"history_enabled": "yes"}})") << true;
        QTest::newRow("not JSON") << QByteArray("{") << true;
        QTest::newRow("no document") << QByteArray("-") << true;
    }
    void switchOff() {
        QFETCH(QByteArray, settings);
        QFETCH(bool, errorLogged);
        // init already wrote an enabling file, so it is removed first; otherwise the no-document
        // row would still find history on.
        QFile::remove("app/Settings/Settings.json");
        if (settings != "-") TempWorkDir::writeFile("app/Settings/Settings.json", settings);
        LogCapture logs;
        QCOMPARE(historyfile::append("一班", "single", "甲", "random"),
                 historyfile::Outcome::Disabled);
        // A disabled append creates nothing, not even the history folder.
        QVERIFY(!TempWorkDir::exists("app/resource/history"));
        QCOMPARE(logs.messages().last(), QStringLiteral("历史记录功能已被禁用。"));
        // The disabled message is always the last line; an unreadable switch adds exactly one
        // load-error line before it.
        QCOMPARE(logs.messages().size(), errorLogged ? 2 : 1);
        if (errorLogged) {
            QVERIFY(logs.messages().first().startsWith("加载历史记录设置时出错: "));
            QVERIFY(logs.messages().first().endsWith(", 使用默认设置"));
        }
    }

    void numberModeFile() {
        TempWorkDir::writeFile(
            "app/Settings/Settings.json",
            R"({"history": {"history_enabled": true}, "list_strings": {"use_lists": true}})");
        appendAt("7", "single", "random", "2024-03-05 08:09:10");
        // use_lists true switches to number mode, whose file takes the people_ prefix; the
        // name-mode file must not appear as well.
        QVERIFY(TempWorkDir::exists("app/resource/history/people_一班.json"));
        QVERIFY(!TempWorkDir::exists(kFile));
    }

    void damagedFiles_data() {
        QTest::addColumn<QByteArray>("before");
        // after is compared as parsed JSON, so key order and layout in these rows do not matter.
        QTest::addColumn<QByteArray>("after"); // the document after appending 甲 to single
        QTest::addColumn<QString>("log");      // warning that names the damage; empty: intact
        // record is what the appendAt call in damagedFiles adds; old stands for an earlier, valid
        // entry.
        const QByteArray record = R"({"draw_method": {"random": "2024-03-05 08:09:10"}})";
        const QByteArray old = R"({"draw_method": {"random": "2024-01-01 00:00:00"}})";
        const QByteArray fresh =
            R"({"single": {"甲": {"total_number_of_times": 1, "time": [)" + record + "]}}}";
        // Two warnings: reset when the whole document cannot be used, fixed when only one
        // student's entry is repaired.
        const QString reset = "历史记录文件 " + kFile + " 格式错误，已重置为空。";
        const QString fixed = "历史记录文件 " + kFile + " 中 甲 的记录格式错误，已修复";
        QTest::newRow("intact")
            << QByteArray(R"({"single": {"甲": {"total_number_of_times": 1, "time": [)" + old +
                          "]}}}")
            << QByteArray(R"({"single": {"甲": {"total_number_of_times": 2, "time": [)" + old +
                          "," + record + "]}}}")
            << QString();
        // A document that fails to parse, is not UTF-8 or is not an object is discarded whole, so
        // the result is just the new record.
        QTest::newRow("not JSON") << QByteArray("{\"single\": {") << fresh << reset;
        QTest::newRow("not UTF-8") << QByteArray("{\"\xFF\": 1}") << fresh << reset;
        QTest::newRow("top level array") << QByteArray("[1, 2]") << fresh << reset;
        // A section that is not an object is rebuilt on its own, leaving multi untouched, and is
        // reported with the student-level message.
        QTest::newRow("section not an object")
            << QByteArray(R"({"single": 5, "multi": {}})")
            << QByteArray(R"({"single": {"甲": {"total_number_of_times": 1, "time": [)" + record +
                          "]}}, \"multi\": {}}")
            << "历史记录文件 " + kFile + " 中 甲 的记录格式错误，已修复";
        // The stored count is kept and raised from 3 to 4 even though the rebuilt time list holds
        // only the new record.
        QTest::newRow("student without time")
            << QByteArray(R"({"single": {"甲": {"total_number_of_times": 3}}})")
            << QByteArray(R"({"single": {"甲": {"total_number_of_times": 4, "time": [)" + record +
                          "]}}}")
            << fixed;
        QTest::newRow("student not an object")
            << QByteArray(R"({"single": {"甲": "x"}})") << fresh << fixed;
        // Other keys such as note survive the repair, and the old entry stays ahead of the new one
        // with a count of 2.
        QTest::newRow("count not a number")
            << QByteArray(R"({"single": {"甲": {"time": [)" + old +
                          R"(], "total_number_of_times": "1", "note": 1}}})")
            << QByteArray(R"({"single": {"甲": {"total_number_of_times": 2, "time": [)" + old +
                          "," + record + R"(], "note": 1}}})")
            << fixed;
    }
    void damagedFiles() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QString, log);
        TempWorkDir::writeFile(kFile, before);
        LogCapture logs;
        QCOMPARE(appendAt("甲", "single", "random", "2024-03-05 08:09:10"),
                 historyfile::Outcome::Recorded);
        QCOMPARE(jsonfile::read(kFile).value, Json::parse(after));
        // The suffix is the append time as yyyyMMdd-HHmmss, so it follows from appendAt's fixed
        // time.
        const QString copy = kFile + ".corrupt-20240305-080910";
        // An intact file leaves no copy and no log line at all.
        if (log.isEmpty()) {
            QVERIFY(!TempWorkDir::exists(copy));
            QVERIFY(logs.messages().isEmpty());
            return;
        }
        // The copy keeps the damaged bytes exactly, and both the damage warning and the copy's
        // path are logged.
        QCOMPARE(TempWorkDir::readFile(copy), before);
        QVERIFY2(logs.contains(log), qPrintable(logs.messages().join('|')));
        QVERIFY(logs.contains("格式错误的历史记录文件已另存为: " + copy));
    }

    // When a copy of that name already exists it is left alone, and the new copy takes the same
    // name with -2 appended.
    void copiesNeverOverwriteEachOther() {
        const QString copy = kFile + ".corrupt-20240305-080910";
        TempWorkDir::writeFile(copy, "earlier copy");
        TempWorkDir::writeFile(kFile, "not json");
        appendAt("甲", "single", "random", "2024-03-05 08:09:10");
        QCOMPARE(TempWorkDir::readFile(copy), QByteArray("earlier copy"));
        QCOMPARE(TempWorkDir::readFile(copy + "-2"), QByteArray("not json"));
    }

    void unreadableFileIsLeftAlone() {
        // mkpath makes a folder at the file's own path, so reading fails for a reason other than
        // damage.
        QDir().mkpath(kFile); // a folder where the file should be
        LogCapture logs;
        // A read failure is Failed, not a repair: nothing is moved, copied or reset.
        QCOMPARE(appendAt("甲", "single", "random", "2024-03-05 08:09:10"),
                 historyfile::Outcome::Failed);
        QVERIFY(QFileInfo(kFile).isDir());
        QVERIFY(logs.anyStartsWith("读取历史记录文件失败: "));
        // A missing file loads as an empty object, but an unreadable one makes load report not ok.
        QVERIFY(!historyfile::load("一班", false).ok);
    }

    void hostileClassNames_data() {
        QTest::addColumn<QString>("cls");
        // Rows cover climbing out of the history folder, naming a subfolder, a bare .. and an
        // empty name.
        QTest::newRow("up twice") << "../../x";
        QTest::newRow("subfolder") << "a/b";
        QTest::newRow("dotdot") << "..";
        QTest::newRow("empty") << "";
    }
    void hostileClassNames() {
        QFETCH(QString, cls);
        // x.json gives the relative names a real file to reach; comparing filesUnder before and
        // after shows that none of the three calls created or deleted any file.
        TempWorkDir::writeText("app/resource/x.json", "{}");
        const QStringList before = filesUnder(".");
        LogCapture logs;
        QCOMPARE(appendAt("甲", "single", "random", "2024-03-05 08:09:10", cls),
                 historyfile::Outcome::Failed);
        // remove answers NotFound rather than touching anything outside a class's own file.
        QCOMPARE(historyfile::remove(cls, false), historyfile::RemoveResult::NotFound);
        QVERIFY(!historyfile::load(cls, false).ok);
        QCOMPARE(filesUnder("."), before);
        QVERIFY(logs.anyStartsWith("写入历史记录失败: "));
    }

    void loadForTheView_data() {
        // For the view, a missing file, unparseable text and a top-level array all load as ok with
        // an empty object; only an object passes through.
        QTest::addColumn<QByteArray>("bytes"); // "-": no file
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("missing") << QByteArray("-") << QByteArray("{}");
        QTest::newRow("not JSON") << QByteArray("{") << QByteArray("{}");
        QTest::newRow("array") << QByteArray("[]") << QByteArray("{}");
        QTest::newRow("object") << QByteArray(R"({"single": {}})")
                                << QByteArray(R"({"single": {}})");
    }
    void loadForTheView() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, value);
        if (bytes != "-") TempWorkDir::writeFile(kFile, bytes);
        // false selects the name-mode file, which is kFile.
        const historyfile::Document doc = historyfile::load("一班", false);
        QVERIFY(doc.ok);
        QCOMPARE(doc.value, Json::parse(value));
    }

    void removeOnlyTheModesFile() {
        TempWorkDir::writeText(kFile, "{}");
        TempWorkDir::writeText("app/resource/history/people_一班.json", "{}");
        // true selects the number-mode people_ file; the name-mode file for the same class stays.
        QCOMPARE(historyfile::remove("一班", true), historyfile::RemoveResult::Removed);
        QVERIFY(TempWorkDir::exists(kFile));
        // With that file gone, a second remove finds nothing and still leaves kFile alone.
        QCOMPARE(historyfile::remove("一班", true), historyfile::RemoveResult::NotFound);
    }
};

// Expands to a main that runs HistoryTest under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(HistoryTest)
#include "test_history.moc"
