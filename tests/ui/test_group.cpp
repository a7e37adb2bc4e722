// The group draw page: group names versus members, number mode, the class's
// one shared group record, and history only for members.
#include "BodyLabel.h"
#include "Buttons.h"
#include "ComboBox.h"
#include "JsonFile.h"
#include "LogCapture.h"
#include "PageFixture.h"
#include "group.h"

#include <QtTest>

namespace {
using pagetest::labels;
using pagetest::press;
using pagetest::u;
// Only 一班 gets a group list, with three names. Member files exist for 一组 (two people) and 二组
// (one), so 三组 has no members and 二班 has no groups at all.
void groupFixture(PageFixture& f, const Json& settings) {
    f.classes({u("一班"), u("二班")});
    f.groups(u("一班"), {u("一组"), u("二组"), u("三组")});
    f.members(u("一班"), u("一组"), {u("李四"), u("张三")});
    f.members(u("一班"), u("二组"), {u("王五")});
    f.settings(settings);
}
Json direct(int drawMode, bool numberMode = false) {
    return Json{{"global", {{"animation_mode", 2}, {"draw_mode", drawMode}}},
                {"list_strings", {{"use_lists", numberMode}}}};
}
} // namespace

class TestGroup : public QObject {
    Q_OBJECT
  private slots:
    void groupSelectorFollowsTheClass() {
        PageFixture f;
        groupFixture(f, direct(0));
        groupplayer page;
        // The first entry draws group names, and the three groups follow it.
        QCOMPARE(page.group_combo->count(), 4);
        QCOMPARE(page.group_combo->itemText(0), u("抽取小组组号"));
        QCOMPARE(page.total_label->text(), u("总人数: 3"));
        page.class_combo->setCurrentIndex(1); // 二班 has no group list
        // Without a group list, the selector holds the first entry plus a placeholder item, and
        // the total drops to zero.
        QCOMPARE(page.group_combo->count(), 2);
        QCOMPARE(page.group_combo->itemText(1), u("你暂未添加小组"));
        QCOMPARE(page.total_label->text(), u("总人数: 0"));
    }

    void groupNamesAreSpacedAndNeverRecorded() {
        PageFixture f;
        LogCapture log;
        groupFixture(f, direct(0));
        groupplayer page;
        // One press of plus raises the count to two, so two distinct group names are drawn.
        press(page.plus_button);
        press(page.start_button);
        const QStringList shown = labels(page);
        QCOMPARE(shown.size(), 2);
        for (const QString& name : shown)
            QVERIFY(name.contains(u("    组")));
        // A group-name draw writes no history file for the class. It logs a line that names the
        // drawn group and speaks without the 号 suffix that number draws use.
        QVERIFY(!TempWorkDir::exists(u("app/resource/history/一班.json")));
        QVERIFY(log.anyStartsWith(u("一组 是小组名称")) ||
                log.anyStartsWith(u("二组 是小组名称")) || log.anyStartsWith(u("三组 是小组名称")));
        QCOMPARE(f.voice.phrases().size(), 2);
        QVERIFY(!f.voice.phrases().first().contains(u("号")));
    }

    void membersAreShownWithNumbersAndRecorded() {
        PageFixture f;
        groupFixture(f, direct(0));
        groupplayer page;
        page.group_combo->setCurrentIndex(1); // 一组
        QCOMPARE(page.total_label->text(), u("总人数: 2"));
        press(page.plus_button);
        press(page.start_button);
        QVERIFY(labels(page).contains(u("02 张    三")));
        QVERIFY(f.voice.phrases().contains(u("张三")));
        const Json history = jsonfile::read(u("app/resource/history/一班.json")).value;
        // Both drawn members end up as two entries under the group section of the class history.
        QCOMPARE(history["group"].size(), size_t(2));
    }

    // In number mode, picking a group counts nobody and disables both count buttons; start then
    // draws and speaks nothing.
    void groupNameInNumberModeIsUnusable() {
        PageFixture f;
        groupFixture(f, direct(0, true));
        groupplayer page;
        page.group_combo->setCurrentIndex(1);
        QCOMPARE(page.total_label->text(), u("总人数: 0"));
        QVERIFY(!page.plus_button->isEnabled() && !page.minus_button->isEnabled());
        press(page.start_button);
        QVERIFY(page.student_labels.isEmpty());
        QVERIFY(f.voice.phrases().isEmpty());
    }

    // The first press, on the group-name entry, stores one group name in the class's shared group
    // record. Two presses on 一组 add both of its members, giving three entries. The next press on
    // the exhausted group shows the completion bar and leaves one entry, so the reset also dropped
    // the group name before the new pick was stored.
    void exhaustingOneGroupResetsTheWholeClassRecord() {
        PageFixture f;
        groupFixture(f, direct(2));
        groupplayer page;
        press(page.start_button); // a group name goes into the class's record
        page.group_combo->setCurrentIndex(1);
        press(page.start_button);
        press(page.start_button);
        const QString record = u("app/resource/Temp/until_all_draw_一班_group.json");
        QCOMPARE(jsonfile::read(record).value.size(), size_t(3));
        f.bars.clear();
        press(page.start_button);
        QVERIFY(f.barTitles().contains(u("抽选完成")));
        QCOMPARE(jsonfile::read(record).value.size(), size_t(1));
    }
};

QTEST_MAIN(TestGroup)
#include "test_group.moc"
