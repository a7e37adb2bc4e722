/*
 * Reads a JSON document into a ReadResult that sorts each failure into missing, unreadable or
 * unparseable, each with its own error text. Writing serialises with four-space indentation in one
 * of three styles and hands the bytes to atomicfile. Callers that read, modify and write back use
 * objectOrEmpty so that any non-object document starts over as an empty object.
 */
#include "JsonFile.h"

#include "AtomicFile.h"

#include <QFile>
#include <QFileInfo>

namespace jsonfile {

// A missing, unreadable or unparseable file, or a parsed array, number or string, all give an
// empty object.
Json ReadResult::objectOrEmpty() const {
    return (ok() && value.is_object()) ? value : Json::object();
}

ReadResult read(const QString& path) {
    ReadResult result;
    QFile file(path);
    if (!file.exists()) {
        result.status = Status::Missing;
        result.error = QStringLiteral("文件不存在: %1").arg(path);
        return result;
    }
    // The size is checked before opening, so an oversized file is never read into memory.
    if (file.size() > kMaxDocumentBytes) {
        result.status = Status::Unreadable;
        result.error = QStringLiteral("文件过大: %1").arg(path);
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = Status::Unreadable;
        result.error = file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    try {
        // A parse error is caught and leaves value null, as the header promises for every non-Ok
        // status.
        result.value = Json::parse(bytes.constBegin(), bytes.constEnd());
        result.status = Status::Ok;
    } catch (const Json::exception& e) {
        result.status = Status::Unparseable;
        result.value = Json();
        result.error = QString::fromUtf8(e.what());
    }
    return result;
}

QByteArray serialise(const Json& doc, Style style) {
    const bool ascii = style == Style::AsciiEscaped;
    const std::string text = doc.dump(4, ' ', ascii, Json::error_handler_t::replace);
    QByteArray bytes = QByteArray::fromStdString(text);
#ifdef Q_OS_WIN
    // Only TextPlatform on Windows gets CRLF; the other styles always keep LF.
    if (style == Style::TextPlatform) bytes.replace("\n", "\r\n");
#endif
    return bytes;
}

bool write(const QString& path, const Json& doc, Style style, QString* error) {
    return atomicfile::write(path, serialise(doc, style), error);
}

} // namespace jsonfile
