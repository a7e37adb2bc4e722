// Controls of the kit without a theme applied: names, prompt, table, scroll
// frame, setting card and splash screen.
#include "BodyLabel.h"
#include "Buttons.h"
#include "ComboBox.h"
#include "ScrollFrame.h"
#include "SettingCard.h"
#include "SplashScreen.h"
#include "TableWidget.h"
#include "TempWorkDir.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QScroller>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

namespace {
QString accessibleName(QWidget* widget) {
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
    return access ? access->text(QAccessible::Name) : QString("<none>");
}
} // namespace

// Each test function runs inside a fresh TempWorkDir, created in init and removed in cleanup.
class ControlsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TempWorkDir> workDir_;

  private slots:
    void init() { workDir_ = std::make_unique<TempWorkDir>(); }
    void cleanup() { workDir_.reset(); }

    // For the primary button and the label the expected text is the one set after construction, so
    // the name must follow setText and not keep the first text. For rowCombo it is the row title,
    // and for rowButton the button's own text rather than the row title "刷新列表".
    void accessibleNameIsVisibleText_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("push button") << "push"
                                     << "刷新班级列表";
        QTest::newRow("primary button after setText") << "primary"
                                                      << "停止";
        QTest::newRow("body label after setText") << "label"
                                                  << "总人数: 12";
        QTest::newRow("combo box in a setting row") << "rowCombo"
                                                    << "选择班级";
        QTest::newRow("button in a setting row keeps its text") << "rowButton"
                                                                << "刷新";
    }
    void accessibleNameIsVisibleText() {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        SettingCard card("历史记录");
        QWidget* widget = nullptr;
        if (kind == "push") widget = new PushButton("刷新班级列表", &card);
        if (kind == "primary") {
            auto* button = new PrimaryPushButton("开始", &card);
            button->setText("停止");
            widget = button;
        }
        if (kind == "label") {
            auto* label = new BodyLabel("总人数: 0", &card);
            label->setText("总人数: 12");
            // The label's own accessibleName property is checked as well as the name the
            // accessibility interface reports.
            QCOMPARE(label->accessibleName(), expected);
            widget = label;
        }
        // The assignment inside the call hands addRow the same widget pointer that the checks
        // below use.
        if (kind == "rowCombo") card.addRow("education", "选择班级", "说明", widget = new ComboBox);
        if (kind == "rowButton")
            card.addRow("sync", "刷新列表", "说明", widget = new PushButton("刷新"));
        QVERIFY(widget);
        QCOMPARE(accessibleName(widget), expected);
        // Every control built here must be reachable with Tab; labels alone are exempt.
        QVERIFY((widget->focusPolicy() & Qt::TabFocus) || qobject_cast<QLabel*>(widget));
    }

    // Index -1 means no current item. The prompt must be drawn both for an empty box and when
    // items exist but none is chosen, and must not be drawn once item 1 is chosen.
    void comboBoxDrawsPromptOnlyWithoutChoice_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("promptShown");
        QTest::newRow("empty box") << QStringList() << -1 << true;
        QTest::newRow("items, none chosen") << QStringList{"一班", "二班"} << -1 << true;
        QTest::newRow("item chosen") << QStringList{"一班", "二班"} << 1 << false;
    }
    void comboBoxDrawsPromptOnlyWithoutChoice() {
        QFETCH(QStringList, items);
        QFETCH(int, index);
        QFETCH(bool, promptShown);
        // The same box without a prompt is the reference picture.
        ComboBox prompted, plain;
        prompted.setPlaceholderText("选择需要查看历史记录的班级");
        for (ComboBox* box : {&prompted, &plain}) {
            box->addItems(items);
            box->setCurrentIndex(index);
            box->resize(320, 40);
        }
        // Setting a prompt must not select an item of its own: the index stays exactly as set,
        // including -1.
        QCOMPARE(prompted.currentIndex(), index);
        // The two boxes differ only by the prompt. With index 1, both show "二班" and the pictures
        // match; with -1, only the prompt can make them differ.
        const bool differs = prompted.grab().toImage() != plain.grab().toImage();
        QCOMPARE(differs, promptShown);
    }

    void tableIsReadOnlyWithoutRowNumbers() {
        TableWidget table;
        table.setRowCount(2);
        table.setColumnCount(2);
        table.setItem(0, 0, new QTableWidgetItem("很长很长很长的一段文字"));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.setCurrentCell(0, 0);
        // F2 and the double-click below are two ways to start editing; neither may open an editor.
        QTest::keyClick(table.viewport(), Qt::Key_F2);
        const QRect cell = table.visualItemRect(table.item(0, 0));
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, cell.center());
        // An edit in progress would show up as a QLineEdit child of the table.
        QVERIFY(!table.findChild<QLineEdit*>());
        QCOMPARE(table.item(0, 0)->text(), QString("很长很长很长的一段文字"));
        // The long text in cell (0,0) stays on one line.
        QVERIFY(!table.wordWrap());
        QVERIFY(table.verticalHeader()->isHidden());
    }

    // The 2000 px content in a 300 px host forces vertical scrolling.
    void scrollFrameFitsWidthDragsAndShowsThinBars() {
        QWidget host;
        host.setAutoFillBackground(true);
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, Qt::red);
        host.setPalette(palette);
        auto* frame = new ScrollFrame(&host);
        auto* content = new QWidget;
        content->setMinimumHeight(2000);
        frame->setWidget(content);
        (new QVBoxLayout(&host))->addWidget(frame);
        host.resize(300, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        // Content stretched to the viewport's width leaves nothing to scroll sideways.
        QCOMPARE(content->width(), frame->viewport()->width());
        QVERIFY(QScroller::hasScroller(frame->viewport()));
        // QScroller reports gesture type 0 when no gesture is grabbed, so a non-zero value means
        // drag scrolling is on.
        QVERIFY(QScroller::grabbedGesture(frame->viewport()) != Qt::GestureType(0));
        QCOMPARE(frame->verticalScrollBar()->width(), 8);
        // Transparent all the way through: the host's red shows inside.
        const QPoint inside = frame->mapTo(&host, QPoint(20, 20));
        // (20,20) inside the frame is mapped to host coordinates. It shows red only if neither the
        // frame, its viewport nor the content paints a background.
        QCOMPARE(host.grab().toImage().pixelColor(inside), QColor(Qt::red));
    }

    void settingRowPutsIconLeftAndControlRight() {
        SettingCard card("历史记录");
        auto* control = new ComboBox;
        control->setFixedWidth(120);
        card.addRow("education", "选择班级", "选择需要查看历史记录的班级", control);
        card.resize(700, card.sizeHint().height());
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        const QRect controlRect(control->mapTo(&card, QPoint()), control->size());
        // On a 700 px card, the control's right edge must lie in the last 40 px.
        QVERIFY(controlRect.right() > card.width() - 40);
        QLabel* title = nullptr;
        // The row title is found by its text among all child labels; if several match, the last
        // one wins.
        for (QLabel* label : card.findChildren<QLabel*>())
            if (label->text() == "选择班级") title = label;
        QVERIFY(title && title->isVisible());
        // The title starts in the left third of the card and below its top edge.
        QVERIFY(title->mapTo(&card, QPoint()).x() < card.width() / 3);
        QVERIFY(title->mapTo(&card, QPoint()).y() > 0);
    }

    void splashCoversParentUntilFinished() {
        QWidget window;
        window.resize(400, 300);
        window.show();
        QPointer<SplashScreen> splash = new SplashScreen(QIcon(), &window, QSize(64, 64));
        QVERIFY(splash->isVisible());
        // The splash must cover the parent's whole client area, first at 400x300 and again after
        // the resize to 640x480.
        QCOMPARE(splash->geometry(), window.rect());
        window.resize(640, 480);
        QCOMPARE(splash->geometry(), window.rect());
        splash->finish();
        // QTRY polls, so finish may remove the splash later in the event loop; the QPointer turns
        // null once it is deleted.
        QTRY_VERIFY(splash.isNull());
    }
};

// QTEST_MAIN creates a full QApplication, which these widget tests need.
QTEST_MAIN(ControlsTest)
#include "test_kit_controls.moc"
