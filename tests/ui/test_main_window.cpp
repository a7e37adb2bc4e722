// The main window: size and placement from the settings, navigation, the
// tray menu and its actions, hide on close.
#include "JsonFile.h"
#include "Nomirel.h"
#include "PageFixture.h"
#include "RoundMenu.h"
#include "settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QScreen>
#include <QtTest>

namespace {
using pagetest::u;
} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
  private slots:
    // The expected sizes and positions below are computed for an 800 x 600 available screen, so
    // any other screen skips the whole test case.
    void initTestCase() {
        if (QGuiApplication::primaryScreen()->availableGeometry().size() != QSize(800, 600))
            QSKIP("the placement table assumes the offscreen 800 x 600 screen");
    }

    void sizeAndPlacement_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("position");
        // With no document, the window fills the screen at the origin.
        QTest::newRow("no document") << QByteArray() << QSize(800, 600) << QPoint(0, 0);
        // Size choice 1 gives 1200 x 800, centred: x = (800 - 1200) / 2 = -200 and y = (600 - 800)
        // / 2 = -100.
        QTest::newRow("large, centred") << QByteArray("{\"foundation\": {\"main_window_size\": 1}}")
                                        << QSize(1200, 800) << QPoint(-200, -100);
        QTest::newRow("three fifths") << QByteArray("{\"foundation\": {\"main_window_mode\": 1}}")
                                      << QSize(800, 600) << QPoint(0, 60);
        // The position (-1, -1) marks a row whose position is not checked.
        QTest::newRow("unknown size, mode 7")
            << QByteArray("{\"foundation\": {\"main_window_size\": 4, \"main_window_mode\": 7}}")
            << QSize(800, 600) << QPoint(-1, -1);
    }
    void sizeAndPlacement() {
        QFETCH(QByteArray, settings);
        QFETCH(QSize, size);
        QFETCH(QPoint, position);
        PageFixture f;
        if (!settings.isEmpty()) TempWorkDir::writeFile("app/Settings/Settings.json", settings);
        Window window;
        QCOMPARE(window.size(), size);
        if (position != QPoint(-1, -1)) QCOMPARE(window.pos(), position);
        // The minimum size and title do not depend on the settings document.
        QCOMPARE(window.minimumSize(), QSize(600, 400));
        QCOMPARE(window.windowTitle(), u("Nomirel"));
    }

    void navigationAndTrayMenu() {
        PageFixture f;
        f.settings();
        Window window;
        // The window starts on the single-draw page.
        QCOMPARE(window.currentPage()->objectName(), u("singleInterface"));
        const QStringList pages = {"singleInterface", "multiInterface", "groupInterface",
                                   "historyInterface"};
        const QStringList labels = {u("抽单人"), u("抽多人"), u("抽小组"), u("历史记录")};
        for (int i = 0; i < pages.size(); ++i) {
            // Each navigation button is looked up by its page's object name and must carry that
            // page's label as its accessible name.
            QAbstractButton* button = window.navigationButton(pages[i]);
            QVERIFY(button);
            QCOMPARE(button->accessibleName(), labels[i]);
        }
        QTest::mouseClick(window.navigationButton("historyInterface"), Qt::LeftButton);
        QCOMPARE(window.currentPage()->objectName(), u("historyInterface"));

        QStringList entries;
        for (QAction* a : window.tray_menu->actions())
            entries << a->text();
        // The tray menu holds exactly these five actions, in this order.
        QCOMPARE(entries, (QStringList{u("暂时显示/隐藏主界面"), u("暂时显示/隐藏浮窗"),
                                       u("打开设置界面"), u("重启"), u("退出")}));
    }

    // Closing is refused and only hides the window. The first tray action brings it back, and
    // toggle_window hides it again.
    void closeHidesAndToggleBringsBack() {
        PageFixture f;
        f.settings();
        Window window;
        window.show();
        QVERIFY(!window.close());
        QVERIFY(!window.isVisible());
        window.tray_menu->actions().at(0)->trigger();
        QVERIFY(window.isVisible());
        window.toggle_window();
        QVERIFY(!window.isVisible());
    }

    void menuPosition_data() {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QPoint>("expected");
        // The menu goes 20 right of the cursor and 200 (its height) above it: (100, 500) gives
        // (120, 300).
        QTest::newRow("free") << QPoint(100, 500) << QPoint(120, 300);
        // 1900 + 20 + 150 passes the 1920 width, so the menu's right edge is put at 1919: x = 1919
        // - 150.
        QTest::newRow("right edge pulls left") << QPoint(1900, 500) << QPoint(1919 - 150, 300);
        // 50 - 200 would be negative, so y is clamped to the top at 0.
        QTest::newRow("top edge pushes down") << QPoint(100, 50) << QPoint(120, 0);
    }
    void menuPosition() {
        QFETCH(QPoint, cursor);
        QFETCH(QPoint, expected);
        PageFixture f;
        Window window;
        QCOMPARE(window.calculate_menu_position(QRect(0, 0, 1920, 1040), cursor, QSize(150, 200)),
                 expected);
    }

    // Starts with verification_start false; opening the settings window must store it as true.
    // Closing that window is refused and only hides it.
    void settingsEntrySetsTheFlagAndShowsTheWindow() {
        PageFixture f;
        f.settings();
        TempWorkDir::writeFile(
            "app/Nomirel/enc_set.json",
            "{\"hashed_set\": {\"start_password_enabled\": false, \"verification_start\": false}}");
        Window window;
        window.show_setting_interface();
        QVERIFY(window.settingInterface->isVisible());
        QCOMPARE(window.settingInterface->windowTitle(), u("Nomirel - 设置"));
        QCOMPARE(
            jsonfile::read("app/Nomirel/enc_set.json").value["hashed_set"]["verification_start"],
            Json(true));
        QVERIFY(!window.settingInterface->close());
        QVERIFY(!window.settingInterface->isVisible());
    }

    void quitCleansUpUntilRestartRecordsOnlyUnderThatPolicy_data() {
        QTest::addColumn<int>("drawMode");
        QTest::addColumn<bool>("removed");
        // Draw mode 1 deletes every until_the_reboot record on quit, whether per class, per scope
        // or per group. Mode 2 keeps them, and the until_all record survives in both modes.
        QTest::newRow("until restart") << 1 << true;
        QTest::newRow("until all") << 2 << false;
    }
    void quitCleansUpUntilRestartRecordsOnlyUnderThatPolicy() {
        QFETCH(int, drawMode);
        QFETCH(bool, removed);
        PageFixture f;
        f.settings(Json{{"global", {{"draw_mode", drawMode}}}});
        Window window;
        const QStringList records = {u("app/resource/Temp/until_the_reboot_draw_一班.json"),
                                     u("app/resource/Temp/until_the_reboot_scope_一班_single.json"),
                                     u("app/resource/Temp/until_the_reboot_draw_一班_group.json")};
        // The records are written after the window is built, so only the quit path can remove
        // them.
        for (const QString& r : records)
            TempWorkDir::writeFile(r, "[]");
        TempWorkDir::writeFile(u("app/resource/Temp/until_all_draw_一班.json"), "[]");
        window.close_window_nomirel();
        for (const QString& r : records)
            QCOMPARE(TempWorkDir::exists(r), !removed);
        QVERIFY(TempWorkDir::exists(u("app/resource/Temp/until_all_draw_一班.json")));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
