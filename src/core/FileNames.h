#pragma once
// Class and group names become parts of file names. A name that could lead
// a read or write outside its folder is refused: empty, "." or "..", or
// containing "/", "\\", NUL or another control character (on Windows also
// any of <>:"|?*, or a trailing dot or space, which Windows drops silently).
#include <QString>

namespace filenames {

bool isSafe(const QString& name);

// The error text for a refused name, e.g. for a writer's failure pop-up.
QString unsafeError(const QString& name);

} // namespace filenames
