/*
 * Holds the widgets and draw flow shared by the draw pages: a start button, a refresh button, a
 * class chooser and a total label. Depending on the section's animation setting, start draws at
 * once, plays a fixed-length animation, or runs preview frames until the same button, relabelled,
 * stops them. Every final draw goes through the page's DrawEngine with the policy named by
 * draw_mode. It then shows the result or the failure and, when the section's voice setting is on,
 * reads the phrases aloud.
 */
#include "DrawPageBase.h"

#include "Announcer.h"
#include "BodyLabel.h"
#include "Buttons.h"
#include "ComboBox.h"
#include "InfoBar.h"
#include "Logger.h"
#include "PageSettings.h"
#include "SettingsDocument.h"
#include "config.h"

#include <QTimer>

namespace {
// Frames come every 100 ms, ten a second, so a 500 ms full animation shows about five frames
// before the result.
constexpr int kFrameMs = 100;
constexpr int kFullAnimationMs = 500;
} // namespace

DrawPageBase::DrawPageBase(DrawPage kind, const QString& section, int defaultFontSize,
                           QWidget* parent)
    : QWidget(parent), engine_(kind), section_(section), defaultFontSize_(defaultFontSize) {
    voice_engine = Announcer::global();
}

void DrawPageBase::createCommonWidgets(const QString& refreshText, const QSize& buttonSize) {
    start_button = new PrimaryPushButton(QStringLiteral("开始"), this);
    start_button->setObjectName(QStringLiteral("start_button"));
    start_button->setFixedSize(buttonSize);
    start_button->setFont(displayFont(20));
    // Connecting through connectStartTo lets a later rebinding replace this action instead of
    // adding a second one.
    connectStartTo(&DrawPageBase::start_draw);

    refresh_button = new PushButton(refreshText, this);
    refresh_button->setObjectName(QStringLiteral("refresh_button"));
    refresh_button->setFixedSize(buttonSize);
    refresh_button->setFont(displayFont(15));

    class_combo = new ComboBox(this);
    class_combo->setObjectName(QStringLiteral("class_combo"));
    class_combo->setAccessibleName(QStringLiteral("班级"));
    class_combo->setFixedSize(200, 50);
    class_combo->setFont(displayFont(15));

    total_label = new BodyLabel(QStringLiteral("总人数: 0"), this);
    total_label->setObjectName(QStringLiteral("total_label"));
    total_label->setFont(displayFont(14));
    total_label->setFixedWidth(200);
}

void DrawPageBase::applyVisibility(QWidget* extraSelector) {
    const pagesettings::Visibility v = pagesettings::visibility(section_);
    total_label->setVisible(v.totalLabel);
    class_combo->setVisible(v.classSelector);
    if (extraSelector) extraSelector->setVisible(v.classSelector);
    // The refresh button is hidden only when both the total label and the class chooser are
    // hidden.
    refresh_button->setVisible(v.totalLabel || v.classSelector);
}

void DrawPageBase::fillClassCombo(bool refreshing) {
    // The roster module logs what it found; the page only shows the items.
    const roster::SelectorFill fill = roster::classesForDrawPage(
        refreshing ? roster::Occasion::Refresh : roster::Occasion::Construction);
    // The items are appended to whatever the chooser already holds.
    class_combo->addItems(fill.items);
}

DrawSelection DrawPageBase::selection() const {
    // Only the class is filled in here; the second part of the selection stays empty.
    return DrawSelection{class_combo->currentText(), {}};
}

void DrawPageBase::connectStartTo(void (DrawPageBase::*action)()) {
    // All clicked connections are dropped first, so exactly one action stays bound and a click
    // during frames stops them instead of starting a second run.
    disconnect(start_button, &QPushButton::clicked, nullptr, nullptr);
    connect(start_button, &QPushButton::clicked, this, action);
}

void DrawPageBase::start_draw() {
    const Animation animation = pagesettings::animation(section_);
    // A readable draw-mode index replaces draw_mode with its policy name; otherwise the previous
    // mode stays.
    if (const std::optional<int> mode = pagesettings::drawMode())
        draw_mode = policyName(policyFromIndex(*mode));
    // Direct and Full return here; any other animation mode falls through to frames that run until
    // the user presses stop.
    if (animation == Animation::Direct) return _show_result_directly();
    if (animation == Animation::Full) return _play_full_animation();
    start_button->setText(QStringLiteral("停止"));
    startFrames();
    connectStartTo(&DrawPageBase::_stop_animation);
}

// Each run gets a new frame timer.
void DrawPageBase::startFrames() {
    is_animating = true;
    // A new timer is made on every run, because _stop_animation stops the old one and schedules it
    // for deletion.
    animation_timer = new QTimer(this);
    connect(animation_timer, &QTimer::timeout, this, &DrawPageBase::_show_random_student);
    animation_timer->start(kFrameMs);
}

void DrawPageBase::_play_full_animation() {
    startFrames();
    // Start stays disabled for the 500 ms run so that it cannot be pressed while the animation
    // plays.
    start_button->setEnabled(false);
    // The lambda holds its own copy of the timer pointer, because _stop_animation clears
    // animation_timer.
    QTimer* timer = animation_timer;
    QTimer::singleShot(kFullAnimationMs, this, [this, timer] {
        timer->stop();
        _stop_animation();
        start_button->setEnabled(true);
    });
}

void DrawPageBase::_stop_animation() {
    // The null check keeps this harmless when no timer is running.
    if (animation_timer) {
        animation_timer->stop();
        animation_timer->deleteLater();
        animation_timer = nullptr;
    }
    is_animating = false;
    start_button->setText(QStringLiteral("开始"));
    connectStartTo(&DrawPageBase::start_draw);
    // Every stop ends in a real draw through the engine; the frames only show previews from
    // engine_.frame.
    _show_result_directly();
}

void DrawPageBase::_show_result_directly() {
    // ReadOnce spans both the draw and the announcement, so they share one parse of the settings.
    const settings::ReadOnce once;
    // Any draw_mode other than these two names falls back to a plain random draw.
    if (draw_mode == QLatin1String("until_reboot"))
        until_the_reboot_draw();
    else if (draw_mode == QLatin1String("until_all"))
        until_all_draw_mode();
    else
        random_draw();
    announce();
}

void DrawPageBase::_show_random_student() {
    const settings::ReadOnce once; // ten frames a second: parse the settings once each
    const DrawResult frame = engine_.frame(selection(), requestedCount());
    if (frame.status == DrawResult::Drawn)
        showEntries(frame);
    else
        showDrawFailure(frame);
}

void DrawPageBase::random_draw() {
    runDraw(Policy::Random);
}
void DrawPageBase::until_the_reboot_draw() {
    runDraw(Policy::UntilReboot);
}
void DrawPageBase::until_all_draw_mode() {
    runDraw(Policy::UntilAll);
}

void DrawPageBase::runDraw(Policy policy) {
    const DrawResult result = engine_.draw(policy, selection(), requestedCount());
    // A non-empty reset notice is shown even when the draw itself fails, since it is checked
    // before the status.
    if (!result.resetNotice.isEmpty()) {
        InfoBar::show(InfoBarType::Success, QStringLiteral("抽选完成"), result.resetNotice, this,
                      true, 3000, Qt::Horizontal);
    }
    if (result.status == DrawResult::Drawn)
        showEntries(result);
    else
        showDrawFailure(result);
}

void DrawPageBase::announce() {
    if (!pagesettings::voiceEnabled(section_)) return;
    const QStringList texts = phrases();
    for (const QString& phrase : texts)
        if (voice_engine && !phrase.isEmpty()) voice_engine->say(phrase);
}

int DrawPageBase::resultFontSize() const {
    // defaultFontSize_ is passed along as the fallback size for this section.
    return pagesettings::fontSize(section_, defaultFontSize_);
}

QFont DrawPageBase::displayFont(int pointSize) const {
    return display_font(pointSize);
}

void DrawPageBase::notifySuccess(const QString& title, const QString& content) {
    InfoBar::show(InfoBarType::Success, title, content, this, true, 3000, Qt::Horizontal);
}
