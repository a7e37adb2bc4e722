/*
 * Maps a page and selection to the file that supplies the candidates, and reads the eligible
 * entries from it. resolve checks the class, reads the mode from the settings and picks a roster,
 * the group list or a member list. candidates then turns that source into a DrawResult: it copies
 * the source's status, flags and error, and reads the file only when the status is Drawn.
 */
#include "DrawSource.h"

#include "FileNames.h"
#include "Logger.h"
#include "Paths.h"
#include "SettingsDocument.h"

namespace drawsource {

namespace {

// Marks the source NoCandidates with the reason and logs it; used for names that cannot be part of
// a file name.
Source refused(Source source, const QString& error) {
    source.status = DrawResult::NoCandidates;
    source.error = error;
    LOG_ERROR(QStringLiteral("读取名单文件失败: ") + error);
    return source;
}

bool isGroupPlaceholder(const QString& group) {
    return group == roster::kNoGroup || group == roster::kGroupLoadFailed;
}

} // namespace

Source resolve(DrawPage page, const DrawSelection& selection) {
    Source source;
    // An unusable class returns before the settings are read, with status Unusable and no path.
    if (!DrawEngine::usableClass(selection.cls)) return source;
    const settings::Mode mode = settings::mode();
    if (mode.readFailed)
        LOG_ERROR(QStringLiteral("加载设置时出错: %1, 使用默认显示仅学号显示").arg(mode.error));
    source.numberMode = mode.numberMode;
    if (!filenames::isSafe(selection.cls))
        return refused(source, filenames::unsafeError(selection.cls));
    const QString& group = selection.group;
    if (page != DrawPage::Group) {
        source.path = paths::roster(selection.cls, source.numberMode);
    } else if (group == roster::kDrawGroupNames) {
        source.groupNames = true;
        source.path = paths::groupList(selection.cls);
    } else if (source.numberMode) {
        // In number mode a member draw stays Unusable, with no path set.
        return source; // members are drawn by name only
    } else if (isGroupPlaceholder(group)) {
        // A placeholder group gives NoCandidates without an error text, and nothing is logged.
        source.status = DrawResult::NoCandidates;
        return source;
    } else if (!filenames::isSafe(group)) {
        return refused(source, filenames::unsafeError(group));
    } else {
        source.path = paths::memberList(selection.cls, group);
    }
    source.status = DrawResult::Drawn;
    return source;
}

roster::Lines readLines(const Source& source) {
    const roster::Lines lines = roster::read(source.path);
    if (lines.exists && !lines.ok) LOG_ERROR(QStringLiteral("读取名单文件失败: ") + lines.error);
    return lines;
}

DrawResult candidates(DrawPage page, const Source& source) {
    DrawResult result;
    result.numberMode = source.numberMode;
    result.groupNames = source.groupNames;
    result.status = source.status;
    result.error = source.error;
    if (source.status != DrawResult::Drawn) return result;
    const roster::Lines lines = readLines(source);
    if (lines.exists && !lines.ok) result.error = lines.error;
    // Only the multi page passes true to the eligibility rule.
    result.entries = roster::eligible(lines.lines, page == DrawPage::Multi);
    if (result.entries.isEmpty()) result.status = DrawResult::NoCandidates;
    return result;
}

} // namespace drawsource
