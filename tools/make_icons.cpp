// Draws the program's icons into a folder:
//   make_icons <folder>
// Nomirel.png (the window and tray icon), and for every opacity level
// P = 10, 20, ..., 100 the floating panel's Nomirel_floating_<P>%.png (draw
// button) and Nomirel_menu_<P>%.png (drag handle).
#include "AppIcon.h"
#include "FloatingIcons.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

namespace {
bool save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
    return false;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen"); // no display needed
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons <folder>\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "make_icons: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = save(drawAppIcon(256), folder, QStringLiteral("Nomirel.png"));
    for (int percent = 10; percent <= 100; percent += 10) {
        const qreal opacity = percent / 100.0;
        ok &= save(drawFloatingButtonIcon(100, opacity), folder,
                   QStringLiteral("Nomirel_floating_%1%.png").arg(percent));
        ok &= save(drawDragHandleIcon(100, opacity), folder,
                   QStringLiteral("Nomirel_menu_%1%.png").arg(percent));
    }
    return ok ? 0 : 1;
}
