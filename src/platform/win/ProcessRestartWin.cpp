#include "ProcessRestart.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdlib>

// Windows has no exec that keeps the process: start the new copy and end
// this one at once, so that its single-instance server goes with it.
void platform::replaceProcess(const QString& program, const QStringList& arguments) {
    if (QProcess::startDetached(program, arguments.mid(1))) std::_Exit(0);
}
