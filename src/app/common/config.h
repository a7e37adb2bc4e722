#pragma once
// The appearance file app/Settings/config.json and the configuration object
// `cfg` that holds its items: the theme mode and the display scale.
#include "Theme.h"

#include <QFont>
#include <QObject>
#include <QString>

extern const char* const VERSION;
extern const char* const GITHUB_WEB;
extern const char* const BILIBILI_WEB;
extern const char* const AUTHOR;

class Config : public QObject {
    Q_OBJECT
  public:
    static QStringList dpiScaleOptions(); // "1", "1.25", "1.5", "1.75", "2", "Auto"

    explicit Config(QObject* parent = nullptr);
    void load(const QString& path);

    ThemeMode themeMode() const { return themeMode_; }
    void setThemeMode(ThemeMode mode);             // stored at once; emits themeChanged
    QString dpiScale() const { return dpiScale_; } // one of dpiScaleOptions()
    void setDpiScale(const QString& scale);        // stored at once; emits restartNeeded

  signals:
    void themeChanged(ThemeMode mode);
    void restartNeeded();

  private:
    void store() const;

    QString path_;
    ThemeMode themeMode_ = ThemeMode::Auto;
    QString dpiScale_ = QStringLiteral("Auto");
};

// The single configuration object, created on first use.
Config& cfg();

// The display font's family, or an empty string when the font file is
// missing or not a font (then "Failed to load font" is printed).
QString load_custom_font();

// The display font at a point size (the default family when the font is missing).
QFont display_font(int pointSize);
