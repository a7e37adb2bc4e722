/*
 * Keeps the theme mode and display scale in memory and in a JSON file. load() reads both, and
 * missing groups, wrong types and unlisted values fall back to Auto. Each setter writes the file
 * at once through store(), which rereads it and rewrites only its own two keys. The bundled
 * display font is registered once per process and its family is reused by display_font.
 */
#include "config.h"

#include "JsonFile.h"
#include "Logger.h"
#include "Paths.h"

#include <QFontDatabase>
#include <cstdio>

const char* const VERSION = "v1.0.2.2-beta";
const char* const GITHUB_WEB = "https://github.com/nomirel/nomirel";
const char* const BILIBILI_WEB = "https://space.bilibili.com/nomirel";
const char* const AUTHOR = "Nomirel Team";

namespace {
const char* const kThemeGroup = "Appearance";
const char* const kThemeKey = "ThemeMode";
const char* const kWindowGroup = "Window";
const char* const kDpiKey = "DpiScale";

// Auto falls out of the switch, so any value outside the three named ones is also written as
// "Auto".
QString themeName(ThemeMode mode) {
    switch (mode) {
    case ThemeMode::Light:
        return QStringLiteral("Light");
    case ThemeMode::Dark:
        return QStringLiteral("Dark");
    case ThemeMode::Auto:
        break;
    }
    return QStringLiteral("Auto");
}

ThemeMode themeFromName(const Json& value) {
    // Comparing with a string literal is false for numbers, null or other text, so each of these
    // gives Auto.
    if (value == "Light") return ThemeMode::Light;
    if (value == "Dark") return ThemeMode::Dark;
    return ThemeMode::Auto;
}

// Numbers are stored as JSON numbers, "Auto" as a string.
QString scaleFromJson(const Json& value) {
    if (value.is_number()) {
        // QString::number turns 1.5 into "1.5" and 2.0 into "2", which match the option texts; 1.3
        // gives "1.3", which is not an option, so the result is Auto.
        const QString text = QString::number(value.get<double>());
        if (Config::dpiScaleOptions().contains(text)) return text;
    }
    return QStringLiteral("Auto");
}
} // namespace

QStringList Config::dpiScaleOptions() {
    return {"1", "1.25", "1.5", "1.75", "2", "Auto"};
}

Config::Config(QObject* parent) : QObject(parent) {}

void Config::load(const QString& path) {
    path_ = path;
    const Json doc = jsonfile::read(path).objectOrEmpty();
    // The contains and is_object checks guard the const lookups, which need the group and key to
    // exist; anything else yields a null Json.
    const auto item = [&doc](const char* group, const char* key) {
        return doc.contains(group) && doc[group].is_object() && doc[group].contains(key)
                   ? doc[group][key]
                   : Json();
    };
    themeMode_ = themeFromName(item(kThemeGroup, kThemeKey));
    dpiScale_ = scaleFromJson(item(kWindowGroup, kDpiKey));
}

void Config::setThemeMode(ThemeMode mode) {
    // An unchanged mode causes no write and no signal.
    if (mode == themeMode_) return;
    themeMode_ = mode;
    store();
    emit themeChanged(mode);
}

void Config::setDpiScale(const QString& scale) {
    // Unknown text becomes Auto before the comparison, so setting "3" while already on Auto does
    // nothing.
    const QString value = dpiScaleOptions().contains(scale) ? scale : QStringLiteral("Auto");
    if (value == dpiScale_) return;
    dpiScale_ = value;
    store();
    emit restartNeeded();
}

void Config::store() const {
    // Before load() there is no path, so the setters change the in-memory values only.
    if (path_.isEmpty()) return;
    // The file is read again instead of being kept from load(), so other keys written since then
    // survive.
    Json doc = jsonfile::read(path_).objectOrEmpty();
    const auto group = [&doc](const char* name) -> Json& {
        // A group that is missing or not an object is replaced by an empty object so that the key
        // can be set in it.
        if (!doc[name].is_object()) doc[name] = Json::object();
        return doc[name];
    };
    group(kWindowGroup)[kDpiKey] =
        dpiScale_ == QLatin1String("Auto") ? Json("Auto") : Json(dpiScale_.toDouble());
    group(kThemeGroup)[kThemeKey] = themeName(themeMode_).toStdString();
    QString error;
    if (!jsonfile::write(path_, doc, jsonfile::Style::Utf8, &error))
        LOG_ERROR(QStringLiteral("保存外观设置失败: %1").arg(error));
}

Config& cfg() {
    static Config instance;
    return instance;
}

QString load_custom_font() {
    // The lambda runs once per process, so the font file is registered only once; a failure is
    // cached too, and the message below then prints on every call.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(paths::fontFile());
        if (id < 0) return QString();
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    if (family.isEmpty()) {
        std::printf("Failed to load font\n");
        std::fflush(stdout);
    }
    return family;
}

QFont display_font(int pointSize) {
    QFont font;
    const QString family = load_custom_font();
    // An empty family keeps QFont's default family.
    if (!family.isEmpty()) font.setFamily(family);
    font.setPointSize(pointSize);
    return font;
}
