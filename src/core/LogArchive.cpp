#include "LogArchive.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <archive.h>
#include <archive_entry.h>

namespace logging {

bool packIntoTarGz(const QString& file, QString* error) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    const QByteArray data = in.readAll();
    const QByteArray target = QFile::encodeName(file + QStringLiteral(".tar.gz"));
    const QByteArray entryName = QFileInfo(file).fileName().toUtf8();

    archive* a = archive_write_new();
    archive_write_add_filter_gzip(a);
    archive_write_set_format_pax_restricted(a);
    // When the target cannot be opened no entry is written, and the error text comes from the
    // archive handle.
    bool ok = archive_write_open_filename(a, target.constData()) == ARCHIVE_OK;
    if (ok) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, entryName.constData());
        archive_entry_set_size(entry, data.size());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        archive_entry_set_mtime(entry, QFileInfo(file).lastModified().toSecsSinceEpoch(), 0);
        ok = archive_write_header(a, entry) == ARCHIVE_OK &&
             archive_write_data(a, data.constData(), size_t(data.size())) == data.size();
        archive_entry_free(entry);
    }
    // The error text is taken before closing, and close still runs on failure; the result is true
    // only when both the writing and the close succeeded.
    if (!ok) *error = QString::fromUtf8(archive_error_string(a));
    ok = archive_write_close(a) == ARCHIVE_OK && ok;
    archive_write_free(a);
    return ok;
}

} // namespace logging
