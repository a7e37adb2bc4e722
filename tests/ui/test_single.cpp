// The single draw page driven through its buttons: animation modes, the
// policies with their files on disk, formats, announcements and failures.
#include "BodyLabel.h"
#include "Buttons.h"
#include "ComboBox.h"
#include "JsonFile.h"
#include "PageFixture.h"
#include "single.h"

#include <QtTest>

namespace {
using pagetest::u;
// Seven lines, one of them empty and one in 【】 brackets. The construction test expects only five
// of them to be counted.
const QStringList kRoster = {QString::fromUtf8("甲乙"),   "",
                             QString::fromUtf8("【丙】"), QString::fromUtf8("丁 戊"),
                             QString::fromUtf8("欧阳锋"), QString::fromUtf8("雪"),
                             QString::fromUtf8("张三")};

// Builds settings for a draw that shows its result on one click (animation_mode 2) with the
// draw_mode under test. The tests pass 1 where a record must last until restart and 2 where nobody
// is drawn twice until everyone has been.
Json directMode(int drawMode) {
    return Json{{"global", {{"animation_mode", 2}, {"draw_mode", drawMode}}}};
}

// Joins both labels with '|' so one comparison checks them together. For example, "07|张    三"
// means the main text "07" and the sub text "张    三".
QString shown(single& page) {
    return page.main_text->text() + '|' + page.sub_text->text();
}
} // namespace

class TestSingle : public QObject {
    Q_OBJECT
  private slots:
    void constructionFillsSelectorAndCount() {
        PageFixture f;
        f.classes({u("一班"), u("二班")});
        f.roster(u("一班"), kRoster);
        f.settings();
        single page;
        QCOMPARE(page.class_combo->count(), 2);
        // Of the seven roster lines, the empty one and the bracketed one are expected to be left
        // out of the count.
        QCOMPARE(page.total_label->text(), u("总人数: 5"));
        QCOMPARE(page.main_text->text(), u("--"));
        QCOMPARE(page.sub_text->text(), u("别紧张"));
        QVERIFY(f.barTitles().contains(u("班级列表")));
        // Switching to a class with no roster file must reset the count rather than keep the
        // previous class's number.
        page.class_combo->setCurrentIndex(1); // 二班 has no roster
        QCOMPARE(page.total_label->text(), u("总人数: 0"));
    }

    void directResultFormatsAndAnnouncement_data() {
        QTest::addColumn<int>("studentId");
        QTest::addColumn<int>("studentName");
        QTest::addColumn<bool>("numberMode");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("phrase");
        // student_id 0 pads the number to two digits, and 1 centres it in five characters.
        // student_name 0 spreads a two-character name apart, and 1 keeps it as stored. With
        // use_lists on, the main label is empty, the sub label holds the number, and the phrase is
        // the number followed by 号.
        QTest::newRow("two-digit, spaced") << 0 << 0 << false << u("07|张    三") << u("张三");
        QTest::newRow("centred, as stored") << 1 << 1 << false << u("  7  |张三") << u("张三");
        QTest::newRow("number mode, two-digit") << 0 << 0 << true << u("|07") << u("07号");
        QTest::newRow("number mode, centred") << 1 << 0 << true << u("|  7  ") << u("7号");
    }
    void directResultFormatsAndAnnouncement() {
        QFETCH(int, studentId);
        QFETCH(int, studentName);
        QFETCH(bool, numberMode);
        QFETCH(QString, expected);
        QFETCH(QString, phrase);
        PageFixture f;
        f.classes({u("一班")});
        // Only the seventh line holds a name, so the drawn student is always number 7 and every
        // expected string is fixed.
        f.roster(u("一班"), {"", "", "", "", "", "", u("张三")}); // line 7
        // Writes a people file for the same class with 7 on its seventh line, lined up with the
        // roster.
        TempWorkDir::writeText("app/resource/students/people_一班.ini", "\n\n\n\n\n\n7\n");
        f.settings(Json{
            {"global",
             {{"animation_mode", 2}, {"student_id", studentId}, {"student_name", studentName}}},
            {"list_strings", {{"use_lists", numberMode}}}});
        single page;
        // With animation_mode 2 a single click produces the final result, so the labels can be
        // compared right away.
        QTest::mouseClick(page.start_button, Qt::LeftButton);
        QCOMPARE(shown(page), expected);
        QCOMPARE(f.voice.phrases(), QStringList{phrase});
    }

    void manualStopRunsFramesUntilStopped() {
        PageFixture f;
        f.classes({u("一班")});
        f.roster(u("一班"), kRoster);
        // animation_mode 0 keeps producing frames until a second click. Voice is switched off, so
        // no phrase should be recorded.
        f.settings(Json{{"global", {{"animation_mode", 0}, {"voice_enabled", false}}}});
        single page;
        QTest::mouseClick(page.start_button, Qt::LeftButton);
        QCOMPARE(page.start_button->text(), u("停止"));
        QVERIFY(page.is_animating);
        // Waits until at least one frame has replaced the initial text.
        QTRY_VERIFY(page.sub_text->text() != u("别紧张"));
        QVERIFY(!TempWorkDir::exists("app/resource/history/一班.json")); // frames write nothing
        QTest::mouseClick(page.start_button, Qt::LeftButton);
        QCOMPARE(page.start_button->text(), u("开始"));
        QVERIFY(!page.is_animating);
        // The history file appears only once the run is stopped.
        QVERIFY(TempWorkDir::exists("app/resource/history/一班.json"));
        QVERIFY(f.voice.phrases().isEmpty()); // voice off
        // The button starts a new run again.
        QTest::mouseClick(page.start_button, Qt::LeftButton);
        // A third click starts a fresh run, so stopping does not leave the button in a final
        // state.
        QCOMPARE(page.start_button->text(), u("停止"));
    }

    void fullAnimationDisablesTheButtonThenDraws() {
        PageFixture f;
        f.classes({u("一班")});
        f.roster(u("一班"), kRoster);
        // The page's own animation_mode 0 sits beside a global 1, yet the test expects the
        // automatic run: the button is disabled with its text unchanged, then re-enabled within
        // five seconds with one announcement. So here the global value governs.
        f.settings(
            Json{{"global", {{"animation_mode", 1}}}, {"single_player", {{"animation_mode", 0}}}});
        single page;
        QTest::mouseClick(page.start_button, Qt::LeftButton);
        QVERIFY(!page.start_button->isEnabled());
        QCOMPARE(page.start_button->text(), u("开始"));
        QTRY_VERIFY_WITH_TIMEOUT(page.start_button->isEnabled(), 5000);
        QCOMPARE(f.voice.phrases().size(), 1);
        QVERIFY(!page.is_animating);
    }

    void untilAllExhaustsThenResets() {
        PageFixture f;
        f.classes({u("一班")});
        f.roster(u("一班"), {u("甲"), u("乙"), u("丙")});
        f.settings(directMode(2));
        single page;
        QSet<QString> drawn;
        // Three clicks over three names must give three different students, because draw_mode 2
        // repeats nobody until all have been drawn.
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(page.start_button, Qt::LeftButton);
            drawn << page.sub_text->text();
        }
        QCOMPARE(drawn.size(), 3);
        // Clearing the bars keeps only those raised by the fourth click, which must start a new
        // round.
        f.bars.clear();
        QTest::mouseClick(page.start_button, Qt::LeftButton);
        QCOMPARE(f.barTitles(), QStringList{u("抽选完成")});
        QCOMPARE(
            f.bars.first().content,
            u("所有学生都已被抽选完毕，临时记录已清除\n显示的结果为新一轮抽选的结果,您可继续抽取"));
        // After the reset, the temporary record holds just the one student drawn in the new round.
        const Json record = jsonfile::read(u("app/resource/Temp/until_all_draw_一班.json")).value;
        QCOMPARE(record.size(), size_t(1));
        const Json history = jsonfile::read(u("app/resource/history/一班.json")).value;
        // After four draws, history has three entries under "single", matching the three students
        // rather than the number of draws.
        QCOMPARE(history["single"].size(), size_t(3));
    }

    void classChangeClearsTheUntilRestartRecord() {
        PageFixture f;
        f.classes({u("一班"), u("二班")});
        f.roster(u("一班"), {u("甲"), u("乙")});
        f.settings(directMode(1));
        single page;
        QTest::mouseClick(page.start_button, Qt::LeftButton);
        const QString record = u("app/resource/Temp/until_the_reboot_draw_一班.json");
        QVERIFY(TempWorkDir::exists(record));
        // Moving to another class and back deletes 一班's until-restart record.
        page.class_combo->setCurrentIndex(1);
        page.class_combo->setCurrentIndex(0);
        QVERIFY(!TempWorkDir::exists(record));
    }

    void failureDisplayIsNeverAnnounced_data() {
        QTest::addColumn<QStringList>("classes");
        QTest::addColumn<QStringList>("rosterLines");
        // Each row must end in the failure display: no class list, a class with no roster file, or
        // a roster holding only a bracketed line and a blank one.
        QTest::newRow("no class list") << QStringList() << QStringList();
        QTest::newRow("roster missing") << QStringList{u("一班")} << QStringList();
        QTest::newRow("only marked lines")
            << QStringList{u("一班")} << QStringList{u("【一组】"), " "};
    }
    void failureDisplayIsNeverAnnounced() {
        QFETCH(QStringList, classes);
        QFETCH(QStringList, rosterLines);
        PageFixture f;
        if (!classes.isEmpty()) f.classes(classes);
        if (!rosterLines.isEmpty()) f.roster(u("一班"), rosterLines);
        f.settings(directMode(0));
        single page;
        // With no classes, the selector shows a placeholder entry instead of staying empty.
        if (classes.isEmpty()) QCOMPARE(page.class_combo->currentText(), u("你暂未添加班级"));
        QTest::mouseClick(page.start_button, Qt::LeftButton);
        QCOMPARE(shown(page), u("--|抽选失败"));
        // A failed draw shows "--" and 抽选失败 but never reaches the announcer.
        QVERIFY(f.voice.phrases().isEmpty());
        QCOMPARE(page.total_label->text(), u("总人数: 0"));
    }

    void fontSizeBelow30ShowsAt100() {
        PageFixture f;
        f.classes({u("一班")});
        f.roster(u("一班"), kRoster);
        // A configured font_size of 20 is below 30, and the result is expected to appear at 100
        // points instead.
        f.settings(
            Json{{"global", {{"animation_mode", 2}}}, {"single_player", {{"font_size", 20}}}});
        single page;
        QTest::mouseClick(page.start_button, Qt::LeftButton);
        QCOMPARE(page.sub_text->font().pointSize(), 100);
    }

    void hiddenControlsHideTheRefreshButton() {
        PageFixture f;
        f.classes({u("一班")});
        // student_quantity 2 and class_quantity 2 are expected to hide the refresh button, the
        // class selector and the count.
        f.settings(Json{{"single_player", {{"student_quantity", 2}, {"class_quantity", 2}}}});
        single page;
        // isVisible is false for any widget that was never shown, so the page must be shown for
        // these checks to prove the controls are hidden.
        page.show();
        QVERIFY(!page.refresh_button->isVisible());
        QVERIFY(!page.class_combo->isVisible());
        QVERIFY(!page.total_label->isVisible());
    }
};

QTEST_MAIN(TestSingle)
#include "test_single.moc"
