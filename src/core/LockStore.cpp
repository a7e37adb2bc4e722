/*
 * Changes one flag in the lock store by read-modify-write: the whole parsed document is kept, only
 * hashed_set.verification_start is assigned, and the result is written back with the Utf8 style,
 * so other members keep their order and text.
 */
#include "LockStore.h"

#include "Paths.h"

namespace lockstore {

bool setVerificationStart(bool value, QString* error) {
    const jsonfile::ReadResult store = jsonfile::read(paths::lockStore());
    if (!store.ok()) {
        *error = store.error;
        return false;
    }
    Json doc = store.value;
    // The shape is checked before assigning, so a store without a hashed_set object fails instead
    // of being rewritten with a new member.
    if (!doc.is_object() || !doc.contains("hashed_set") || !doc["hashed_set"].is_object()) {
        *error = QStringLiteral("缺少hashed_set");
        return false;
    }
    doc["hashed_set"]["verification_start"] = value;
    return jsonfile::write(paths::lockStore(), doc, jsonfile::Style::Utf8, error);
}

} // namespace lockstore
