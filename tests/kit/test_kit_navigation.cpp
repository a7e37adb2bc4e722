// Side-bar navigation: which page is shown, how items are reached and named.
#include "NavigationWindow.h"
#include "TempWorkDir.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QStackedWidget>
#include <QtTest>
#include <memory>

namespace {
// Object names of the pages; the same strings are the keys for navigationButton.
const QStringList kTop = {"singleInterface", "multiInterface", "groupInterface"};
const QString kBottom = "historyInterface";
// Parallel to kTop followed by kBottom: label i belongs to key i, which
// itemsAreButtonsNamedByTheirLabels relies on.
const QStringList kLabels = {"抽单人", "抽多人", "抽小组", "历史记录"};
} // namespace

class NavigationTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TempWorkDir> workDir_;
    // A new window with four pages is built for each test.
    std::unique_ptr<NavigationWindow> window_;

    // Searches all descendants of the window by object name; null if no page has that name.
    QWidget* page(const QString& name) { return window_->findChild<QWidget*>(name); }
    // Collects every key whose button is checked; the tests expect exactly one at a time.
    QStringList checkedKeys() {
        QStringList keys;
        for (const QString& key : kTop + QStringList{kBottom})
            if (window_->navigationButton(key)->isChecked()) keys << key;
        return keys;
    }

  private slots:
    // Three pages go in the top group and the fourth in the bottom group. The window is activated
    // and waited for, because the keyboard rows need focus.
    void init() {
        workDir_ = std::make_unique<TempWorkDir>();
        window_ = std::make_unique<NavigationWindow>();
        const QStringList icons = {"robot", "people", "tiles", "history"};
        for (int i = 0; i < 4; ++i) {
            auto* page = new QWidget(window_.get());
            page->setObjectName(i < 3 ? kTop[i] : kBottom);
            window_->addPage(page, icons[i], kLabels[i],
                             i < 3 ? NavigationPosition::Top : NavigationPosition::Bottom);
        }
        window_->resize(800, 600);
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    void cleanup() {
        window_.reset();
        workDir_.reset();
    }

    void firstAddedPageIsCurrentAndMarked() {
        QCOMPARE(window_->currentPage()->objectName(), kTop[0]);
        QCOMPARE(checkedKeys(), QStringList{kTop[0]});
    }

    // start is shown first through switchTo, and target is the button that gets focus before the
    // input. The arrow keys move from the focused item: Down from singleInterface lands on
    // multiInterface, and Up from groupInterface also lands on multiInterface.
    void switchesPage_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mouse click on bottom item") << kTop[0] << kBottom << "click" << kBottom;
        QTest::newRow("space on another item") << kTop[0] << kTop[2] << "space" << kTop[2];
        QTest::newRow("return on another item") << kTop[0] << kTop[1] << "return" << kTop[1];
        QTest::newRow("down arrow from current") << kTop[0] << kTop[0] << "down" << kTop[1];
        QTest::newRow("up arrow from current") << kTop[2] << kTop[2] << "up" << kTop[1];
        QTest::newRow("click on current item keeps it") << kTop[1] << kTop[1] << "click" << kTop[1];
    }
    void switchesPage() {
        QFETCH(QString, start);
        QFETCH(QString, target);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        window_->switchTo(page(start));
        QAbstractButton* button = window_->navigationButton(target);
        QVERIFY(button);
        button->setFocus(Qt::TabFocusReason);
        // Focus may arrive only through the event loop, hence the polling.
        QTRY_VERIFY(button->hasFocus());
        if (input == "click") QTest::mouseClick(button, Qt::LeftButton);
        if (input == "space") QTest::keyClick(button, Qt::Key_Space);
        if (input == "return") QTest::keyClick(button, Qt::Key_Return);
        if (input == "down") QTest::keyClick(button, Qt::Key_Down);
        if (input == "up") QTest::keyClick(button, Qt::Key_Up);
        QCOMPARE(window_->currentPage()->objectName(), expected);
        // The page and the single checked mark must move together.
        QCOMPARE(checkedKeys(), QStringList{expected});
    }

    void switchToFromCodeMovesTheMark() {
        window_->switchTo(page(kBottom));
        QCOMPARE(window_->stack()->currentWidget(), page(kBottom));
        QCOMPARE(checkedKeys(), QStringList{kBottom});
    }

    void itemsAreButtonsNamedByTheirLabels() {
        const QStringList keys = kTop + QStringList{kBottom};
        for (int i = 0; i < keys.size(); ++i) {
            QAbstractButton* button = window_->navigationButton(keys[i]);
            QVERIFY(button);
            QCOMPARE(button->accessibleName(), kLabels[i]);
            QAccessibleInterface* access = QAccessible::queryAccessibleInterface(button);
            QVERIFY(access);
            QCOMPARE(access->text(QAccessible::Name), kLabels[i]);
            // Every item must be reachable with Tab, not only by mouse.
            QVERIFY(button->focusPolicy() & Qt::TabFocus);
        }
        // An unknown key yields null rather than some other button.
        QVERIFY(!window_->navigationButton("noSuchPage"));
    }

    void bottomGroupSitsBelowTopGroup() {
        const int lastTop = window_->navigationButton(kTop[2])->mapTo(window_.get(), QPoint()).y();
        const int bottom = window_->navigationButton(kBottom)->mapTo(window_.get(), QPoint()).y();
        // In the 600 px window, the bottom item must sit more than 300 px below the last top item.
        QVERIFY(bottom > lastTop + window_->height() / 2);
    }

    void deletedPageTakesItsItem() {
        delete page(kTop[1]);
        // The lookup by key must fail as soon as the page is deleted.
        QVERIFY(!window_->navigationButton(kTop[1]));
        auto itemsNamed = [this](const QString& label) {
            int count = 0;
            for (QAbstractButton* button : window_->findChildren<QAbstractButton*>())
                count += button->text() == label;
            return count;
        };
        // The button itself may be removed later, hence QTRY. Counting by label also catches
        // buttons that stay behind.
        QTRY_COMPARE(itemsNamed(kLabels[1]), 0);
        // Exactly one, so deleting a page must not duplicate or drop the other items.
        QCOMPARE(itemsNamed(kLabels[0]), 1);
        // Deleting a page that was not shown leaves the current page in place.
        QCOMPARE(window_->currentPage()->objectName(), kTop[0]);
    }
};

// A full QApplication is needed for the window and its keyboard focus.
QTEST_MAIN(NavigationTest)
#include "test_kit_navigation.moc"
