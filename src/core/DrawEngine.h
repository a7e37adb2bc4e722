#pragma once
// Draws under the three policies for the single, multi and group pages. The
// pages differ only in data (record names, eligibility rule, history
// section); there is one implementation. Every call reads its files afresh:
// the Settings document, the roster, the exclusion record, the history.
#include "Roster.h"

#include <QString>
#include <QVector>
#include <functional>

enum class DrawPage { Single, Multi, Group };
enum class Policy { Random, UntilReboot, UntilAll };

QString policyName(Policy policy);    // random, until_reboot, until_all
Policy policyFromIndex(int drawMode); // 0, 1, 2; anything else: Random

// Uniform integer in [0, bound). Injected by tests; the program uses the
// system's generator.
using RandomSource = std::function<quint32(quint32 bound)>;
RandomSource systemRandom();
// k distinct indices of [0, n), uniformly, in the order picked (partial
// Fisher-Yates). k is clamped to [0, n].
QVector<int> pickDistinct(int n, int k, const RandomSource& random);

struct DrawSelection {
    QString cls;
    QString group; // group page only: a group name or roster::kDrawGroupNames
};

struct DrawResult {
    enum Status {
        Drawn,        // entries hold the picks, in the order picked
        Unusable,     // empty/placeholder class, or group name in number mode
        NoCandidates, // draw source missing, unreadable, or without an eligible line
    };
    Status status = Unusable;
    QVector<roster::Entry> entries;
    bool numberMode = false; // the roster mode used for this draw
    bool groupNames = false; // group page drawing group names
    QString resetNotice;     // set when the record was reset: the text under resetNoticeTitle()
    QString error;           // NoCandidates: why a file could not be used (already logged)
};

class DrawEngine {
  public:
    explicit DrawEngine(DrawPage page, RandomSource random = systemRandom());

    // count: entries wanted (the single page always draws one). Records each
    // drawn entry into the history and, under a non-repeat policy, the record.
    DrawResult draw(Policy policy, const DrawSelection& selection, int count);
    // One animation frame: all candidates, no record, no history.
    DrawResult frame(const DrawSelection& selection, int count);
    // The count shown on the total label (brackets at either end exclude);
    // -1 when the selection is unusable or the source missing or unreadable.
    int totalCount(const DrawSelection& selection) const;
    // Step 1 of the page's total update: removes its until-restart record for
    // the class (single/multi read the extraction scope and log
    // "加载设置时出错: <error>, 使用默认设置" when it cannot be read).
    void clearUntilRebootRecord(const QString& cls) const;

    static bool usableClass(const QString& cls);
    // Record file name (inside app/resource/Temp) for a page, policy and
    // scope (0 shared, 1 per page); empty for Random.
    static QString recordName(DrawPage page, Policy policy, const QString& cls, int scope);
    static QString resetNoticeTitle(); // "抽选完成"
    static QString resetNotice(DrawPage page, Policy policy);
    static QString historySection(DrawPage page); // single, multi, group

  private:
    DrawResult drawRandom(const DrawSelection& selection, int count);
    DrawResult drawWithoutRepeats(Policy policy, const DrawSelection& selection, int count);
    int wanted(int count, int available) const;
    void recordHistory(const QString& cls, const QVector<roster::Entry>& drawn,
                       Policy policy) const;

    DrawPage page_;
    RandomSource random_;
};
