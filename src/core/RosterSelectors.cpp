// Selector contents of roster.h, with the log lines the pages write for them.
#include "Logger.h"
#include "Roster.h"

namespace roster {

namespace {

// The selector texts shown instead of a class; a group lookup is never attempted for them.
bool isClassPlaceholder(const QString& cls) {
    return cls == kNoClass || cls == kClassLoadFailed;
}

// Missing file: replace stays false and nothing is logged. Unreadable file: the prefix and the
// error are logged and replace stays false. Otherwise the selector gets the listing.
CardFill cardFill(const Lines& lines, const QString& failurePrefix) {
    CardFill fill;
    if (!lines.exists) return fill;
    if (!lines.ok) {
        LOG_ERROR(failurePrefix + lines.error);
        return fill;
    }
    fill.replace = true;
    fill.items = listing(lines.lines);
    return fill;
}

} // namespace

SelectorFill classesForDrawPage(Occasion occasion) {
    SelectorFill fill;
    const Lines lines = readClassList();
    // A missing class list is not a failure here: it falls through to an empty listing and shows
    // kNoClass.
    if (lines.exists && !lines.ok) {
        fill.failed = true;
        fill.error = lines.error;
        // At construction the selector shows why it is empty; a refresh leaves it empty.
        if (occasion == Occasion::Construction) fill.items << kClassLoadFailed;
        LOG_ERROR(QStringLiteral("加载班级列表失败: ") + lines.error);
        return fill;
    }
    fill.items = listing(lines.lines);
    fill.found = !fill.items.isEmpty();
    if (!fill.found) {
        fill.items << kNoClass;
        LOG_ERROR(kNoClass);
    } else if (occasion == Occasion::Refresh) {
        LOG_INFO(QStringLiteral("加载班级列表成功！"));
    }
    return fill;
}

SelectorFill groupsForDrawPage(const QString& cls) {
    SelectorFill fill;
    // kDrawGroupNames comes first on every path, including the early returns.
    fill.items << kDrawGroupNames;
    if (isClassPlaceholder(cls)) {
        LOG_ERROR(QStringLiteral("请先选择有效的班级"));
        return fill;
    }
    const Lines lines = readGroupList(cls);
    // As with classes, a missing group list or an unsafe class name (exists false) ends up showing
    // kNoGroup rather than the failure text.
    if (lines.exists && !lines.ok) {
        fill.failed = true;
        fill.error = lines.error;
        fill.items << kGroupLoadFailed;
        LOG_ERROR(QStringLiteral("加载小组列表失败: ") + lines.error);
        return fill;
    }
    const QStringList groups = listing(lines.lines);
    fill.found = !groups.isEmpty();
    if (fill.found) {
        fill.items << groups;
    } else {
        fill.items << kNoGroup;
        LOG_ERROR(kNoGroup);
    }
    return fill;
}

CardFill classesForCard() {
    return cardFill(readClassList(), QStringLiteral("加载班级名称失败: "));
}

CardFill groupsForCard(const QString& cls) {
    return cardFill(readGroupList(cls), QStringLiteral("加载小组名称失败: "));
}

} // namespace roster
