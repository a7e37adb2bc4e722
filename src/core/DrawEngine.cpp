/*
 * Runs one draw for a page. The draw source decides which file supplies the candidates,
 * pickDistinct chooses among them, and the picks are then recorded into the history and, under a
 * non-repeat policy, into the exclusion record. Random draws and animation frames share the same
 * pick step, but frame writes nothing. Without-repeat draws filter the candidates by the record
 * and start a new round when none remain. They then append the new picks to the record as it was
 * read, so the items it already held are kept.
 */
#include "DrawEngine.h"

#include "DrawSource.h"
#include "ExclusionRecord.h"
#include "FileNames.h"
#include "HistoryFile.h"
#include "Logger.h"
#include "Paths.h"

#include <QDir>
#include <QSet>

namespace {

// Copies the entries in the order of the indices, so the result follows the pick order; each index
// must lie within `from`.
QVector<roster::Entry> picked(const QVector<roster::Entry>& from, const QVector<int>& indices) {
    QVector<roster::Entry> out;
    for (int i : indices)
        out.push_back(from[i]);
    return out;
}

// The eligible texts of the class's group list, used to keep group names out of the group page's
// history.
QSet<QString> groupNameTexts(const QString& cls) {
    QSet<QString> texts;
    for (const roster::Entry& e : roster::eligible(roster::readGroupList(cls).lines))
        texts.insert(e.text);
    return texts;
}

} // namespace

DrawEngine::DrawEngine(DrawPage page, RandomSource random)
    : page_(page), random_(std::move(random)) {}

DrawResult DrawEngine::draw(Policy policy, const DrawSelection& selection, int count) {
    if (policy == Policy::Random) return drawRandom(selection, count);
    return drawWithoutRepeats(policy, selection, count);
}

DrawResult DrawEngine::frame(const DrawSelection& selection, int count) {
    DrawResult result = drawsource::candidates(page_, drawsource::resolve(page_, selection));
    if (result.status != DrawResult::Drawn) return result;
    const int n = result.entries.size();
    result.entries = picked(result.entries, pickDistinct(n, wanted(count, n), random_));
    return result;
}

int DrawEngine::totalCount(const DrawSelection& selection) const {
    const drawsource::Source source = drawsource::resolve(page_, selection);
    if (source.status != DrawResult::Drawn) return -1;
    const roster::Lines lines = drawsource::readLines(source);
    return lines.ok ? roster::eligible(lines.lines).size() : -1;
}

void DrawEngine::clearUntilRebootRecord(const QString& cls) const {
    // An unusable or unsafe class name has no record to remove, so no file is touched.
    if (!usableClass(cls) || !filenames::isSafe(cls)) return;
    exclusion::remove(exclusion::path(page_, Policy::UntilReboot, cls));
}

DrawResult DrawEngine::drawRandom(const DrawSelection& selection, int count) {
    DrawResult result = drawsource::candidates(page_, drawsource::resolve(page_, selection));
    if (result.status != DrawResult::Drawn) return result;
    const int n = result.entries.size();
    result.entries = picked(result.entries, pickDistinct(n, wanted(count, n), random_));
    recordHistory(selection.cls, result.entries, Policy::Random);
    return result;
}

DrawResult DrawEngine::drawWithoutRepeats(Policy policy, const DrawSelection& selection,
                                          int count) {
    const drawsource::Source source = drawsource::resolve(page_, selection);
    if (source.status != DrawResult::Drawn) return drawsource::candidates(page_, source);
    const QString recordPath = exclusion::path(page_, policy, selection.cls);
    QDir().mkpath(paths::tempDir());
    if (policy == Policy::UntilReboot) exclusion::createEmptyIfMissing(recordPath);
    exclusion::Record record = exclusion::read(recordPath);

    DrawResult result = drawsource::candidates(page_, source);
    if (result.status != DrawResult::Drawn) return result;
    QVector<roster::Entry> available;
    for (const roster::Entry& e : result.entries)
        if (!record.excluded.contains(e.text)) available.push_back(e);
    if (available.isEmpty()) {
        // Everybody has been drawn: a new round starts from the full list.
        exclusion::remove(recordPath);
        // The record is also cleared in memory, so the picks of the new round are the only items
        // written back.
        record = exclusion::Record();
        available = result.entries;
        result.resetNotice = resetNotice(page_, policy);
    }
    const int n = available.size();
    // Example: 5 candidates with 3 excluded and count 4 on the multi page gives wanted 2, so both
    // remaining entries are drawn; the reset happens on the following draw.
    result.entries = picked(available, pickDistinct(n, wanted(count, n), random_));
    recordHistory(selection.cls, result.entries, policy);
    for (const roster::Entry& e : result.entries)
        record.items.push_back(e.text.toStdString());
    exclusion::write(recordPath, record.items);
    return result;
}

int DrawEngine::wanted(int count, int available) const {
    // The single page always asks for one and the other pages ask for at least one. Example: count
    // 0 with 4 available gives 1, and count 6 with 4 available gives 4.
    const int k = page_ == DrawPage::Single ? 1 : std::max(count, 1);
    return std::min(k, available);
}

void DrawEngine::recordHistory(const QString& cls, const QVector<roster::Entry>& drawn,
                               Policy policy) const {
    for (const roster::Entry& e : drawn) {
        if (page_ != DrawPage::Group) {
            historyfile::append(cls, historySection(page_), e.text, policyName(policy));
            continue;
        }
        // The switch is read before the group-name check, so the setting is read, and a read error
        // logged, even for group names that are then skipped; the group list is re-read for every
        // drawn entry.
        const historyfile::Enabled enabled = historyfile::enabled();
        if (groupNameTexts(cls).contains(e.text)) {
            LOG_INFO(QStringLiteral("%1 是小组名称，无需记录抽选历史。").arg(e.text));
            continue;
        }
        historyfile::append(cls, historySection(page_), e.text, policyName(policy), enabled,
                            QDateTime::currentDateTime());
    }
}
