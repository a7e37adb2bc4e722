/*
 * Holds the table of known settings keys with their defaults, reads the settings file and writes
 * sections back. table builds its list once, and find, sections and defaults scan it. readDocument
 * parses the file afresh unless a ReadOnce scope is active on the thread, in which case it returns
 * that scope's copy. lookup extracts one key, or gives a reason why it cannot. Every save rereads
 * the file, merges, writes, then refreshes each active ReadOnce copy so later reads in that scope
 * see the write.
 */
#include "SettingsDocument.h"

#include "Paths.h"

namespace settings {

// Declared in settings itself, outside the anonymous namespace, so the definition below is the
// function ReadOnce befriends.
void refreshReadOnce();

namespace {
std::vector<KeySpec> buildTable() {
    // Each entry gives the section, key, default and option count. All keys of one section must
    // stay adjacent, because sections() collapses only neighbouring repeats.
    std::vector<KeySpec> t = {
        {"foundation", "self_starting_enabled", false, 0},
        {"foundation", "pumping_floating_enabled", false, 0},
        {"foundation", "pumping_floating_transparency_mode", 6, 10},
        {"foundation", "main_window_mode", 0, 2},
        {"foundation", "convenient_window_mode", 0, 2},
        {"foundation", "settings_window_mode", 0, 2},
        {"foundation", "main_window_size", 0, 2},
        {"foundation", "convenient_window_size", 0, 2},
        {"foundation", "settings_window_size", 0, 2},
        {"global", "draw_mode", 0, 3},
        {"global", "animation_mode", 0, 3},
        {"global", "voice_enabled", true, 0},
        {"global", "student_id", 0, 2},
        {"global", "student_name", 0, 2},
        {"global", "student_quantity", true, 0},
        {"global", "class_quantity", true, 0},
        {"global", "extraction_scope", 0, 2},
    };
    // Per-page overrides: index 0 follows the global value.
    for (const char* page : {"single_player", "multi_player", "group_player"}) {
        // group_player gets no student_id or student_name keys; font_size defaults to 100 on
        // single_player and 50 on the other two.
        const bool hasFormats = std::string(page) != "group_player";
        t.push_back({page, "animation_mode", 0, 4});
        t.push_back({page, "voice_enabled", 0, 3});
        if (hasFormats) {
            t.push_back({page, "student_id", 0, 3});
            t.push_back({page, "student_name", 0, 3});
        }
        t.push_back({page, "student_quantity", 0, 3});
        t.push_back({page, "class_quantity", 0, 3});
        t.push_back({page, "font_size", std::string(page) == "single_player" ? 100 : 50, 0});
    }
    t.push_back({"history", "history_enabled", true, 0});
    t.push_back({"list_strings", "use_lists", false, 0});
    t.push_back({"list_strings", "player_people", 30, 0});
    return t;
}
} // namespace

const std::vector<KeySpec>& table() {
    // A function-local static: built on the first call, with thread-safe initialisation, and
    // reused afterwards.
    static const std::vector<KeySpec> t = buildTable();
    return t;
}

const KeySpec* find(const QString& section, const QString& key) {
    for (const KeySpec& entry : table())
        if (section == QLatin1String(entry.section) && key == QLatin1String(entry.key))
            return &entry;
    return nullptr;
}

std::vector<QString> sections() {
    std::vector<QString> out;
    for (const KeySpec& entry : table()) {
        const QString s = QString::fromLatin1(entry.section);
        // Example: 9 foundation entries and then 8 global ones give "foundation", "global",
        // followed by the three pages, "history" and "list_strings".
        if (out.empty() || out.back() != s) out.push_back(s);
    }
    return out;
}

Json defaults(const QString& section) {
    Json out = Json::object();
    for (const KeySpec& entry : table())
        if (section == QLatin1String(entry.section)) out[entry.key] = entry.defaultValue;
    return out;
}

namespace {
// Points to the innermost live ReadOnce on this thread; each scope keeps the one it is nested in
// as outer_.
thread_local ReadOnce* activeReadOnce = nullptr;
} // namespace

ReadOnce::ReadOnce() : outer_(activeReadOnce) {
    // A nested scope copies its outer scope's document instead of reading again, so the whole
    // chain shares the outermost snapshot.
    doc_ = outer_ ? outer_->doc_ : jsonfile::read(paths::settingsFile());
    activeReadOnce = this;
}

ReadOnce::~ReadOnce() {
    // Restoring outer_ assumes scopes end in reverse order of creation, as scoped locals do.
    activeReadOnce = outer_;
}

jsonfile::ReadResult readDocument() {
    return activeReadOnce ? activeReadOnce->doc_ : jsonfile::read(paths::settingsFile());
}

void refreshReadOnce() {
    // Every scope in the chain is refreshed, so outer scopes also see a save made inside an inner
    // one.
    for (ReadOnce* scope = activeReadOnce; scope; scope = scope->outer_)
        scope->doc_ = jsonfile::read(paths::settingsFile());
}

int Value::toInt(int fallback) const {
    return (ok && value.is_number_integer()) ? value.get<int>() : fallback;
}

bool Value::toBool(bool fallback) const {
    return (ok && value.is_boolean()) ? value.get<bool>() : fallback;
}

Value lookup(const jsonfile::ReadResult& doc, const QString& section, const QString& key) {
    // The assertion is active only in debug builds; elsewhere an unknown key is simply looked up
    // in the document.
    Q_ASSERT_X(find(section, key), "settings::lookup", "key missing from the settings table");
    Value v;
    // missingFile is set before the ok check, so callers can tell a missing file from an
    // unparseable one even though both fail.
    v.missingFile = doc.status == jsonfile::Status::Missing;
    if (!doc.ok()) {
        v.error = doc.error;
        return v;
    }
    const std::string s = section.toStdString(), k = key.toStdString();
    if (!doc.value.is_object() || !doc.value.contains(s) || !doc.value[s].is_object()) {
        v.error = QStringLiteral("缺少设置项: %1").arg(section);
        return v;
    }
    const Json& sec = doc.value[s];
    if (!sec.contains(k)) {
        v.error = QStringLiteral("缺少设置项: %1.%2").arg(section, key);
        return v;
    }
    v.ok = true;
    v.value = sec[k];
    return v;
}

Value read(const QString& section, const QString& key) {
    return lookup(readDocument(), section, key);
}

// Saves always start from the file itself, never from a ReadOnce copy.
static Json freshDocument() {
    return jsonfile::read(paths::settingsFile()).objectOrEmpty();
}

bool saveMember(const QString& member, const Json& value, QString* error) {
    Json doc = freshDocument();
    // The whole member is replaced, not merged.
    doc[member.toStdString()] = value;
    const bool written =
        jsonfile::write(paths::settingsFile(), doc, jsonfile::Style::AsciiEscaped, error);
    refreshReadOnce();
    return written;
}

bool saveSections(const std::vector<QString>& sections, const std::vector<Json>& values,
                  QString* error) {
    Json doc = freshDocument();
    // The loop stops at the shorter of the two vectors. A stored section that is not an object is
    // replaced by an empty one. Keys absent from values keep their stored values.
    for (size_t i = 0; i < sections.size() && i < values.size(); ++i) {
        Json& sec = doc[sections[i].toStdString()];
        if (!sec.is_object()) sec = Json::object();
        for (auto it = values[i].begin(); it != values[i].end(); ++it)
            sec[it.key()] = it.value();
    }
    const bool written =
        jsonfile::write(paths::settingsFile(), doc, jsonfile::Style::AsciiEscaped, error);
    // This runs even when the write failed, so active scopes then hold whatever the file now
    // contains.
    refreshReadOnce();
    return written;
}

bool saveSection(const QString& section, const Json& values, QString* error) {
    return saveSections({section}, {values}, error);
}

Mode mode() {
    const jsonfile::ReadResult doc = readDocument();
    const Value v = lookup(doc, QStringLiteral("list_strings"), QStringLiteral("use_lists"));
    Mode m;
    m.readFailed = !doc.ok();
    m.missingFile = v.missingFile;
    // A missing or unparseable document selects number mode; a missing key, name mode.
    m.numberMode = v.ok ? (v.value.is_boolean() && v.value.get<bool>()) : m.readFailed;
    if (!v.ok) m.error = v.error;
    return m;
}

} // namespace settings
