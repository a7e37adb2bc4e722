#pragma once
// The lock store app/Nomirel/enc_set.json. Writes keep every member they do
// not own, in order, and any non-ASCII text as it was.
#include "JsonFile.h"

#include <QString>

namespace lockstore {

// Sets hashed_set.verification_start. Fails (with *error) when the store is
// missing, unparseable or has no hashed_set object, or cannot be written.
bool setVerificationStart(bool value, QString* error);

} // namespace lockstore
