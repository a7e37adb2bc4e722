#pragma once
// Light and dark themes for the whole kit. Changing the mode restyles every
// open window at once (application palette and style sheet).
#include <QColor>
#include <QObject>

struct ThemeColours;

enum class ThemeMode { Light, Dark, Auto };

class Theme : public QObject {
    Q_OBJECT
  public:
    static Theme& instance();
    void setMode(ThemeMode mode); // applies at once to the running application
    ThemeMode mode() const { return mode_; }
    bool isDark() const; // Auto follows the system palette
    QColor accent() const;
    QColor text() const;
    QColor background() const;
    QColor cardBackground() const;
    QColor border() const;
    const ThemeColours& colours() const; // the full set of the current mode

  signals:
    void changed();

  private:
    Theme() = default;
    void apply();
    static bool systemPrefersDark(); // read before the first apply replaces the palette
    ThemeMode mode_ = ThemeMode::Auto;
    bool systemDark_ = systemPrefersDark();
};
