// Clean-up of until-restart exclusion records at start and quit.
#include "LogCapture.h"
#include "RecordCleanup.h"
#include "TempWorkDir.h"

#include <QDir>
#include <QtTest>
#include <memory>

namespace {
// These three names are the until-restart exclusion records that the cleanup deletes whenever
// removal applies. Each one starts with until_the_reboot_ and ends in .json.
const QStringList kUntilRestart = {"until_the_reboot_draw_一班.json",
                                   "until_the_reboot_draw_一班_group.json",
                                   "until_the_reboot_scope_一班_single.json"};
// These must survive in every row. The .bak name shares the until-restart prefix, so a prefix
// match alone would wrongly delete it. The until_all records and the unrelated notes.json must
// also stay.
const QStringList kKept = {"until_all_draw_一班.json", "until_all_scope_一班_multi.json",
                           "notes.json", "until_the_reboot_draw_一班.json.bak"};
} // namespace

class RecordCleanupTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TempWorkDir> work;

  private slots:
    void init() { work = std::make_unique<TempWorkDir>(); }
    void cleanup() { work.reset(); }

    // Mode 1 removes the records, and modes 0 and 2 keep them. Any failure to get a numeric
    // draw_mode falls back to removing and logs the error. That covers a missing file, bad JSON,
    // an absent key or a string value.
    void removesRecords_data() {
        QTest::addColumn<QByteArray>("settings"); // "-": no document
        QTest::addColumn<bool>("removes");
        QTest::addColumn<bool>("fallbackLogged");
        QTest::newRow("repeats allowed")
            << QByteArray(R"({"global": {"draw_mode": 0}})") << false << false;
        QTest::newRow("until restart")
            << QByteArray(R"({"global": {"draw_mode": 1}})") << true << false;
        QTest::newRow("until all")
            << QByteArray(R"({"global": {"draw_mode": 2}})") << false << false;
        QTest::newRow("no document") << QByteArray("-") << true << true;
        QTest::newRow("not JSON") << QByteArray("{") << true << true;
        QTest::newRow("key absent") << QByteArray(R"({"global": {}})") << true << true;
        QTest::newRow("not a number")
            << QByteArray(R"({"global": {"draw_mode": "2"}})") << true << true;
    }
    void removesRecords() {
        QFETCH(QByteArray, settings);
        QFETCH(bool, removes);
        QFETCH(bool, fallbackLogged);
        // The "-" row writes no settings file, so the cleanup meets a missing document and must
        // take the fallback path.
        if (settings != "-") TempWorkDir::writeFile("app/Settings/Settings.json", settings);
        for (const QString& name : kUntilRestart + kKept)
            TempWorkDir::writeText("app/resource/Temp/" + name, "[]");
        LogCapture logs;
        records::start_cleanup();
        for (const QString& name : kUntilRestart) {
            QCOMPARE(TempWorkDir::exists("app/resource/Temp/" + name), !removes);
            // Each removed record must be logged with its relative path, and nothing is logged for
            // a file that stays.
            QCOMPARE(logs.contains("已清理临时抽取记录文件: app/resource/Temp/" + name), removes);
        }
        for (const QString& name : kKept)
            QVERIFY(TempWorkDir::exists("app/resource/Temp/" + name));
        QCOMPARE(logs.anyStartsWith("加载抽选模式设置时出错: "), fallbackLogged);
        // In fallback rows the error line must come first and end with the default-mode suffix,
        // before any per-file removal lines.
        if (fallbackLogged)
            QVERIFY(logs.messages().first().endsWith(
                ", 使用默认:不重复抽取(直到软件重启)模式来清理临时抽取记录文件"));
    }

    // Even with removal mode on, a missing Temp folder must produce no log lines and must not be
    // created by the cleanup.
    void noTempFolder() {
        TempWorkDir::writeFile("app/Settings/Settings.json", R"({"global": {"draw_mode": 1}})");
        LogCapture logs;
        records::start_cleanup();
        QVERIFY(logs.messages().isEmpty());
        QVERIFY(!QDir("app/resource/Temp").exists());
    }
};

QTEST_GUILESS_MAIN(RecordCleanupTest)
#include "test_record_cleanup.moc"
