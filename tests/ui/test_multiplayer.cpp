// The multi draw page: the count buttons' invariant, distinct picks in the
// order drawn, labels and phrases, failures and the shared record.
#include "BodyLabel.h"
#include "Buttons.h"
#include "ComboBox.h"
#include "JsonFile.h"
#include "PageFixture.h"
#include "multiplayer.h"
#include "single.h"

#include <QtTest>

namespace {
using pagetest::labels;
using pagetest::press;
using pagetest::u;
// Sets the draw mode and the extraction scope; the scope decides whether pages share one record.
Json direct(int drawMode, int scope = 0) {
    return Json{
        {"global", {{"animation_mode", 2}, {"draw_mode", drawMode}, {"extraction_scope", scope}}}};
}
} // namespace

class TestMultiplayer : public QObject {
    Q_OBJECT
  private slots:
    void countButtonsKeepTheirInvariant() {
        PageFixture f;
        f.classes({u("一班"), u("二班")});
        f.roster(u("一班"), {u("甲"), u("李【四"), u("【乙】"), u("丙")});
        f.settings();
        multiplayer page;
        // The count is capped at the number of drawable names. Five presses stop at 3, which
        // disables plus, and minus is disabled only at 1.
        QCOMPARE(page.total_label->text(), u("总人数: 3")); // 李【四 counts, 【乙】 does not
        QVERIFY(!page.minus_button->isEnabled());
        press(page.plus_button, 5);
        QCOMPARE(page.current_count, 3);
        QVERIFY(!page.plus_button->isEnabled());
        QVERIFY(page.minus_button->isEnabled());
        f.bars.clear();
        // A class without a roster resets the count to 1 and disables both buttons without any
        // bar. An explicit refresh shows exactly one bar, titled 班级列表.
        page.class_combo->setCurrentIndex(1); // no roster
        QCOMPARE(page.current_count, 1);
        QCOMPARE(page.total_label->text(), u("总人数: 0"));
        QVERIFY(!page.plus_button->isEnabled() && !page.minus_button->isEnabled());
        QVERIFY(f.bars.isEmpty()); // a class change shows no notification
        press(page.refresh_button);
        QCOMPARE(f.barTitles(), QStringList{u("班级列表")});
    }

    void drawsDistinctStudentsWithLabelsAndPhrases() {
        PageFixture f;
        f.classes({u("一班")});
        f.roster(u("一班"),
                 {u("甲"), u("乙【旧】丙"), u("丙丁"), "", u("张三"), u("欧阳锋"), u("雪")});
        f.settings(direct(0));
        multiplayer page;
        press(page.plus_button, 5);
        // The total counts 6 names, but the draw yields 5 because of the bracketed line.
        QCOMPARE(page.current_count, 6);
        press(page.start_button);
        const QStringList shown = labels(page);
        QCOMPARE(shown.size(), 5); // the bracketed line is never drawn here
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), 5);
        QVERIFY(shown.contains(u("05 张    三")));
        QVERIFY(shown.contains(u("01 甲")));
        QCOMPARE(f.voice.phrases().size(), 5);
        // Phrases follow label order, so the phrase at a label's index is that student's name
        // without spacing.
        QCOMPARE(f.voice.phrases().at(shown.indexOf(u("05 张    三"))), u("张三"));
        const Json history = jsonfile::read(u("app/resource/history/一班.json")).value;
        QCOMPARE(history["multi"].size(), size_t(5));
    }

    void numberModeShowsNumbersAndSaysHao() {
        PageFixture f;
        f.classes({u("一班")});
        // The only non-blank line, the seventh, holds 7. The single pick is shown padded and
        // spoken with 号.
        TempWorkDir::writeText(u("app/resource/students/people_一班.ini"), "\n\n\n\n\n\n7\n");
        f.settings(Json{{"global", {{"animation_mode", 2}, {"student_id", 1}}},
                        {"list_strings", {{"use_lists", true}}}});
        multiplayer page;
        press(page.start_button);
        QCOMPARE(labels(page), QStringList{u("  7  ")});
        QCOMPARE(f.voice.phrases(), QStringList{u("7号")});
    }

    void fewerLeftThanRequestedThenReset() {
        PageFixture f;
        f.classes({u("一班")});
        f.roster(u("一班"), {u("甲"), u("乙"), u("丙"), u("丁"), u("戊"), u("己")});
        f.settings(direct(1));
        multiplayer page;
        // Three presses raise the count from 1 to 4. With six students, the second draw gets only
        // the two left and no completion bar. The third draw shows the bar and takes four from the
        // reset pool.
        press(page.plus_button, 3); // 4 wanted
        press(page.start_button);
        QCOMPARE(labels(page).size(), 4);
        press(page.start_button);
        QCOMPARE(labels(page).size(), 2); // only the two left
        QVERIFY(f.bars.isEmpty() || !f.barTitles().contains(u("抽选完成")));
        press(page.start_button);
        QVERIFY(f.barTitles().contains(u("抽选完成")));
        QCOMPARE(labels(page).size(), 4);
    }

    void sharedScopeExcludesTheSinglePagesDraws_data() {
        QTest::addColumn<int>("scope");
        QTest::newRow("shared") << 0;
        QTest::newRow("isolated") << 1;
    }
    void sharedScopeExcludesTheSinglePagesDraws() {
        QFETCH(int, scope);
        PageFixture f;
        f.classes({u("一班")});
        f.roster(u("一班"), {u("甲"), u("乙")});
        // With shared scope, the single page's pick is already in the record, so the multi page
        // asking for two gets only the other student. With isolated scope, it gets both.
        f.settings(direct(2, scope));
        single one;
        multiplayer many;
        press(one.start_button);
        const QString first = one.sub_text->text();
        press(many.plus_button);
        press(many.start_button);
        if (scope == 0)
            QCOMPARE(labels(many).size(), 1); // only the other one is left
        else
            QCOMPARE(labels(many).size(), 2);
        // Labels end with the name, so the shared-scope pick must not end with the single page's
        // result.
        QVERIFY(scope == 1 || !labels(many).first().endsWith(first));
    }

    void unusableClassShowsFailureButMissingRosterKeepsResult() {
        PageFixture f;
        f.classes({u("一班"), u("二班")});
        f.roster(u("一班"), {u("甲")});
        f.settings(direct(0));
        multiplayer page;
        press(page.start_button);
        QCOMPARE(labels(page), QStringList{u("01 甲")});
        page.class_combo->setCurrentIndex(1);
        // A class with no roster draws nothing and leaves the earlier labels in place.
        press(page.start_button);
        QCOMPARE(labels(page), QStringList{u("01 甲")}); // left as it was
        f.classes({});
        TempWorkDir::writeText("app/resource/class/class.ini", "");
        press(page.refresh_button);
        QCOMPARE(page.class_combo->currentText(), u("你暂未添加班级"));
        f.voice.clear();
        // With no classes at all, start clears the result labels, shows a failure label and speaks
        // nothing.
        press(page.start_button);
        QVERIFY(page.student_labels.isEmpty());
        QVERIFY(page.findChildren<BodyLabel*>().size() > 0);
        bool failureShown = false;
        for (BodyLabel* l : page.findChildren<BodyLabel*>())
            failureShown |= l->text() == u("-- 抽选失败");
        QVERIFY(failureShown);
        QVERIFY(f.voice.phrases().isEmpty());
    }
};

QTEST_MAIN(TestMultiplayer)
#include "test_multiplayer.moc"
