// The draw policies: record names, the reset with its notice, the round of
// an until-all draw, the extraction scope and matching by entry text.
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

using fixtures::readJson;
using fixtures::seeded;
using fixtures::texts;
using fixtures::writeRoster;
using fixtures::writeSettings;

// Reads a draw record, a JSON array under app/resource/Temp, into strings in file order. Callers
// sort the result first when the draw order is random. Every item is expected to be a string.
QStringList recordStrings(const QString& fileName) {
    QStringList out;
    for (const Json& item : readJson("app/resource/Temp/" + fileName))
        out << QString::fromStdString(item.get<std::string>());
    return out;
}

using fixtures::kHistoryOn;
using fixtures::kNameMode;

} // namespace

// init and cleanup give every test a fresh TempWorkDir, so the relative app/... paths written
// below start empty and no record or history file carries over between tests.
class DrawEngineTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TempWorkDir> work;

  private slots:
    void init() { work = std::make_unique<TempWorkDir>(); }
    void cleanup() { work.reset(); }

    // The rows pin the naming rules. Scope 0 gives Single and Multi one shared "draw" record per
    // class. Scope 1 gives each page its own "scope" record with a "_single" or "_multi" suffix.
    // Group ignores the scope and always uses "_group". The policy chooses the prefix, and Random
    // has no record, so its name is empty. For example, Multi with UntilAll and scope 1 gives
    // until_all_scope_一班_multi.json.
    void recordNames_data() {
        QTest::addColumn<DrawPage>("page");
        QTest::addColumn<Policy>("policy");
        QTest::addColumn<int>("scope");
        QTest::addColumn<QString>("name");
        const DrawPage single = DrawPage::Single, multi = DrawPage::Multi, group = DrawPage::Group;
        const Policy reboot = Policy::UntilReboot, all = Policy::UntilAll;
        QTest::newRow("single reboot 0")
            << single << reboot << 0 << "until_the_reboot_draw_一班.json";
        QTest::newRow("single reboot 1")
            << single << reboot << 1 << "until_the_reboot_scope_一班_single.json";
        QTest::newRow("single all 0") << single << all << 0 << "until_all_draw_一班.json";
        QTest::newRow("single all 1") << single << all << 1 << "until_all_scope_一班_single.json";
        QTest::newRow("multi reboot 0")
            << multi << reboot << 0 << "until_the_reboot_draw_一班.json";
        QTest::newRow("multi reboot 1")
            << multi << reboot << 1 << "until_the_reboot_scope_一班_multi.json";
        QTest::newRow("multi all 0") << multi << all << 0 << "until_all_draw_一班.json";
        QTest::newRow("multi all 1") << multi << all << 1 << "until_all_scope_一班_multi.json";
        QTest::newRow("group reboot 0")
            << group << reboot << 0 << "until_the_reboot_draw_一班_group.json";
        QTest::newRow("group reboot 1")
            << group << reboot << 1 << "until_the_reboot_draw_一班_group.json";
        QTest::newRow("group all 0") << group << all << 0 << "until_all_draw_一班_group.json";
        QTest::newRow("group all 1") << group << all << 1 << "until_all_draw_一班_group.json";
        QTest::newRow("random has none") << single << Policy::Random << 0 << "";
    }
    void recordNames() {
        QFETCH(DrawPage, page);
        QFETCH(Policy, policy);
        QFETCH(int, scope);
        QFETCH(QString, name);
        QCOMPARE(DrawEngine::recordName(page, policy, "一班", scope), name);
    }

    // Two notice texts exist, and they differ in wording and in the space after the comma. The
    // first goes with every UntilReboot draw and with UntilAll on the Single page. The second goes
    // with UntilAll on the Multi and Group pages. They are compared byte for byte.
    void resetNotice_data() {
        QTest::addColumn<DrawPage>("page");
        QTest::addColumn<Policy>("policy");
        QTest::addColumn<QString>("text");
        const QString temp =
            "所有学生都已被抽选完毕，临时记录已清除\n显示的结果为新一轮抽选的结果,您可继续抽取";
        const QString record =
            "所有学生都已被抽选完毕，记录已清除\n显示的结果为新一轮抽选的结果, 您可继续抽取";
        QTest::newRow("single reboot") << DrawPage::Single << Policy::UntilReboot << temp;
        QTest::newRow("single all") << DrawPage::Single << Policy::UntilAll << temp;
        QTest::newRow("multi reboot") << DrawPage::Multi << Policy::UntilReboot << temp;
        QTest::newRow("multi all") << DrawPage::Multi << Policy::UntilAll << record;
        QTest::newRow("group reboot") << DrawPage::Group << Policy::UntilReboot << temp;
        QTest::newRow("group all") << DrawPage::Group << Policy::UntilAll << record;
    }
    // Each page has exactly one candidate: the one roster line, or on the Group page the one line
    // of the group list that kDrawGroupNames selects. The first draw takes it without a notice.
    // The second finds nothing left, clears the record, draws again and returns Drawn together
    // with the notice.
    void resetNotice() {
        QFETCH(DrawPage, page);
        QFETCH(Policy, policy);
        QFETCH(QString, text);
        // Every page and policy resets through the same path: exhaust a roster of one.
        writeSettings(kNameMode);
        TempWorkDir::writeText("app/resource/students/一班.ini", "甲");
        TempWorkDir::writeText("app/resource/group/一班_group.ini", "一组");
        DrawEngine engine(page, seeded(1));
        const DrawSelection selection{"一班", roster::kDrawGroupNames};
        QVERIFY(engine.draw(policy, selection, 1).resetNotice.isEmpty());
        const DrawResult second = engine.draw(policy, selection, 1);
        QCOMPARE(second.status, DrawResult::Drawn);
        QCOMPARE(second.resetNotice, text);
        QCOMPARE(DrawEngine::resetNoticeTitle(), QStringLiteral("抽选完成"));
    }

    // Under UntilAll, three draws of one from three names take each name once. They are compared
    // sorted because seed 7 fixes only the order. The fourth draw starts a new round, so its
    // record holds just its own pick. History counts all four draws under "single", and the last
    // entry for that pick is tagged until_all.
    void untilAllRoundOfThree() {
        writeSettings(kHistoryOn);
        writeRoster("一班", "甲\n乙\n丙");
        DrawEngine engine(DrawPage::Single, seeded(7));
        QStringList drawn;
        for (int i = 0; i < 3; ++i) {
            const DrawResult r = engine.draw(Policy::UntilAll, {"一班", {}}, 1);
            QVERIFY(r.resetNotice.isEmpty());
            drawn << texts(r);
        }
        drawn.sort();
        QCOMPARE(drawn, (QStringList{"丙", "乙", "甲"}));
        const DrawResult fourth = engine.draw(Policy::UntilAll, {"一班", {}}, 1);
        QVERIFY(!fourth.resetNotice.isEmpty());
        QCOMPARE(recordStrings("until_all_draw_一班.json"), texts(fourth));
        const Json single = readJson("app/resource/history/一班.json")["single"];
        long long total = 0;
        for (const auto& student : single.items())
            total += student.value()["time"].size();
        QCOMPARE(total, 4LL);
        QCOMPARE(single[texts(fourth)[0].toStdString()]["time"].back()["draw_method"].begin().key(),
                 std::string("until_all"));
    }

    // When 5 are asked for but only 3 of the 6 remain, the draw returns just those 3. This short
    // round carries no notice and leaves the record holding all six. The next request for 5 resets
    // the record, which then holds exactly those 5 distinct picks in drawn order.
    void shortRoundThenReset() {
        writeSettings(kNameMode);
        writeRoster("一班", "1\n2\n3\n4\n5\n6");
        DrawEngine engine(DrawPage::Multi, seeded(3));
        QCOMPARE(engine.draw(Policy::UntilReboot, {"一班", {}}, 3).entries.size(), 3);
        const DrawResult rest = engine.draw(Policy::UntilReboot, {"一班", {}}, 5);
        QCOMPARE(rest.entries.size(), 3);
        QVERIFY(rest.resetNotice.isEmpty());
        QStringList record = recordStrings("until_the_reboot_draw_一班.json");
        record.sort();
        QCOMPARE(record, (QStringList{"1", "2", "3", "4", "5", "6"}));
        const DrawResult next = engine.draw(Policy::UntilReboot, {"一班", {}}, 5);
        QCOMPARE(next.entries.size(), 5);
        QVERIFY(!next.resetNotice.isEmpty());
        const QStringList nextTexts = texts(next);
        QCOMPARE(recordStrings("until_the_reboot_draw_一班.json"), nextTexts);
        QCOMPARE(QSet<QString>(nextTexts.begin(), nextTexts.end()).size(), 5);
    }

    // With scope 0, Single and Multi share one record: after Single takes one of two names, Multi
    // asking for 2 gets only the other name. With scope 1 the records are separate, so Multi gets
    // both. A document without a global section falls back to the shared scope.
    void extractionScope_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("multiGets");
        QTest::newRow("shared") << QByteArray(R"({"global": {"extraction_scope": 0}})") << 1;
        QTest::newRow("apart") << QByteArray(R"({"global": {"extraction_scope": 1}})") << 2;
        QTest::newRow("unreadable: shared") << QByteArray("{}") << 1;
    }
    void extractionScope() {
        QFETCH(QByteArray, settings);
        QFETCH(int, multiGets);
        writeSettings(settings);
        writeRoster("一班", "甲\n乙");
        const DrawResult single =
            DrawEngine(DrawPage::Single, seeded(5)).draw(Policy::UntilAll, {"一班", {}}, 1);
        const DrawResult multi =
            DrawEngine(DrawPage::Multi, seeded(5)).draw(Policy::UntilAll, {"一班", {}}, 2);
        QCOMPARE(multi.entries.size(), multiGets);
        if (multiGets == 1) QVERIFY(texts(multi) != texts(single));
    }

    // The record item "张 三" marks both roster lines "张三" and " 张三 " as drawn, so spaces, even
    // inside the text, do not count when matching. Only 李四 is left, and it is numbered 3 by its
    // roster line. The next draw finds no one left and resets.
    void matchingByEntryText() {
        writeSettings(kNameMode);
        writeRoster("一班", "张三\n 张三 \n李四");
        TempWorkDir::writeText("app/resource/Temp/until_all_draw_一班.json", R"(["张 三", 7])");
        DrawEngine engine(DrawPage::Single, seeded(11));
        const DrawResult first = engine.draw(Policy::UntilAll, {"一班", {}}, 1);
        QCOMPARE(first.entries, (QVector<roster::Entry>{{3, "李四"}}));
        const Json record = readJson("app/resource/Temp/until_all_draw_一班.json");
        // The appended record keeps the unmatched string and the number 7 in place. Only the new
        // pick is added at the end.
        QCOMPARE(record, Json::parse(R"(["张 三", 7, "李四"])")); // unknown items are kept
        QVERIFY(!engine.draw(Policy::UntilAll, {"一班", {}}, 1).resetNotice.isEmpty());
    }

    // Random has no record, so its empty name makes the path the Temp folder itself, and that
    // folder must not exist. UntilReboot still writes an empty record, and UntilAll writes none.
    void nothingEligible_data() {
        QTest::addColumn<Policy>("policy");
        QTest::addColumn<QByteArray>("record"); // what the record file holds afterwards, "-" none
        QTest::newRow("random") << Policy::Random << QByteArray("-");
        QTest::newRow("until reboot") << Policy::UntilReboot << QByteArray("[]");
        QTest::newRow("until all") << Policy::UntilAll << QByteArray("-");
    }
    void nothingEligible() {
        QFETCH(Policy, policy);
        QFETCH(QByteArray, record);
        writeSettings(kHistoryOn);
        // Blank lines, a line of spaces and a bracketed group heading are not candidates, so the
        // roster is left with none.
        writeRoster("一班", "\n【一组】\n  \n");
        const DrawResult r = DrawEngine(DrawPage::Single, seeded(1)).draw(policy, {"一班", {}}, 1);
        QCOMPARE(r.status, DrawResult::NoCandidates);
        QVERIFY(r.resetNotice.isEmpty());
        const QString name = DrawEngine::recordName(DrawPage::Single, policy, "一班", 0);
        const QString path = "app/resource/Temp/" + name;
        QCOMPARE(TempWorkDir::exists(path) ? TempWorkDir::readFile(path) : QByteArray("-"), record);
        QVERIFY(!TempWorkDir::exists("app/resource/history"));
    }
};

QTEST_GUILESS_MAIN(DrawEngineTest)
#include "test_draw_engine.moc"
