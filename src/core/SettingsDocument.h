#pragma once
// The Settings document app/Settings/Settings.json: the table of every
// section and key with its writer default, fresh reads, and the writers'
// save-a-section rule. Nothing is cached: every call reads the file again.
#include "JsonFile.h"

#include <QString>
#include <vector>

namespace settings {

struct KeySpec {
    const char* section;
    const char* key;
    Json defaultValue;
    int optionCount; // index keys: number of options; 0 for switches and numbers
};

// Sections in the order the settings window first writes them, keys in each
// writer's order.
const std::vector<KeySpec>& table();
const KeySpec* find(const QString& section, const QString& key);
std::vector<QString> sections();
Json defaults(const QString& section); // the section's keys at their defaults, in order

jsonfile::ReadResult readDocument();

// While one is alive on this thread, readDocument() returns the document as
// read when the outermost one was created: one operation (a frame, a draw)
// then parses the file once instead of once per key. Saves refresh it.
class ReadOnce {
  public:
    ReadOnce();
    ~ReadOnce();
    ReadOnce(const ReadOnce&) = delete;
    ReadOnce& operator=(const ReadOnce&) = delete;

  private:
    friend jsonfile::ReadResult readDocument();
    friend void refreshReadOnce();
    ReadOnce* outer_;
    jsonfile::ReadResult doc_;
};

// One key looked up in an already read document. ok is false when the
// document was not read or the section or key is absent; error then says why.
struct Value {
    bool ok = false;
    Json value;
    QString error;
    bool missingFile = false; // the document does not exist

    int toInt(int fallback) const;
    bool toBool(bool fallback) const;
};
Value lookup(const jsonfile::ReadResult& doc, const QString& section, const QString& key);
Value read(const QString& section, const QString& key); // fresh read of one key

// Read-modify-write of one section: unknown keys and other members stay,
// an unparseable file counts as empty, the folder is created when missing.
bool saveSection(const QString& section, const Json& values, QString* error = nullptr);
// Several sections in one read-modify-write (values[i] belongs to sections[i]).
bool saveSections(const std::vector<QString>& sections, const std::vector<Json>& values,
                  QString* error = nullptr);
// Same rule for a top-level member that is not a section (e.g. "position").
bool saveMember(const QString& member, const Json& value, QString* error = nullptr);

// The roster mode rule: number mode when use_lists is true, and also when
// the document is missing (numberModeFallback tells callers to log it).
struct Mode {
    bool numberMode = false;
    bool readFailed = false; // document missing or unparseable
    bool missingFile = false;
    QString error;
};
Mode mode();

} // namespace settings
