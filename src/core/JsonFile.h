#pragma once
// Reading and writing the program's JSON documents. Member order is kept
// (ordered_json), and each document kind has its own fixed serialisation.
#include <QString>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace jsonfile {

enum class Status { Ok, Missing, Unparseable, Unreadable };

struct ReadResult {
    Status status = Status::Missing;
    Json value;    // the parsed document; null unless status is Ok
    QString error; // the failure's own text, empty when Ok

    bool ok() const { return status == Status::Ok; }
    // Object view used by read-modify-write: anything but a parsed object
    // counts as an empty document.
    Json objectOrEmpty() const;
};

enum class Style {
    AsciiEscaped, // the Settings document: every non-ASCII character as \uXXXX
    TextPlatform, // history files, exclusion records: UTF-8 as is, platform line ends
    Utf8,         // the lock store: UTF-8 as is, LF
};

ReadResult read(const QString& path);
QByteArray serialise(const Json& doc, Style style);

// Replaces the file atomically; the folder is created when missing.
// On failure the old file stays as it was and *error says why.
bool write(const QString& path, const Json& doc, Style style, QString* error = nullptr);

// Files bigger than this are refused rather than parsed.
constexpr qint64 kMaxDocumentBytes = 64 * 1024 * 1024;

} // namespace jsonfile
