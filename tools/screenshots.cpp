// Renders the main window's four pages in the light and dark theme into
// PNG files, for the README. Run it in a folder seeded by tools/seed_demo:
//   QT_QPA_PLATFORM=offscreen screenshots <output folder>
#include "Announcer.h"
#include "Buttons.h"
#include "Nomirel.h"
#include "Theme.h"
#include "single.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTest>

namespace {
// An announcer that discards every phrase, so taking screenshots speaks nothing.
class Silent : public Announcer {
  public:
    void say(const QString&) override {}
};

// For each of the four pages: opens it, produces a result on the draw pages, waits, and saves the
// window as folder/page-theme.png.
void shoot(Window& window, const QString& folder, const QString& theme) {
    const QStringList pages = {"singleInterface", "multiInterface", "groupInterface",
                               "historyInterface"};
    for (const QString& page : pages) {
        QTest::mouseClick(window.navigationButton(page), Qt::LeftButton);
        if (page == "singleInterface" || page == "multiInterface" || page == "groupInterface") {
            auto* start = window.currentPage()->findChild<QAbstractButton*>("start_button");
            auto* plus = window.currentPage()->findChild<QAbstractButton*>("plus_button");
            if (plus)
                QTest::mouseClick(plus, Qt::LeftButton), QTest::mouseClick(plus, Qt::LeftButton);
            if (start) QTest::mouseClick(start, Qt::LeftButton);
            QTest::qWait(300);
            // If the button does not read 开始 after the short wait, the page is still in a run that
            // needs a second click to stop, so it is clicked again.
            if (start && start->text() != QStringLiteral("开始"))
                QTest::mouseClick(start, Qt::LeftButton);
        }
        if (page == "historyInterface") {
            auto* classes = window.currentPage()->findChild<QComboBox*>("history_class_combo");
            // If no class is selected in the history page, the first one is chosen so the page has
            // content to show.
            if (classes && classes->currentIndex() < 0) classes->setCurrentIndex(0);
        }
        QTest::qWait(3500); // let notification bars fade so the result is clear
        window.grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, page, theme));
    }
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // With no argument, the images go into a docs folder relative to the working directory.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(folder);
    Silent silent;
    // Installed before the window is built, so no page can use a speaking announcer.
    Announcer::setGlobal(&silent);
    Theme::instance().setMode(ThemeMode::Light);
    Window window;
    window.resize(1000, 640);
    window.show();
    shoot(window, folder, "light");
    // The same window is reused for the dark theme, so each page is shot again after the earlier
    // draws.
    Theme::instance().setMode(ThemeMode::Dark);
    shoot(window, folder, "dark");
    return 0;
}
