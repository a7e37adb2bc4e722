// What a draw draws from and writes to: unusable selections, number mode,
// group names kept out of the history, the multi page's bracket rule, frames,
// the total count, the total update's record removal and hostile names.
#include "DrawEngine.h"
#include "JsonFile.h"
#include "LogCapture.h"
#include "TempWorkDir.h"

#include "DrawFixtures.h"
#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>

#include <QtTest>
#include <memory>

// Registers the enums so QTest data columns and QFETCH can carry them.
Q_DECLARE_METATYPE(DrawPage)
Q_DECLARE_METATYPE(Policy)

namespace {

using fixtures::filesUnder;
using fixtures::readJson;
using fixtures::seeded;
using fixtures::texts;
using fixtures::writeRoster;
using fixtures::writeSettings;

using fixtures::kHistoryOn;
using fixtures::kNameMode;

} // namespace

// init and cleanup give every test a fresh TempWorkDir, so the file listings taken with filesUnder
// start from an empty tree.
class DrawSourcesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TempWorkDir> work;

  private slots:
    void init() { work = std::make_unique<TempWorkDir>(); }
    void cleanup() { work.reset(); }

    // Rows: an empty class name, the two placeholder items a class list shows when no class exists
    // or loading fails, and a member group chosen on the Group page in number mode. Each must be
    // refused as Unusable by every policy and by frame, totalCount must give -1, and no file may
    // be written.
    void unusableSelections_data() {
        QTest::addColumn<DrawPage>("page");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("group");
        QTest::newRow("empty class") << DrawPage::Single << ""
                                     << "";
        QTest::newRow("no class item") << DrawPage::Multi << "你暂未添加班级"
                                       << "";
        QTest::newRow("load failed item") << DrawPage::Single << "加载班级列表失败"
                                          << "";
        QTest::newRow("group name in number mode") << DrawPage::Group << "一班"
                                                   << "一组";
    }
    void unusableSelections() {
        QFETCH(DrawPage, page);
        QFETCH(QString, cls);
        QFETCH(QString, group);
        writeSettings(
            R"({"list_strings": {"use_lists": true}, "history": {"history_enabled": true}})");
        TempWorkDir::writeText("app/resource/group/一班_一组.ini", "甲");
        // A listing of every file, taken before the draws and compared after them, shows that
        // nothing was created.
        const QStringList before = filesUnder(".");
        DrawEngine engine(page, seeded(1));
        for (Policy p : {Policy::Random, Policy::UntilReboot, Policy::UntilAll})
            QCOMPARE(engine.draw(p, {cls, group}, 1).status, DrawResult::Unusable);
        QCOMPARE(engine.frame({cls, group}, 1).status, DrawResult::Unusable);
        QCOMPARE(engine.totalCount({cls, group}), -1);
        QCOMPARE(filesUnder("."), before);
    }

    // In number mode the entry's text is its number written out. History goes to people_一班.json,
    // not to the class's own file, even though a named roster for 一班 exists.
    void numberMode() {
        writeSettings(
            R"({"list_strings": {"use_lists": true}, "history": {"history_enabled": true}})");
        TempWorkDir::writeText("app/resource/students/people_一班.ini", "1\n2\n3\n");
        writeRoster("一班", "甲\n乙\n丙");
        const DrawResult r =
            DrawEngine(DrawPage::Single, seeded(2)).draw(Policy::Random, {"一班", {}}, 1);
        QVERIFY(r.numberMode);
        QCOMPARE(r.entries[0].text, QString::number(r.entries[0].number));
        QVERIFY(!TempWorkDir::exists("app/resource/history/一班.json"));
        const Json history = readJson("app/resource/history/people_一班.json");
        QVERIFY(history["single"].contains(r.entries[0].text.toStdString()));
    }

    // With no settings file, reading the settings fails and is logged. The draw still succeeds in
    // number mode, matching the fallback of mode(), and history is switched off with a log line,
    // so no history folder appears.
    void missingSettingsMeansNumberModeWithoutHistory() {
        TempWorkDir::writeText("app/resource/students/people_一班.ini", "1\n2\n");
        LogCapture logs;
        const DrawResult r =
            DrawEngine(DrawPage::Single, seeded(2)).draw(Policy::Random, {"一班", {}}, 1);
        QCOMPARE(r.status, DrawResult::Drawn);
        QVERIFY(r.numberMode);
        QVERIFY(logs.anyStartsWith("加载设置时出错: "));
        QVERIFY(logs.contains("历史记录功能已被禁用。"));
        QVERIFY(!TempWorkDir::exists("app/resource/history"));
    }

    // Drawing group names sets groupNames, writes no history and logs one line per drawn name, in
    // drawn order. The member file of 一组 contains a line "一组"; it can be drawn, but it is kept out
    // of the history, which ends up with only 张三 under "group".
    void groupNamesNeverRecorded() {
        writeSettings(kHistoryOn);
        TempWorkDir::writeText("app/resource/group/一班_group.ini", "一组\n二组\n三组");
        TempWorkDir::writeText("app/resource/group/一班_一组.ini", "一组\n张三");
        DrawEngine engine(DrawPage::Group, seeded(4));
        LogCapture logs;
        const DrawResult names = engine.draw(Policy::Random, {"一班", roster::kDrawGroupNames}, 2);
        QVERIFY(names.groupNames);
        QCOMPARE(names.entries.size(), 2);
        QVERIFY(!TempWorkDir::exists("app/resource/history"));
        QStringList expected;
        for (const QString& t : texts(names))
            expected << t + " 是小组名称，无需记录抽选历史。";
        QCOMPARE(logs.messages(), expected);
        // A member who bears a group's name is left out too.
        const DrawResult members = engine.draw(Policy::Random, {"一班", "一组"}, 2);
        QCOMPARE(members.entries.size(), 2);
        const Json history = readJson("app/resource/history/一班.json");
        QCOMPARE(history, Json::parse(history.dump()));
        QCOMPARE(history.size(), 1u);
        QCOMPARE(history["group"].size(), 1u);
        QVERIFY(history["group"].contains("张三"));
    }

    // On the Multi page a line with brackets inside it ("乙【旧】丙") is left out of draws and frames,
    // yet totalCount still counts it, giving 2. The Single page keeps it: twenty frames with seed
    // 9 are expected to show both lines.
    void multiPageSkipsInnerBrackets() {
        writeSettings(kNameMode);
        writeRoster("一班", "乙【旧】丙\n甲");
        DrawEngine multi(DrawPage::Multi, seeded(9));
        QCOMPARE(multi.totalCount({"一班", {}}), 2);
        QCOMPARE(texts(multi.draw(Policy::Random, {"一班", {}}, 2)), QStringList{"甲"});
        QCOMPARE(texts(multi.frame({"一班", {}}, 2)), QStringList{"甲"});
        DrawEngine single(DrawPage::Single, seeded(9));
        QSet<QString> seen;
        for (int i = 0; i < 20; ++i) {
            const QStringList picked = texts(single.frame({"一班", {}}, 1));
            seen += QSet<QString>(picked.begin(), picked.end());
        }
        QCOMPARE(seen, (QSet<QString>{"甲", "乙【旧】丙"}));
    }

    // The record marks both names as drawn, yet the frame still returns both. Frames ignore the
    // record and write no file.
    void framesWriteNothing() {
        writeSettings(kHistoryOn);
        writeRoster("一班", "甲\n乙");
        TempWorkDir::writeText("app/resource/Temp/until_all_draw_一班.json", R"(["甲","乙"])");
        const QStringList before = filesUnder(".");
        const DrawResult r = DrawEngine(DrawPage::Multi, seeded(1)).frame({"一班", {}}, 2);
        QCOMPARE(r.entries.size(), 2); // the record is ignored
        QCOMPARE(filesUnder("."), before);
    }

    // The roster counts 3: the blank line and the bracketed line are dropped, and "丁 戊" counts as
    // one entry. The group-names row counts the two lines of the group list. "二组" is listed but
    // has no member file, so it gives -1. The placeholder item gives -1 even though a file by that
    // name exists.
    void totalCount_data() {
        QTest::addColumn<DrawPage>("page");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("count");
        QTest::newRow("class roster") << DrawPage::Single << "" << 3;
        QTest::newRow("group names") << DrawPage::Group << "抽取小组组号" << 2;
        QTest::newRow("members") << DrawPage::Group << "一组" << 1;
        QTest::newRow("no member list") << DrawPage::Group << "二组" << -1;
        QTest::newRow("no group item") << DrawPage::Group << "你暂未添加小组" << -1;
    }
    void totalCount() {
        QFETCH(DrawPage, page);
        QFETCH(QString, group);
        QFETCH(int, count);
        writeSettings(kNameMode);
        writeRoster("一班", "甲\n\n【乙】\n丙\n丁 戊");
        TempWorkDir::writeText("app/resource/group/一班_group.ini", "一组\n二组");
        TempWorkDir::writeText("app/resource/group/一班_一组.ini", "甲\n【乙】");
        TempWorkDir::writeText("app/resource/group/一班_你暂未添加小组.ini", "甲");
        // No generator is passed: counting needs no random choice.
        QCOMPARE(DrawEngine(page).totalCount({"一班", group}), count);
    }

    // Exactly one record file must disappear: under scope 0 the shared draw record, under scope 1
    // the page's own scope record, and on the Group page always the group record. With no settings
    // file, Multi logs an error ending in the use-default-settings suffix and then removes the
    // shared record. Group logs nothing.
    void clearUntilRebootRecord_data() {
        QTest::addColumn<DrawPage>("page");
        QTest::addColumn<QByteArray>("settings"); // "-" for no document
        QTest::addColumn<QString>("removed");
        QTest::addColumn<bool>("logged");
        const QByteArray apart = R"({"global": {"extraction_scope": 1}})";
        QTest::newRow("single shared")
            << DrawPage::Single << QByteArray(R"({"global": {"extraction_scope": 0}})")
            << "until_the_reboot_draw_一班.json" << false;
        QTest::newRow("single apart")
            << DrawPage::Single << apart << "until_the_reboot_scope_一班_single.json" << false;
        QTest::newRow("multi apart")
            << DrawPage::Multi << apart << "until_the_reboot_scope_一班_multi.json" << false;
        QTest::newRow("no settings")
            << DrawPage::Multi << QByteArray("-") << "until_the_reboot_draw_一班.json" << true;
        QTest::newRow("group") << DrawPage::Group << QByteArray("-")
                               << "until_the_reboot_draw_一班_group.json" << false;
    }
    void clearUntilRebootRecord() {
        QFETCH(DrawPage, page);
        QFETCH(QByteArray, settings);
        QFETCH(QString, removed);
        QFETCH(bool, logged);
        if (settings != "-") writeSettings(settings);
        // UntilAll records and another class's record are planted too, to show they are left
        // alone.
        const QStringList all = {"until_the_reboot_draw_一班.json",
                                 "until_the_reboot_scope_一班_single.json",
                                 "until_the_reboot_scope_一班_multi.json",
                                 "until_the_reboot_draw_一班_group.json",
                                 "until_all_draw_一班.json",
                                 "until_the_reboot_draw_二班.json"};
        for (const QString& name : all)
            TempWorkDir::writeText("app/resource/Temp/" + name, "[]");
        LogCapture logs;
        DrawEngine(page).clearUntilRebootRecord("一班");
        for (const QString& name : all)
            QCOMPARE(TempWorkDir::exists("app/resource/Temp/" + name), name != removed);
        QCOMPARE(logs.anyStartsWith("加载设置时出错: "), logged);
        if (logged) QVERIFY(logs.messages().first().endsWith(", 使用默认设置"));
    }

    // Class names that contain a path separator or "..", and so would lead outside the roster and
    // record folders if joined into paths.
    void hostileClassNames_data() {
        QTest::addColumn<QString>("cls");
        QTest::newRow("up twice") << "../../x";
        QTest::newRow("up once") << "../x";
        QTest::newRow("subfolder") << "a/b";
        QTest::newRow("dotdot") << "..";
    }
    // For every page and policy, such a class must give NoCandidates with the name quoted in the
    // error, and totalCount must give -1. clearUntilRebootRecord must delete nothing, the file
    // listing must not change, and a roster read failure must be logged.
    void hostileClassNames() {
        QFETCH(QString, cls);
        writeSettings(kHistoryOn);
        // Plant files where the unchecked paths would lead, so that reading or
        // deleting them would show.
        TempWorkDir::writeText("app/resource/x.ini", "甲");
        TempWorkDir::writeText("app/x.ini", "甲");
        TempWorkDir::writeText("app/resource/students/a/b.ini", "甲");
        QDir().mkpath("app/resource/Temp/until_the_reboot_draw_..");
        TempWorkDir::writeText("app/resource/Temp/x.json", "[]");
        const QStringList before = filesUnder(".");
        LogCapture logs;
        for (DrawPage page : {DrawPage::Single, DrawPage::Multi, DrawPage::Group}) {
            DrawEngine engine(page, seeded(1));
            for (Policy p : {Policy::Random, Policy::UntilReboot, Policy::UntilAll}) {
                const DrawResult r = engine.draw(p, {cls, roster::kDrawGroupNames}, 1);
                QCOMPARE(r.status, DrawResult::NoCandidates);
                QVERIFY(r.error.contains(cls));
            }
            QCOMPARE(engine.totalCount({cls, roster::kDrawGroupNames}), -1);
            engine.clearUntilRebootRecord(cls);
        }
        QCOMPARE(filesUnder("."), before);
        QVERIFY(logs.anyStartsWith("读取名单文件失败: "));
    }

    // A group name that climbs out of the group folder must not reach the planted x.ini files: the
    // draw finds no candidates instead of reading them.
    void hostileGroupName() {
        writeSettings(kNameMode);
        TempWorkDir::writeText("app/resource/group/一班_x.ini", "甲");
        TempWorkDir::writeText("app/resource/x.ini", "甲");
        const DrawResult r =
            DrawEngine(DrawPage::Group, seeded(1)).draw(Policy::Random, {"一班", "../../x"}, 1);
        QCOMPARE(r.status, DrawResult::NoCandidates);
    }
};

QTEST_GUILESS_MAIN(DrawSourcesTest)
#include "test_draw_sources.moc"
