// Notification bars: lifetime, closing, placement and the observer hook.
#include "InfoBar.h"
#include "TempWorkDir.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QtTest>
#include <memory>

// These declarations let the enums serve as columns in data-driven rows.
Q_DECLARE_METATYPE(InfoBarPosition)
Q_DECLARE_METATYPE(Qt::Orientation)

class InfoBarTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TempWorkDir> workDir_;
    // A shown 800x600 parent, rebuilt for each test. Resetting it in cleanup deletes any bars
    // still parented to it, so none carry over to the next test.
    std::unique_ptr<QWidget> host_;

    // Found by object name; null when the bar was built without a close button.
    static QAbstractButton* closeButton(InfoBar* bar) {
        return bar->findChild<QAbstractButton*>("infoBarCloseButton");
    }

  private slots:
    void init() {
        workDir_ = std::make_unique<TempWorkDir>();
        host_ = std::make_unique<QWidget>();
        host_->resize(800, 600);
        host_->show();
        QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
    }
    void cleanup() {
        // The observer is set through a static call, so it is cleared here before any later test
        // runs. Otherwise it would keep a lambda that refers to a local list that no longer
        // exists.
        InfoBar::setObserver(nullptr);
        host_.reset();
        workDir_.reset();
    }

    // Durations are in milliseconds. Every row only requires the bar to be deleted within QTRY's
    // default timeout, including 0.
    void closesAfterItsDuration_data() {
        QTest::addColumn<int>("durationMs");
        QTest::newRow("at once") << 0;
        QTest::newRow("short") << 40;
        QTest::newRow("longer") << 150;
    }
    void closesAfterItsDuration() {
        QFETCH(int, durationMs);
        QPointer<InfoBar> bar = InfoBar::success("t", "c", host_.get(), durationMs);
        QTRY_VERIFY(bar.isNull());
    }

    // A negative duration means no automatic close: the bar is still alive and visible after 300
    // ms, twice the longest timed row.
    void negativeDurationStays() {
        QPointer<InfoBar> bar = InfoBar::error("t", "c", host_.get(), -1);
        QTest::qWait(300);
        QVERIFY(!bar.isNull());
        QVERIFY(bar->isVisible());
    }

    void closeButtonOnlyWhenClosable_data() {
        QTest::addColumn<bool>("closable");
        QTest::newRow("closable") << true;
        QTest::newRow("not closable") << false;
    }
    void closeButtonOnlyWhenClosable() {
        QFETCH(bool, closable);
        QPointer<InfoBar> bar =
            InfoBar::show(InfoBarType::Warning, "t", "c", host_.get(), closable, -1);
        QAbstractButton* button = closeButton(bar);
        // The button exists exactly when the bar was made closable.
        QCOMPARE(button != nullptr, closable);
        if (!button) return;
        QCOMPARE(button->accessibleName(), QString("关闭"));
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(bar.isNull());
    }

    // The observer sees each bar at creation, with seven fields joined by "|". One arg call fills
    // both %2 and %3. Traced: success with no duration gives "0|班级列表|已更新\n第二行|3000|1|infoBar|1",
    // so the default is 3000 ms, closable, type 0. An error is type 3, and a non-closable
    // information bar gives closable 0.
    void observerSeesEveryBar() {
        QStringList seen;
        InfoBar::setObserver([&seen](const InfoBar& bar) {
            seen << QString("%1|%2|%3|%4|%5|%6|%7")
                        .arg(int(bar.type()))
                        .arg(bar.title(), bar.content())
                        .arg(bar.duration())
                        .arg(bar.isClosable())
                        .arg(bar.objectName())
                        .arg(bar.parentWidget() != nullptr);
        });
        InfoBar::success("班级列表", "已更新\n第二行", host_.get());
        InfoBar::error("失败", "错误信息", host_.get(), 5000);
        InfoBar::show(InfoBarType::Information, "i", "", host_.get(), false, 6000);
        QCOMPARE(seen, QStringList({"0|班级列表|已更新\n第二行|3000|1|infoBar|1",
                                    "3|失败|错误信息|5000|1|infoBar|1", "1|i||6000|0|infoBar|1"}));
    }

    void placedRelativeToParent_data() {
        QTest::addColumn<InfoBarPosition>("position");
        // horizontal tells which edge or the centre of the parent the bar must hug.
        QTest::addColumn<QString>("horizontal"); // left, centre, right
        QTest::addColumn<bool>("top");
        QTest::newRow("top right") << InfoBarPosition::TopRight << "right" << true;
        QTest::newRow("top") << InfoBarPosition::Top << "centre" << true;
        QTest::newRow("top left") << InfoBarPosition::TopLeft << "left" << true;
        QTest::newRow("bottom right") << InfoBarPosition::BottomRight << "right" << false;
        QTest::newRow("bottom") << InfoBarPosition::Bottom << "centre" << false;
        QTest::newRow("bottom left") << InfoBarPosition::BottomLeft << "left" << false;
    }
    void placedRelativeToParent() {
        QFETCH(InfoBarPosition, position);
        QFETCH(QString, horizontal);
        QFETCH(bool, top);
        InfoBar* bar = InfoBar::show(InfoBarType::Information, "t", "c", host_.get(), true, -1,
                                     Qt::Horizontal, position);
        // Checked at creation size and again at 500x700. There, right means right edge past 450,
        // top means top above 70, and centre means a centre x within 1 px of 250.
        for (QSize size : {QSize(800, 600), QSize(500, 700)}) { // it follows a resize
            host_->resize(size);
            const QRect g = bar->geometry();
            QVERIFY(host_->rect().contains(g));
            if (horizontal == "left") QVERIFY(g.left() < size.width() / 10);
            if (horizontal == "right") QVERIFY(g.right() > size.width() * 9 / 10);
            if (horizontal == "centre") QVERIFY(qAbs(g.center().x() - size.width() / 2) <= 1);
            if (top)
                QVERIFY(g.top() < size.height() / 10);
            else
                QVERIFY(g.bottom() > size.height() * 9 / 10);
        }
    }

    // Both bars use success's default position, so they share one place.
    void barsAtOnePlaceStackAndCloseUp() {
        QPointer<InfoBar> first = InfoBar::success("one", "c", host_.get(), -1);
        QPointer<InfoBar> second = InfoBar::success("two", "c", host_.get(), -1);
        QVERIFY(!first->geometry().intersects(second->geometry()));
        QVERIFY(second->y() > first->y());
        const int firstTop = first->y();
        first->close();
        QTRY_VERIFY(first.isNull());
        // After the first bar is deleted, the second moves up to exactly where the first one
        // started.
        QCOMPARE(second->y(), firstTop);
    }

    void orientationArrangesTitleAndContent_data() {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::newRow("horizontal") << Qt::Horizontal;
        QTest::newRow("vertical") << Qt::Vertical;
    }
    // Horizontal puts the content to the right of the title; vertical puts it below.
    void orientationArrangesTitleAndContent() {
        QFETCH(Qt::Orientation, orientation);
        InfoBar* bar = InfoBar::show(InfoBarType::Success, "标题", "第一行\n第二行", host_.get(),
                                     true, -1, orientation);
        QLabel *title = nullptr, *content = nullptr;
        for (QLabel* label : bar->findChildren<QLabel*>()) {
            if (label->text() == "标题") title = label;
            if (label->text() == "第一行\n第二行") content = label;
        }
        QVERIFY(title && content);
        QVERIFY(content->isVisible());
        // The content has two lines, so it must be taller than the one-line title.
        QVERIFY(content->height() > title->height()); // both lines have room
        if (orientation == Qt::Horizontal)
            QVERIFY(content->x() > title->geometry().right());
        else
            QVERIFY(content->y() > title->geometry().bottom());
    }

    void longContentWrapsInsideParent() {
        // 300 copies of one wide character, far too long for a single line in an 800 px parent.
        const QString text(300, QChar(0x5B57));
        InfoBar* bar = InfoBar::success("t", text, host_.get(), -1);
        QVERIFY(host_->rect().contains(bar->geometry()));
        QLabel* content = nullptr;
        for (QLabel* label : bar->findChildren<QLabel*>())
            if (label->text() == text) content = label;
        QVERIFY(content);
        // All of it is visible: wrapped, not cut off at the bar's edge.
        QVERIFY(content->minimumSizeHint().width() <= content->width());
        QVERIFY(content->height() >= content->heightForWidth(content->width()));
    }
};

QTEST_MAIN(InfoBarTest)
#include "test_kit_infobar.moc"
