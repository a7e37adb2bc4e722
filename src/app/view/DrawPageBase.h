#pragma once
// What the single, multi and group draw pages share: the start button's
// three animation modes, the policy dispatch, frames, the reset notice,
// announcements and the class selector. Pages supply their layout, how a
// result is shown, and their phrases.
#include "DrawEngine.h"

#include <QWidget>

class Announcer;
class BodyLabel;
class ComboBox;
class PushButton;
class QTimer;

class DrawPageBase : public QWidget {
    Q_OBJECT
  public:
    bool is_animating = false;
    QString draw_mode = QStringLiteral("random");
    QTimer* animation_timer = nullptr;
    Announcer* voice_engine = nullptr;

    PushButton* start_button = nullptr;
    PushButton* refresh_button = nullptr;
    ComboBox* class_combo = nullptr;
    BodyLabel* total_label = nullptr;

    void start_draw();
    void _show_random_student();
    void _stop_animation();
    void _play_full_animation();
    void _show_result_directly();
    void random_draw();
    void until_the_reboot_draw();
    void until_all_draw_mode();
    virtual void update_total_count() = 0;

    QString settingsSection() const { return section_; }

  protected:
    DrawPageBase(DrawPage kind, const QString& section, int defaultFontSize, QWidget* parent);

    virtual DrawSelection selection() const;
    virtual int requestedCount() const { return 1; }
    virtual void showEntries(const DrawResult& result) = 0; // a frame or a final draw
    virtual void showDrawFailure(const DrawResult& result) = 0;
    virtual QStringList phrases() const = 0; // what the announcement says, in order

    // Fills class_combo from the class list; returns whether classes were found.
    void fillClassCombo(bool refreshing);
    void announce();
    int resultFontSize() const;
    QFont displayFont(int pointSize) const;
    void notifySuccess(const QString& title, const QString& content);
    void applyVisibility(QWidget* extraSelector = nullptr);
    void createCommonWidgets(const QString& refreshText, const QSize& buttonSize);

    DrawEngine engine_;

  private:
    void runDraw(Policy policy);
    void startFrames();
    void connectStartTo(void (DrawPageBase::*action)());

    QString section_;
    int defaultFontSize_;
};
