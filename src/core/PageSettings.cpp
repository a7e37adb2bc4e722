/*
 * Reads per-page draw settings from the Settings document, resolves them against the global
 * section and maps their index values onto the enums of the draw pages. resolve requires the
 * page's key to be an integer: a non-zero value is used as is and marked fromPage, while zero
 * takes the global key's value without checking its type. selects then shifts the page value down
 * by one before comparing. Functions that need two keys read the document once and resolve both
 * keys from that one read, so they see the same file contents.
 */
#include "PageSettings.h"

#include "Logger.h"
#include "SettingsDocument.h"

namespace pagesettings {

namespace {

// A per-page key resolved against "global": either the page's own non-zero
// index (fromPage) or the global key's value.
struct Resolved {
    bool ok = false;
    bool fromPage = false;
    Json value;
    QString error;
};

Resolved resolve(const jsonfile::ReadResult& doc, const QString& section, const char* key) {
    Resolved r;
    const settings::Value page = settings::lookup(doc, section, key);
    if (!page.ok) {
        r.error = page.error;
        return r;
    }
    if (!page.value.is_number_integer()) {
        r.error = QStringLiteral("%1.%2 类型错误").arg(section, key);
        return r;
    }
    // Any non-zero page value counts as the page's own choice, even one that matches no option;
    // such a value simply selects nothing and falls to each caller's default.
    if (page.value.get<int>() != 0) {
        r.ok = r.fromPage = true;
        r.value = page.value;
        return r;
    }
    const settings::Value global = settings::lookup(doc, QStringLiteral("global"), key);
    r.ok = global.ok;
    r.value = global.value;
    r.error = global.error;
    return r;
}

Resolved resolve(const QString& section, const char* key) {
    return resolve(settings::readDocument(), section, key);
}

bool is(const Json& value, int n) {
    return value.is_number_integer() && value.get<int>() == n;
}

// Page index 1 or global index 0 selects the first option, and so on.
bool selects(const Resolved& r, int option) {
    return is(r.value, r.fromPage ? option + 1 : option);
}

void logDefault(const QString& what, const QString& error) {
    LOG_ERROR(QStringLiteral("%1: %2, 使用默认设置").arg(what, error));
}

// Centred only for option 1 (page 2 or global 1); every other value, including unknown ones, gives
// TwoDigit.
NumberFormat numberFrom(const Resolved& r) {
    return selects(r, 1) ? NumberFormat::Centred : NumberFormat::TwoDigit;
}
// Spaced only for option 0 (page 1 or global 0); any other value gives AsStored.
NameFormat nameFrom(const Resolved& r) {
    return selects(r, 0) ? NameFormat::Spaced : NameFormat::AsStored;
}

} // namespace

// Page 2 or global 1 gives Full, page 3 or global 2 gives Direct, and anything else, including an
// unreadable key, gives ManualStop.
Animation animation(const QString& section) {
    const Resolved r = resolve(section, "animation_mode");
    if (!r.ok) {
        logDefault(QStringLiteral("加载设置时出错"), r.error);
        return Animation::ManualStop;
    }
    if (selects(r, 1)) return Animation::Full;
    if (selects(r, 2)) return Animation::Direct;
    return Animation::ManualStop;
}

NumberFormat numberFormat(const QString& section) {
    const Resolved r = resolve(section, "student_id");
    if (!r.ok) logDefault(QStringLiteral("加载设置时出错"), r.error);
    return r.ok ? numberFrom(r) : NumberFormat::TwoDigit;
}

NameFormat nameFormat(const QString& section) {
    const Resolved r = resolve(section, "student_name");
    if (!r.ok) logDefault(QStringLiteral("加载姓名格式设置时出错"), r.error);
    return r.ok ? nameFrom(r) : NameFormat::Spaced;
}

Formats formatsTogether(const QString& section) {
    const jsonfile::ReadResult doc = settings::readDocument();
    const Resolved id = resolve(doc, section, "student_id");
    const Resolved name = resolve(doc, section, "student_name");
    if (!id.ok || !name.ok) {
        // When both keys fail, only the student_id error is logged.
        logDefault(QStringLiteral("加载设置时出错"), id.ok ? name.error : id.error);
        return Formats();
    }
    return Formats{numberFrom(id), nameFrom(name)};
}

int fontSize(const QString& section, int fallback) {
    // font_size has no global fallback: it is read from the page's section only.
    const settings::Value v = settings::read(section, QStringLiteral("font_size"));
    if (!v.ok || !v.value.is_number_integer()) {
        logDefault(QStringLiteral("加载字体设置时出错"),
                   v.ok ? QStringLiteral("font_size 类型错误") : v.error);
        return fallback;
    }
    const int size = v.value.get<int>();
    // A size under 30 is replaced by the fallback, so 24 gives fallback while 30 stays 30.
    return size < 30 ? fallback : size;
}

bool voiceEnabled(const QString& section) {
    const Resolved r = resolve(section, "voice_enabled");
    if (!r.ok) {
        LOG_ERROR(QStringLiteral("语音播报出错: %1").arg(r.error));
        return false;
    }
    // A page value of 1 turns voice on and any other non-zero page value turns it off; a global
    // value must compare equal to JSON true.
    return r.fromPage ? is(r.value, 1) : r.value == true;
}

Visibility visibility(const QString& section) {
    const jsonfile::ReadResult doc = settings::readDocument();
    const Resolved total = resolve(doc, section, "student_quantity");
    const Resolved selector = resolve(doc, section, "class_quantity");
    if (!total.ok || !selector.ok) {
        logDefault(QStringLiteral("加载设置时出错"), total.ok ? selector.error : total.error);
        // On failure both flags keep their default of true, so the label and selector stay
        // visible.
        return Visibility();
    }
    const auto shown = [](const Resolved& r) {
        return r.fromPage ? is(r.value, 1) : r.value == true;
    };
    return Visibility{shown(total), shown(selector)};
}

std::optional<int> drawMode() {
    const settings::Value v = settings::read(QStringLiteral("global"), QStringLiteral("draw_mode"));
    // No log line and no range check: any integer stored in global.draw_mode is returned as it is.
    if (!v.ok || !v.value.is_number_integer()) return std::nullopt;
    return v.value.get<int>();
}

} // namespace pagesettings
