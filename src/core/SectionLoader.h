#pragma once
// What a setting card does with its section when it is built: load it with
// its defaults filled in and unusable values replaced, then save it back.
// A missing document gives the defaults; an index outside its options is
// replaced by its default (logged as a warning); a value of the wrong type
// makes the whole section fall back to its defaults ("加载设置时出错: <error>").
#include "JsonFile.h"

#include <QString>
#include <vector>

namespace settings {

Json loadSection(const QString& section);
// loadSection followed by saveSection; a failed write is logged.
void normaliseSection(const QString& section);
// The same for several sections, in order, written back in one save.
void normaliseSections(const std::vector<QString>& sections);

} // namespace settings
