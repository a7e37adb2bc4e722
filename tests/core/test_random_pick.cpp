// The uniform choice without replacement behind every draw.
#include "DrawEngine.h"

#include "DrawFixtures.h"
#include <QRandomGenerator>

#include <QtTest>
#include <memory>

namespace {

using fixtures::seeded;

} // namespace

class RandomPickTest : public QObject {
    Q_OBJECT

  private slots:
    // Every index must be equally likely at every position of the pick. With a
    // fixed seed the outcome is fixed; the bound is far above chance level yet
    // far below what an off-by-one (a never-picked index) or a biased shuffle gives.
    void uniformChoice() {
        const int n = 6, k = 3, trials = 60000;
        const RandomSource random = seeded(20240901);
        QVector<QVector<int>> hits(k, QVector<int>(n, 0));
        for (int t = 0; t < trials; ++t) {
            const QVector<int> pick = pickDistinct(n, k, random);
            QCOMPARE(pick.size(), k);
            QCOMPARE(QSet<int>(pick.begin(), pick.end()).size(), k);
            for (int pos = 0; pos < k; ++pos)
                ++hits[pos][pick[pos]];
        }
        const double expected = double(trials) / n;
        for (int pos = 0; pos < k; ++pos) {
            double chiSquare = 0;
            for (int count : hits[pos])
                chiSquare += (count - expected) * (count - expected) / expected;
            QVERIFY2(chiSquare < 30.0,
                     qPrintable(QString("position %1: chi2 %2").arg(pos).arg(chiSquare)));
        }
    }

    void pickBounds() {
        QCOMPARE(pickDistinct(0, 3, seeded(1)), QVector<int>{});
        QCOMPARE(pickDistinct(3, 9, seeded(1)).size(), 3);
        const RandomSource system = systemRandom();
        for (int i = 0; i < 1000; ++i)
            QVERIFY(system(7) < 7);
        QCOMPARE(policyName(policyFromIndex(1)), QStringLiteral("until_reboot"));
        QCOMPARE(policyName(policyFromIndex(2)), QStringLiteral("until_all"));
        QCOMPARE(policyName(policyFromIndex(9)), QStringLiteral("random"));
    }
};

QTEST_GUILESS_MAIN(RandomPickTest)
#include "test_random_pick.moc"
