// The size and placement rule shared by the program's windows.
#include "WindowGeometry.h"

#include <QtTest>

class TestWindowGeometry : public QObject {
    Q_OBJECT
  private slots:
    // Mode 0 centres the window: (1920−800)/2 = 560 and (1040−600)/2 = 220. Mode 1 puts the
    // window's middle at three fifths of the height, so 624 − 300 = 324. Halves round down, so
    // 82.5 becomes 82 and −16.5 becomes −17. An unknown size index falls back to 800×600, and mode
    // 7 places nothing.
    void placement_data() {
        QTest::addColumn<int>("sizeIndex");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("position"); // (-1, -1): not moved
        QTest::newRow("centred") << 0 << 0 << QSize(1920, 1040) << QSize(800, 600)
                                 << QPoint(560, 220);
        QTest::newRow("three fifths")
            << 0 << 1 << QSize(1920, 1040) << QSize(800, 600) << QPoint(560, 324);
        QTest::newRow("large, odd area")
            << 1 << 0 << QSize(1365, 767) << QSize(1200, 800) << QPoint(82, -17);
        QTest::newRow("mode 7 not moved")
            << 0 << 7 << QSize(1920, 1040) << QSize(800, 600) << QPoint(-1, -1);
        QTest::newRow("size 5 falls back")
            << 5 << 0 << QSize(1000, 1000) << QSize(800, 600) << QPoint(100, 200);
    }
    void placement() {
        QFETCH(int, sizeIndex);
        QFETCH(int, mode);
        QFETCH(QSize, available);
        QFETCH(QSize, size);
        QFETCH(QPoint, position);
        QCOMPARE(windowgeometry::sizeForIndex(sizeIndex), size);
        const auto p = windowgeometry::placement(mode, available, size);
        // An empty placement becomes (−1, −1) so that it can be compared with the "not moved"
        // rows.
        QCOMPARE(p.value_or(QPoint(-1, -1)), position);
    }
};

QTEST_GUILESS_MAIN(TestWindowGeometry)
#include "test_window_geometry.moc"
