#include "Icons.h"

#include "TintedIconEngine.h"

#include <QColor>
#include <QFile>

// The icons are compiled into this static library; without a reference the
// linker would drop them, so they are registered on first use.
static void registerIconResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(fluent_icons);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace {

QString resourcePath(const QString& name) {
    return QStringLiteral(":/icons/%1.svg").arg(name);
}

} // namespace

namespace kit {

QIcon icon(const QString& name) {
    return icon(name, QColor());
}

QIcon icon(const QString& name, const QColor& colour) {
    registerIconResources();
    const QString path = resourcePath(name);
    if (!QFile::exists(path)) {
        qWarning("kit::icon: no icon named '%s'", qPrintable(name));
        return QIcon();
    }
    return QIcon(new TintedIconEngine(path, colour));
}

} // namespace kit
