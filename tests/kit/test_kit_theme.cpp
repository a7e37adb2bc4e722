// Theme switching and icons: what an open window shows after a change.
#include "Buttons.h"
#include "Icons.h"
#include "RoundMenu.h"
#include "ScrollFrame.h"
#include "TempWorkDir.h"
#include "Theme.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

// Lets ThemeMode be a column in the data-driven rows.
Q_DECLARE_METATYPE(ThemeMode)

namespace {
// The colours an icon was drawn with, ignoring the anti-aliased edges.
QSet<QRgb> solidColours(const QIcon& icon) {
    // Only fully opaque pixels count, and alpha is masked off with 0xFFFFFF, so an icon drawn in
    // one colour gives a one-element set.
    QSet<QRgb> colours;
    const QImage image = icon.pixmap(48, 48).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255) colours << (image.pixel(x, y) & 0xFFFFFF);
    return colours;
}
} // namespace

// Theme::instance() is one shared object across all tests, so each test first sets the mode it
// needs instead of relying on what an earlier test left.
class ThemeTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TempWorkDir> workDir_;

  private slots:
    void init() { workDir_ = std::make_unique<TempWorkDir>(); }
    void cleanup() { workDir_.reset(); }

    void switchRestylesOpenWindow_data() {
        QTest::addColumn<ThemeMode>("from");
        QTest::addColumn<ThemeMode>("to");
        QTest::newRow("light to dark") << ThemeMode::Light << ThemeMode::Dark;
        QTest::newRow("dark to light") << ThemeMode::Dark << ThemeMode::Light;
    }
    // The button sits at (10,10), so pixel (5,5) shows the window background. Its centre is
    // (84,34), and 60 px to the left gives (24,34), still inside the button, where the card
    // background must show.
    void switchRestylesOpenWindow() {
        QFETCH(ThemeMode, from);
        QFETCH(ThemeMode, to);
        Theme::instance().setMode(from);
        QWidget window;
        auto* button = new PushButton("开始", &window);
        button->setGeometry(10, 10, 150, 50);
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage before = window.grab().toImage();
        QSignalSpy changed(&Theme::instance(), &Theme::changed);

        Theme::instance().setMode(to);
        // One switch emits changed exactly once.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(Theme::instance().isDark(), to == ThemeMode::Dark);
        QCOMPARE(window.palette().color(QPalette::Window), Theme::instance().background());
        const QImage after = window.grab().toImage();
        QCOMPARE(after.pixelColor(5, 5), Theme::instance().background());
        QCOMPARE(after.pixelColor(button->geometry().center() + QPoint(-60, 0)),
                 Theme::instance().cardBackground());
        // Guards against a theme change that updates palettes but never repaints the open window.
        QVERIFY(before != after);
    }

    void iconsFollowTheThemeOfTheMoment_data() {
        QTest::addColumn<ThemeMode>("mode");
        QTest::newRow("light") << ThemeMode::Light;
        QTest::newRow("dark") << ThemeMode::Dark;
    }
    // The icon is created under the opposite mode and only drawn after the switch. Every solid
    // pixel must then have the new mode's text colour.
    void iconsFollowTheThemeOfTheMoment() {
        QFETCH(ThemeMode, mode);
        Theme::instance().setMode(mode == ThemeMode::Dark ? ThemeMode::Light : ThemeMode::Dark);
        const QIcon icon = kit::icon("robot"); // made before the change
        Theme::instance().setMode(mode);
        QCOMPARE(solidColours(icon), QSet<QRgb>{Theme::instance().text().rgb() & 0xFFFFFF});
    }

    // Each name must draw wholly in the colour passed, with no colour baked into the drawing.
    void everyListedIconExists_data() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"robot", "people", "tiles", "history", "power", "settings", "sync", "close",
              "education", "application", "shield", "quick_note", "info", "success", "warning",
              "error", "add", "subtract", "chevron_down"})
            QTest::newRow(name) << name;
    }
    void everyListedIconExists() {
        QFETCH(QString, name);
        const QIcon icon = kit::icon(name, QColor(200, 10, 10));
        QCOMPARE(solidColours(icon), QSet<QRgb>{qRgb(200, 10, 10) & 0xFFFFFF});
    }

    void unknownIconIsNull() {
        // ignoreMessage makes the test fail if that warning is not printed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no icon named"));
        // A name containing a path must give a null icon.
        QVERIFY(kit::icon("../robot").isNull());
    }

    // The button sits inside a scroll frame, whose transparent background must not wipe out the
    // button's fill.
    void primaryButtonKeepsAccentInsideScrollFrame() {
        Theme::instance().setMode(ThemeMode::Light);
        ScrollFrame frame;
        auto* content = new QWidget;
        auto* button = new PrimaryPushButton("刷新列表/记录", content);
        button->setFixedSize(180, 50);
        (new QVBoxLayout(content))->addWidget(button);
        frame.setWidget(content);
        frame.resize(300, 200);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const QImage image = button->grab().toImage();
        // 6 px in from the left edge at mid height must be the accent colour.
        QCOMPARE(image.pixelColor(6, image.height() / 2), Theme::instance().accent());
    }

    void menuHasRoundTransparentCorners() {
        Theme::instance().setMode(ThemeMode::Dark);
        RoundMenu menu;
        menu.addAction("暂时显示/隐藏主界面");
        menu.addAction("退出");
        menu.popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QImage image = menu.grab().toImage();
        // Both opposite corners must be fully transparent, outside the rounded shape.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
        // Two pixels below the top edge, in the middle, the menu must show the card background of
        // the dark theme.
        QCOMPARE(image.pixelColor(image.width() / 2, 2), Theme::instance().cardBackground());
    }
};

// A full QApplication is needed for widgets and popup menus.
QTEST_MAIN(ThemeTest)
#include "test_kit_theme.moc"
