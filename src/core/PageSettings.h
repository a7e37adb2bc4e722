#pragma once
// Per-page draw settings. Each page has a section (single_player,
// multi_player, group_player) whose index keys use 0 to follow the same key
// in "global"; the other values are the global options shifted by one.
// Every function reads the Settings document afresh and logs its fallback.
#include "ResultFormat.h"

#include <QString>
#include <optional>

enum class Animation { ManualStop, Full, Direct };

namespace pagesettings {

Animation animation(const QString& section);
NumberFormat numberFormat(const QString& section);
NameFormat nameFormat(const QString& section);
struct Formats {
    NumberFormat number = NumberFormat::TwoDigit;
    NameFormat name = NameFormat::Spaced;
};
// Both read from one document; when either is unreadable both fall back,
// with a single log line.
Formats formatsTogether(const QString& section);
int fontSize(const QString& section, int fallback); // below 30 or unreadable: fallback
bool voiceEnabled(const QString& section);          // unreadable: off, logged
struct Visibility {
    bool totalLabel = true;
    bool classSelector = true;
};
Visibility visibility(const QString& section);
// global.draw_mode as 0, 1 or 2; nothing when it cannot be read.
std::optional<int> drawMode();

} // namespace pagesettings
