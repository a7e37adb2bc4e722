// Policy names and the uniform choice used by every draw.
#include "DrawEngine.h"

#include <QRandomGenerator>
#include <algorithm>
#include <numeric>

QString policyName(Policy policy) {
    switch (policy) {
    case Policy::Random:
        return QStringLiteral("random");
    case Policy::UntilReboot:
        return QStringLiteral("until_reboot");
    case Policy::UntilAll:
        return QStringLiteral("until_all");
    }
    return QStringLiteral("random");
}

Policy policyFromIndex(int drawMode) {
    switch (drawMode) {
    case 1:
        return Policy::UntilReboot;
    case 2:
        return Policy::UntilAll;
    default:
        return Policy::Random;
    }
}

RandomSource systemRandom() {
    // QRandomGenerator::system() draws from the operating system's random source, and bounded
    // returns a value below bound.
    return [](quint32 bound) { return QRandomGenerator::system()->bounded(bound); };
}

QVector<int> pickDistinct(int n, int k, const RandomSource& random) {
    // A negative n is treated as zero and k is clamped, so exactly k indices come back. Example:
    // with n 5 and k 2, step 0 swaps position 0 with one of 0..4, step 1 swaps position 1 with one
    // of 1..4, and the first two positions are returned.
    n = std::max(n, 0);
    k = std::clamp(k, 0, n);
    QVector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    for (int i = 0; i < k; ++i) {
        const quint32 remaining = quint32(n - i);
        // The modulo only guards against an injected source that ignores its bound.
        const int j = i + int(random(remaining) % remaining);
        std::swap(order[i], order[j]);
    }
    order.resize(k);
    return order;
}
