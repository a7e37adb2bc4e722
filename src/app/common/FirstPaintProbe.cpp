/*
 * Reports the watched window's first paint once, for a start-up benchmark: an application-wide
 * filter catches a paint of any widget in that window, prints a marker, then removes and deletes
 * itself.
 */
#include "FirstPaintProbe.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

// Having the window as parent frees the probe along with it if no paint ever arrives.
FirstPaintProbe::FirstPaintProbe(QWidget* window) : QObject(window), window_(window) {}

void FirstPaintProbe::watchIfRequested(QWidget* window) {
    if (!qEnvironmentVariableIsSet("NOMIREL_REPORT_FIRST_PAINT")) return;
    // Opaque children cover the window itself, so watch every widget.
    qApp->installEventFilter(new FirstPaintProbe(window));
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_) {
        std::printf("first-paint\n");
        std::fflush(stdout);
        qApp->removeEventFilter(this);
        deleteLater();
    }
    // Returning false lets every event, the paint included, go on to its widget.
    return false;
}
