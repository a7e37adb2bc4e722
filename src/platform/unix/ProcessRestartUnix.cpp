#include "ProcessRestart.h"

#include <QFile>
#include <unistd.h>
#include <vector>

// exec keeps the process id and drops every descriptor marked close-on-exec
// (Qt marks its sockets so), so the old instance is gone before the new one
// checks for a running instance.
void platform::replaceProcess(const QString& program, const QStringList& arguments) {
    std::vector<QByteArray> storage;
    for (const QString& a : arguments)
        storage.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& a : storage)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const QByteArray path = QFile::encodeName(program);
    ::execv(path.constData(), argv.data());
}
