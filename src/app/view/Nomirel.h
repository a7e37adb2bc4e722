#pragma once
// The main window: the three draw pages and the history page beside a side
// bar, the tray icon with its menu, and the settings window.
#include "NavigationWindow.h"

class QSystemTrayIcon;
class RoundMenu;
class SplashScreen;
class groupplayer;
class history;
class multiplayer;
class settings_Window;
class single;

class Window : public NavigationWindow {
    Q_OBJECT
  public:
    explicit Window(QWidget* parent = nullptr);
    ~Window() override; // the settings window is top-level, so it goes with us explicitly

    single* singleInterface = nullptr;
    multiplayer* multiInterface = nullptr;
    groupplayer* groupInterface = nullptr;
    history* historyInterface = nullptr;
    settings_Window* settingInterface = nullptr;
    QSystemTrayIcon* tray_icon = nullptr;
    RoundMenu* tray_menu = nullptr;

    void toggle_window();
    void toggle_levitation_window();
    void show_setting_interface();
    void restart_app();
    void close_window_nomirel();
    QPoint calculate_menu_position(const QRect& available, const QPoint& cursor,
                                   const QSize& menuSize) const;

  protected:
    void closeEvent(QCloseEvent* event) override; // hides instead of closing

  private:
    void createTrayIcon();
    void placeOnScreen();
    void showIfRequested();
    void buildPages();
};
