// Roster files: reading (line ends, BOM, invalid UTF-8), the listing, draw
// and table rules, the member-list scan, selector fills, the writing rule,
// and names that must never reach outside app/.
#include "FileNames.h"
#include "LogCapture.h"
#include "Roster.h"
#include "TempWorkDir.h"

#include <QDir>
#include <QDirIterator>
#include <QtTest>
#include <memory>

using roster::Entry;
// Registering Entry lets QVector<Entry> serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(roster::Entry)

class RosterTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TempWorkDir> work;

    // Lists every file under root, hidden ones included and all subfolders searched. Paths are
    // relative to root and sorted, so the comparison with an expected list does not depend on
    // iteration order.
    static QStringList filesUnder(const QString& root) {
        QStringList out;
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(root).relativeFilePath(it.next());
        out.sort();
        return out;
    }

  private slots:
    void init() { work = std::make_unique<TempWorkDir>(); }
    void cleanup() { work.reset(); }

    // Names with inner dots, spaces or underscores pass. The empty name, "." and ".." fail, as
    // does any name containing either slash, a NUL or a newline.
    void safeNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("chinese") << QStringLiteral("一班") << true;
        QTest::newRow("underscore") << QStringLiteral("一班_实验") << true;
        QTest::newRow("inner space") << QStringLiteral("高 一") << true;
        QTest::newRow("dots inside") << QStringLiteral("a..b") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("dot") << QStringLiteral(".") << false;
        QTest::newRow("dotdot") << QStringLiteral("..") << false;
        QTest::newRow("traversal") << QStringLiteral("../../x") << false;
        QTest::newRow("slash") << QStringLiteral("a/b") << false;
        QTest::newRow("backslash") << QStringLiteral("a\\b") << false;
        // The explicit length 3 keeps the NUL inside the string; converting the bare C string
        // would stop at it and test "a" instead.
        QTest::newRow("nul") << QString::fromUtf8("a\0b", 3) << false;
        QTest::newRow("newline") << QStringLiteral("a\nb") << false;
    }
    void safeNames() {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(filenames::isSafe(name), safe);
    }

    // LF and CR LF both end a line, and a final line end adds no empty line. An empty line between
    // two line ends is kept. An empty file gives no lines, while a lone "\n" gives one empty line.
    // A UTF-8 BOM is not stripped and stays as U+FEFF at the start of the first line.
    void readLines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("LF") << QByteArray("a\nb") << QStringList{"a", "b"};
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("mixed") << QByteArray("a\r\n\nb\n") << QStringList{"a", "", "b"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("only line end") << QByteArray("\n") << QStringList{""};
        QTest::newRow("BOM kept") << QByteArray("\xEF\xBB\xBF甲\n乙")
                                  << QStringList{QStringLiteral("\uFEFF甲"), QStringLiteral("乙")};
    }
    void readLines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        TempWorkDir::writeFile("list.ini", bytes);
        const roster::Lines read = roster::read("list.ini");
        QVERIFY(read.exists && read.ok);
        QCOMPARE(read.lines, lines);
    }

    // A stray byte, a sequence cut off at the end of the file and an overlong encoding must each
    // count as a failed read.
    void invalidUtf8IsAReadFailure_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("stray byte") << QByteArray("\xE7\x94\xB2\n\xFF\n");
        QTest::newRow("cut sequence at end") << QByteArray("a\n\xE7\x94");
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF");
    }
    void invalidUtf8IsAReadFailure() {
        QFETCH(QByteArray, bytes);
        TempWorkDir::writeFile("list.ini", bytes);
        const roster::Lines read = roster::read("list.ini");
        // exists stays true, which separates a file that cannot be decoded from a missing one; ok
        // is false and the error mentions UTF-8.
        QVERIFY(read.exists);
        QVERIFY(!read.ok);
        QVERIFY(read.error.contains("UTF-8"));
    }

    // A missing file reports exists false as well as ok false, unlike an undecodable one.
    void missingFile() {
        const roster::Lines read = roster::read("nothing.ini");
        QVERIFY(!read.exists);
        QVERIFY(!read.ok);
    }

    void readingRules_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("listing");
        QTest::addColumn<QVector<Entry>>("drawn");
        QTest::addColumn<QVector<Entry>>("drawnStrict");
        QTest::addColumn<QStringList>("table"); // "number name" per row
        QTest::newRow("blank and departed")
            << QStringList{"甲", "", "【乙】", "丙 丁"} << QStringList{"甲", "【乙】", "丙 丁"}
            << QVector<Entry>{{1, "甲"}, {4, "丙丁"}} << QVector<Entry>{{1, "甲"}, {4, "丙丁"}}
            << QStringList{"1 甲", "2 乙", "3 丙 丁"};
        QTest::newRow("one bracket")
            << QStringList{"【乙", "丙】", "甲"} << QStringList{"【乙", "丙】", "甲"}
            << QVector<Entry>{{3, "甲"}} << QVector<Entry>{{3, "甲"}}
            << QStringList{"1 【乙", "2 丙】", "3 甲"};
        QTest::newRow("bracket inside")
            << QStringList{"乙【旧】丙"} << QStringList{"乙【旧】丙"}
            << QVector<Entry>{{1, "乙【旧】丙"}} << QVector<Entry>{} << QStringList{"1 乙【旧】丙"};
        QTest::newRow("white space")
            << QStringList{"\u3000 张 三\t", "李\u3000四 "} << QStringList{"张 三", "李\u3000四"}
            << QVector<Entry>{{1, "张三"}, {2, "李\u3000四"}}
            << QVector<Entry>{{1, "张三"}, {2, "李\u3000四"}}
            << QStringList{"1 张 三", "2 李\u3000四"};
        // Built from UTF-16: converting from UTF-8 would drop the leading mark.
        const QString bomName = QStringLiteral("\uFEFF甲");
        // U+FEFF is not trimmed as white space, so it stays part of entry 1 in the listing, the
        // draw and the table.
        QTest::newRow("BOM stays in the first entry")
            << QStringList{bomName} << QStringList{bomName} << QVector<Entry>{{1, bomName}}
            << QVector<Entry>{{1, bomName}} << QStringList{"1 " + bomName};
    }
    void readingRules() {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, listing);
        QFETCH(QVector<Entry>, drawn);
        QFETCH(QVector<Entry>, drawnStrict);
        QFETCH(QStringList, table);
        QCOMPARE(roster::listing(lines), listing);
        QCOMPARE(roster::eligible(lines), drawn);
        QCOMPARE(roster::eligible(lines, true), drawnStrict);
        QStringList rows;
        for (const roster::TableRow& row : roster::tableRows(lines))
            rows << QString::number(row.number) + ' ' + row.displayName;
        QCOMPARE(rows, table);
    }

    // Each <class>_<group>.ini file maps its trimmed members, brackets kept, to the tag after the
    // last underscore of the name up to its first dot. So 一班_第1小组_红.ini gives 红 and 一班_v1.2.ini
    // gives v1. The class's own _group.ini list is not read as members, and files of another class
    // are ignored.
    void memberScan() {
        QDir().mkpath("app/resource/group");
        TempWorkDir::writeText("app/resource/group/一班_group.ini", "第1小组_红\n二组");
        TempWorkDir::writeText("app/resource/group/一班_第1小组_红.ini", " 甲 \n【乙】");
        TempWorkDir::writeText("app/resource/group/一班_实验_蓝.ini", "丙");
        TempWorkDir::writeText("app/resource/group/二班_绿.ini", "丁");
        TempWorkDir::writeText("app/resource/group/一班_v1.2.ini", "戊");
        const roster::MemberMap map = roster::memberGroups("一班");
        QVERIFY(map.ok);
        QHash<QString, QString> expected{
            {"甲", "红"}, {"【乙】", "红"}, {"丙", "蓝"}, {"戊", "v1"}};
        QCOMPARE(map.groupOf, expected);
    }

    // A missing group folder fails the scan. A single undecodable member file also fails the whole
    // scan and must come with an error text.
    void memberScanFailures() {
        QVERIFY(!roster::memberGroups("一班").ok); // no group folder at all
        TempWorkDir::writeFile("app/resource/group/一班_红.ini", "\xFF");
        const roster::MemberMap map = roster::memberGroups("一班");
        QVERIFY(!map.ok);
        QVERIFY(!map.error.isEmpty());
    }

    // No file or only blank lines gives the placeholder item and logs it. An unreadable list shows
    // the failure item at construction but leaves the items empty at refresh, logging both times.
    // A good list is trimmed with blanks dropped, and logs success only at refresh.
    void drawPageClassSelector_data() {
        QTest::addColumn<QByteArray>("classList"); // "-" for no file
        QTest::addColumn<int>("occasion");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("log");
        const int build = int(roster::Occasion::Construction),
                  refresh = int(roster::Occasion::Refresh);
        QTest::newRow("no file") << QByteArray("-") << build << QStringList{"你暂未添加班级"}
                                 << "你暂未添加班级";
        QTest::newRow("blank lines") << QByteArray(" \r\n\n") << refresh
                                     << QStringList{"你暂未添加班级"} << "你暂未添加班级";
        QTest::newRow("unreadable at construction")
            << QByteArray("\xFF") << build << QStringList{"加载班级列表失败"}
            << "加载班级列表失败: ";
        QTest::newRow("unreadable at refresh")
            << QByteArray("\xFF") << refresh << QStringList{} << "加载班级列表失败: ";
        QTest::newRow("classes at construction")
            << QByteArray("一班\r\n\r\n 二班 ") << build << QStringList{"一班", "二班"} << "";
        QTest::newRow("classes at refresh")
            << QByteArray("一班") << refresh << QStringList{"一班"} << "加载班级列表成功！";
    }
    void drawPageClassSelector() {
        QFETCH(QByteArray, classList);
        QFETCH(int, occasion);
        QFETCH(QStringList, items);
        QFETCH(QString, log);
        if (classList != "-") TempWorkDir::writeFile("app/resource/class/class.ini", classList);
        LogCapture logs;
        const roster::SelectorFill fill = roster::classesForDrawPage(roster::Occasion(occasion));
        QCOMPARE(fill.items, items);
        // An empty expected log means the call must log nothing at all; otherwise some message has
        // to begin with the expected text.
        if (log.isEmpty())
            QVERIFY(logs.messages().isEmpty());
        else
            QVERIFY2(logs.anyStartsWith(log), qPrintable(logs.messages().join('|')));
    }

    // The header item always comes first. A placeholder class yields only the header and logs a
    // request to choose a class, without reading the group list. Group names keep their brackets
    // here, unlike in the draw rules.
    void drawPageGroupSelector_data() {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QByteArray>("groupList"); // "-" for no file
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("log");
        QTest::newRow("placeholder class") << "你暂未添加班级" << QByteArray("一组")
                                           << QStringList{"抽取小组组号"} << "请先选择有效的班级";
        QTest::newRow("no list") << "一班" << QByteArray("-")
                                 << QStringList{"抽取小组组号", "你暂未添加小组"}
                                 << "你暂未添加小组";
        QTest::newRow("unreadable")
            << "一班" << QByteArray("\xFF") << QStringList{"抽取小组组号", "加载小组列表失败"}
            << "加载小组列表失败: ";
        QTest::newRow("groups, marked kept")
            << "一班" << QByteArray("一组\n\n【二组】")
            << QStringList{"抽取小组组号", "一组", "【二组】"} << "";
    }
    void drawPageGroupSelector() {
        QFETCH(QString, cls);
        QFETCH(QByteArray, groupList);
        QFETCH(QStringList, items);
        QFETCH(QString, log);
        // Group lists live at app/resource/group/<class>_group.ini, the same file the member scan
        // skips.
        if (groupList != "-")
            TempWorkDir::writeFile("app/resource/group/" + cls + "_group.ini", groupList);
        LogCapture logs;
        QCOMPARE(roster::groupsForDrawPage(cls).items, items);
        if (log.isEmpty())
            QVERIFY(logs.messages().isEmpty());
        else
            QVERIFY(logs.anyStartsWith(log));
    }

    // replace false tells the card to keep its current items. That happens when the class list is
    // missing and when the group list cannot be decoded, and the latter also logs a failure.
    void cardSelector() {
        LogCapture logs;
        QVERIFY(!roster::classesForCard().replace); // no class list: untouched
        TempWorkDir::writeText("app/resource/class/class.ini", "一班\n\n二班 ");
        roster::CardFill fill = roster::classesForCard();
        QVERIFY(fill.replace);
        QCOMPARE(fill.items, (QStringList{"一班", "二班"}));
        TempWorkDir::writeFile("app/resource/group/一班_group.ini", "\xFF");
        QVERIFY(!roster::groupsForCard("一班").replace);
        QVERIFY(logs.anyStartsWith("加载小组名称失败: "));
    }

    // The name roster is trimmed, drops blanks, keeps brackets and has no final line end. The
    // number roster writes 1 to n, each followed by a line end, and refuses 0. A group list of
    // only blanks becomes an empty file.
    void writingRule() {
        QString error;
        QVERIFY(roster::writeNameRoster("一班", {"  张三 ", "", "【李四】"}, &error));
        QCOMPARE(TempWorkDir::readFile("app/resource/students/一班.ini"), eol("张三\n【李四】"));
        QVERIFY(roster::writeNumberRoster("一班", 3, &error));
        QCOMPARE(TempWorkDir::readFile("app/resource/students/people_一班.ini"), eol("1\n2\n3\n"));
        QVERIFY(roster::writeMemberList("一班", "第1小组_红", {"甲"}, &error));
        QVERIFY(TempWorkDir::exists("app/resource/group/一班_第1小组_红.ini"));
        QVERIFY(roster::writeGroupList("一班", {" ", ""}, &error)); // only blanks: an empty file
        QCOMPARE(TempWorkDir::readFile("app/resource/group/一班_group.ini"), QByteArray());
        QVERIFY(!roster::writeNumberRoster("一班", 0, &error));
    }

    void hostileNamesStayInsideApp_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("up twice") << "../../x";
        QTest::newRow("up four") << "../../../../x";
        QTest::newRow("subfolder") << "a/b";
        QTest::newRow("dotdot") << "..";
    }
    // Working two folders down makes an escape such as ../../x resolve inside the test folder,
    // where filesUnder would find it. Every writer must refuse the name, the error must quote it,
    // and no file may appear anywhere.
    void hostileNamesStayInsideApp() {
        QFETCH(QString, name);
        // Work two folders down so that an escape would land inside the test folder.
        QDir().mkpath("outer/inner");
        QDir::setCurrent("outer/inner");
        QString error;
        QVERIFY(!roster::writeNameRoster(name, {"甲"}, &error));
        QVERIFY(error.contains(name));
        QVERIFY(!roster::writeNumberRoster(name, 3, &error));
        QVERIFY(!roster::writeGroupList(name, {"一组"}, &error));
        QVERIFY(!roster::writeMemberList("一班", name, {"甲"}, &error));
        QVERIFY(!roster::writeMemberList(name, "一组", {"甲"}, &error));
        QCOMPARE(filesUnder(work->path()), QStringList());
        // A file where the traversal would point is never read.
        TempWorkDir::writeText("app/resource/x.ini", "甲");
        TempWorkDir::writeText("app/resource/students/a/b.ini", "甲");
        QVERIFY(!roster::readRoster(name, false).exists);
        QVERIFY(!roster::readMemberList("一班", name).exists);
    }

  private:
    // Expected texts use LF; on Windows the writers' output is compared against the same text with
    // CR LF line ends.
    static QByteArray eol(QByteArray text) {
#ifdef Q_OS_WIN
        text.replace("\n", "\r\n");
#endif
        return text;
    }
};

QTEST_GUILESS_MAIN(RosterTest)
#include "test_roster.moc"
