// The draw engine: record names, the three policies with their reset, the
// extraction scope, history recording (group names kept out), number mode,
// unusable selections, hostile class names and the uniform choice.
#include "DrawEngine.h"
#include "JsonFile.h"
#include "LogCapture.h"
#include "TempWorkDir.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QtTest>
#include <memory>

Q_DECLARE_METATYPE(DrawPage)
Q_DECLARE_METATYPE(Policy)

namespace {

RandomSource seeded(quint32 seed) {
    auto generator = std::make_shared<QRandomGenerator>(seed);
    return [generator](quint32 bound) { return generator->bounded(bound); };
}

void writeSettings(const QByteArray& json) { TempWorkDir::writeFile("app/Settings/Settings.json", json); }

void writeRoster(const QString& cls, const QString& text) {
    TempWorkDir::writeText("app/resource/students/" + cls + ".ini", text);
}

Json readJson(const QString& path) { return jsonfile::read(path).value; }

QStringList texts(const DrawResult& r) {
    QStringList out;
    for (const roster::Entry& e : r.entries) out << e.text;
    return out;
}

QStringList recordStrings(const QString& fileName) {
    QStringList out;
    for (const Json& item : readJson("app/resource/Temp/" + fileName))
        out << QString::fromStdString(item.get<std::string>());
    return out;
}

QStringList filesUnder(const QString& root) {
    QStringList out;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}

const QByteArray kHistoryOn = R"({"history": {"history_enabled": true}})";
// A document without use_lists: name mode, history off. Without any
// document the draws would use number mode.
const QByteArray kNameMode = R"({"global": {}})";

} // namespace

class DrawEngineTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TempWorkDir> work;

private slots:
    void init() { work = std::make_unique<TempWorkDir>(); }
    void cleanup() { work.reset(); }

    void recordNames_data() {
        QTest::addColumn<DrawPage>("page");
        QTest::addColumn<Policy>("policy");
        QTest::addColumn<int>("scope");
        QTest::addColumn<QString>("name");
        const DrawPage single = DrawPage::Single, multi = DrawPage::Multi, group = DrawPage::Group;
        const Policy reboot = Policy::UntilReboot, all = Policy::UntilAll;
        QTest::newRow("single reboot 0") << single << reboot << 0 << "until_the_reboot_draw_一班.json";
        QTest::newRow("single reboot 1") << single << reboot << 1 << "until_the_reboot_scope_一班_single.json";
        QTest::newRow("single all 0") << single << all << 0 << "until_all_draw_一班.json";
        QTest::newRow("single all 1") << single << all << 1 << "until_all_scope_一班_single.json";
        QTest::newRow("multi reboot 0") << multi << reboot << 0 << "until_the_reboot_draw_一班.json";
        QTest::newRow("multi reboot 1") << multi << reboot << 1 << "until_the_reboot_scope_一班_multi.json";
        QTest::newRow("multi all 0") << multi << all << 0 << "until_all_draw_一班.json";
        QTest::newRow("multi all 1") << multi << all << 1 << "until_all_scope_一班_multi.json";
        QTest::newRow("group reboot 0") << group << reboot << 0 << "until_the_reboot_draw_一班_group.json";
        QTest::newRow("group reboot 1") << group << reboot << 1 << "until_the_reboot_draw_一班_group.json";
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

    void resetNotice_data() {
        QTest::addColumn<DrawPage>("page");
        QTest::addColumn<Policy>("policy");
        QTest::addColumn<QString>("text");
        const QString temp = "所有学生都已被抽选完毕，临时记录已清除\n显示的结果为新一轮抽选的结果,您可继续抽取";
        const QString record = "所有学生都已被抽选完毕，记录已清除\n显示的结果为新一轮抽选的结果, 您可继续抽取";
        QTest::newRow("single reboot") << DrawPage::Single << Policy::UntilReboot << temp;
        QTest::newRow("single all") << DrawPage::Single << Policy::UntilAll << temp;
        QTest::newRow("multi reboot") << DrawPage::Multi << Policy::UntilReboot << temp;
        QTest::newRow("multi all") << DrawPage::Multi << Policy::UntilAll << record;
        QTest::newRow("group reboot") << DrawPage::Group << Policy::UntilReboot << temp;
        QTest::newRow("group all") << DrawPage::Group << Policy::UntilAll << record;
    }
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
        for (const auto& student : single.items()) total += student.value()["time"].size();
        QCOMPARE(total, 4LL);
        QCOMPARE(single[texts(fourth)[0].toStdString()]["time"].back()["draw_method"].begin().key(),
                 std::string("until_all"));
    }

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
        const DrawResult single = DrawEngine(DrawPage::Single, seeded(5)).draw(Policy::UntilAll, {"一班", {}}, 1);
        const DrawResult multi = DrawEngine(DrawPage::Multi, seeded(5)).draw(Policy::UntilAll, {"一班", {}}, 2);
        QCOMPARE(multi.entries.size(), multiGets);
        if (multiGets == 1) QVERIFY(texts(multi) != texts(single));
    }

    void matchingByEntryText() {
        writeSettings(kNameMode);
        writeRoster("一班", "张三\n 张三 \n李四");
        TempWorkDir::writeText("app/resource/Temp/until_all_draw_一班.json", R"(["张 三", 7])");
        DrawEngine engine(DrawPage::Single, seeded(11));
        const DrawResult first = engine.draw(Policy::UntilAll, {"一班", {}}, 1);
        QCOMPARE(first.entries, (QVector<roster::Entry>{{3, "李四"}}));
        const Json record = readJson("app/resource/Temp/until_all_draw_一班.json");
        QCOMPARE(record, Json::parse(R"(["张 三", 7, "李四"])")); // unknown items are kept
        QVERIFY(!engine.draw(Policy::UntilAll, {"一班", {}}, 1).resetNotice.isEmpty());
    }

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
        writeRoster("一班", "\n【一组】\n  \n");
        const DrawResult r = DrawEngine(DrawPage::Single, seeded(1)).draw(policy, {"一班", {}}, 1);
        QCOMPARE(r.status, DrawResult::NoCandidates);
        QVERIFY(r.resetNotice.isEmpty());
        const QString name = DrawEngine::recordName(DrawPage::Single, policy, "一班", 0);
        const QString path = "app/resource/Temp/" + name;
        QCOMPARE(TempWorkDir::exists(path) ? TempWorkDir::readFile(path) : QByteArray("-"), record);
        QVERIFY(!TempWorkDir::exists("app/resource/history"));
    }

    void unusableSelections_data() {
        QTest::addColumn<DrawPage>("page");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("group");
        QTest::newRow("empty class") << DrawPage::Single << "" << "";
        QTest::newRow("no class item") << DrawPage::Multi << "你暂未添加班级" << "";
        QTest::newRow("load failed item") << DrawPage::Single << "加载班级列表失败" << "";
        QTest::newRow("group name in number mode") << DrawPage::Group << "一班" << "一组";
    }
    void unusableSelections() {
        QFETCH(DrawPage, page);
        QFETCH(QString, cls);
        QFETCH(QString, group);
        writeSettings(R"({"list_strings": {"use_lists": true}, "history": {"history_enabled": true}})");
        TempWorkDir::writeText("app/resource/group/一班_一组.ini", "甲");
        const QStringList before = filesUnder(".");
        DrawEngine engine(page, seeded(1));
        for (Policy p : {Policy::Random, Policy::UntilReboot, Policy::UntilAll})
            QCOMPARE(engine.draw(p, {cls, group}, 1).status, DrawResult::Unusable);
        QCOMPARE(engine.frame({cls, group}, 1).status, DrawResult::Unusable);
        QCOMPARE(engine.totalCount({cls, group}), -1);
        QCOMPARE(filesUnder("."), before);
    }

    void numberMode() {
        writeSettings(R"({"list_strings": {"use_lists": true}, "history": {"history_enabled": true}})");
        TempWorkDir::writeText("app/resource/students/people_一班.ini", "1\n2\n3\n");
        writeRoster("一班", "甲\n乙\n丙");
        const DrawResult r = DrawEngine(DrawPage::Single, seeded(2)).draw(Policy::Random, {"一班", {}}, 1);
        QVERIFY(r.numberMode);
        QCOMPARE(r.entries[0].text, QString::number(r.entries[0].number));
        QVERIFY(!TempWorkDir::exists("app/resource/history/一班.json"));
        const Json history = readJson("app/resource/history/people_一班.json");
        QVERIFY(history["single"].contains(r.entries[0].text.toStdString()));
    }

    void missingSettingsMeansNumberModeWithoutHistory() {
        TempWorkDir::writeText("app/resource/students/people_一班.ini", "1\n2\n");
        LogCapture logs;
        const DrawResult r = DrawEngine(DrawPage::Single, seeded(2)).draw(Policy::Random, {"一班", {}}, 1);
        QCOMPARE(r.status, DrawResult::Drawn);
        QVERIFY(r.numberMode);
        QVERIFY(logs.anyStartsWith("加载设置时出错: "));
        QVERIFY(logs.contains("历史记录功能已被禁用。"));
        QVERIFY(!TempWorkDir::exists("app/resource/history"));
    }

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
        for (const QString& t : texts(names)) expected << t + " 是小组名称，无需记录抽选历史。";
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

    void framesWriteNothing() {
        writeSettings(kHistoryOn);
        writeRoster("一班", "甲\n乙");
        TempWorkDir::writeText("app/resource/Temp/until_all_draw_一班.json", R"(["甲","乙"])");
        const QStringList before = filesUnder(".");
        const DrawResult r = DrawEngine(DrawPage::Multi, seeded(1)).frame({"一班", {}}, 2);
        QCOMPARE(r.entries.size(), 2); // the record is ignored
        QCOMPARE(filesUnder("."), before);
    }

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
        QCOMPARE(DrawEngine(page).totalCount({"一班", group}), count);
    }

    void clearUntilRebootRecord_data() {
        QTest::addColumn<DrawPage>("page");
        QTest::addColumn<QByteArray>("settings"); // "-" for no document
        QTest::addColumn<QString>("removed");
        QTest::addColumn<bool>("logged");
        const QByteArray apart = R"({"global": {"extraction_scope": 1}})";
        QTest::newRow("single shared") << DrawPage::Single << QByteArray(R"({"global": {"extraction_scope": 0}})")
                                       << "until_the_reboot_draw_一班.json" << false;
        QTest::newRow("single apart") << DrawPage::Single << apart << "until_the_reboot_scope_一班_single.json" << false;
        QTest::newRow("multi apart") << DrawPage::Multi << apart << "until_the_reboot_scope_一班_multi.json" << false;
        QTest::newRow("no settings") << DrawPage::Multi << QByteArray("-") << "until_the_reboot_draw_一班.json" << true;
        QTest::newRow("group") << DrawPage::Group << QByteArray("-") << "until_the_reboot_draw_一班_group.json" << false;
    }
    void clearUntilRebootRecord() {
        QFETCH(DrawPage, page);
        QFETCH(QByteArray, settings);
        QFETCH(QString, removed);
        QFETCH(bool, logged);
        if (settings != "-") writeSettings(settings);
        const QStringList all = {"until_the_reboot_draw_一班.json", "until_the_reboot_scope_一班_single.json",
                                 "until_the_reboot_scope_一班_multi.json", "until_the_reboot_draw_一班_group.json",
                                 "until_all_draw_一班.json", "until_the_reboot_draw_二班.json"};
        for (const QString& name : all) TempWorkDir::writeText("app/resource/Temp/" + name, "[]");
        LogCapture logs;
        DrawEngine(page).clearUntilRebootRecord("一班");
        for (const QString& name : all)
            QCOMPARE(TempWorkDir::exists("app/resource/Temp/" + name), name != removed);
        QCOMPARE(logs.anyStartsWith("加载设置时出错: "), logged);
        if (logged) QVERIFY(logs.messages().first().endsWith(", 使用默认设置"));
    }

    void hostileClassNames_data() {
        QTest::addColumn<QString>("cls");
        QTest::newRow("up twice") << "../../x";
        QTest::newRow("up once") << "../x";
        QTest::newRow("subfolder") << "a/b";
        QTest::newRow("dotdot") << "..";
    }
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

    void hostileGroupName() {
        writeSettings(kNameMode);
        TempWorkDir::writeText("app/resource/group/一班_x.ini", "甲");
        TempWorkDir::writeText("app/resource/x.ini", "甲");
        const DrawResult r = DrawEngine(DrawPage::Group, seeded(1)).draw(Policy::Random, {"一班", "../../x"}, 1);
        QCOMPARE(r.status, DrawResult::NoCandidates);
    }

    // Every index must be equally likely at every position of the pick. With a
    // fixed seed the outcome is fixed; the bound is far above chance level yet
    // far below what an off-by-one (a never-picked index) or a biased shuffle gives.
    void uniformChoice() {
        const int n = 6, k = 3, trials = 60000;
        const RandomSource random = seeded(20240901);
        QVector<QVector<int>> hits(k, QVector<int>(n, 0));
        for (int t = 0; t < trials; ++t) {
            const QVector<int> pick = pickDistinct(n, k, random);
            QCOMPARE(pick.size(), k);
            QCOMPARE(QSet<int>(pick.begin(), pick.end()).size(), k);
            for (int pos = 0; pos < k; ++pos) ++hits[pos][pick[pos]];
        }
        const double expected = double(trials) / n;
        for (int pos = 0; pos < k; ++pos) {
            double chiSquare = 0;
            for (int count : hits[pos]) chiSquare += (count - expected) * (count - expected) / expected;
            QVERIFY2(chiSquare < 30.0, qPrintable(QString("position %1: chi2 %2").arg(pos).arg(chiSquare)));
        }
    }

    void pickBounds() {
        QCOMPARE(pickDistinct(0, 3, seeded(1)), QVector<int>{});
        QCOMPARE(pickDistinct(3, 9, seeded(1)).size(), 3);
        const RandomSource system = systemRandom();
        for (int i = 0; i < 1000; ++i) QVERIFY(system(7) < 7);
        QCOMPARE(policyName(policyFromIndex(1)), QStringLiteral("until_reboot"));
        QCOMPARE(policyName(policyFromIndex(2)), QStringLiteral("until_all"));
        QCOMPARE(policyName(policyFromIndex(9)), QStringLiteral("random"));
    }
};

QTEST_GUILESS_MAIN(DrawEngineTest)
#include "test_draw_engine.moc"
