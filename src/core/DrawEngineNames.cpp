// The fixed names and texts of DrawEngine: usable selections, record files,
// the reset notice and the history sections.
#include "DrawEngine.h"

#include "ExclusionRecord.h"

bool DrawEngine::usableClass(const QString& cls) {
    // The empty string and the roster's two placeholder values are refused; any other text counts
    // as a class.
    return !cls.isEmpty() && cls != roster::kNoClass && cls != roster::kClassLoadFailed;
}

QString DrawEngine::recordName(DrawPage page, Policy policy, const QString& cls, int scope) {
    return exclusion::fileName(page, policy, cls, scope);
}

QString DrawEngine::resetNoticeTitle() {
    return QStringLiteral("抽选完成");
}

QString DrawEngine::resetNotice(DrawPage page, Policy policy) {
    // The multi and group pages under UntilAll get the text that speaks of the record. UntilReboot
    // on any page, and the single page under UntilAll, get the temporary-record text.
    if (page != DrawPage::Single && policy == Policy::UntilAll)
        return QStringLiteral("所有学生都已被抽选完毕，记录已清除\n"
                              "显示的结果为新一轮抽选的结果, 您可继续抽取");
    return QStringLiteral("所有学生都已被抽选完毕，临时记录已清除\n"
                          "显示的结果为新一轮抽选的结果,您可继续抽取");
}

QString DrawEngine::historySection(DrawPage page) {
    switch (page) {
    case DrawPage::Single:
        return QStringLiteral("single");
    case DrawPage::Multi:
        return QStringLiteral("multi");
    case DrawPage::Group:
        return QStringLiteral("group");
    }
    // Only a value outside the enum reaches this fallback.
    return QStringLiteral("single");
}
