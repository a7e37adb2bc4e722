/*
 * Makes a fresh temporary folder the process working directory for the object's lifetime and
 * restores the remembered path afterwards. The static helpers resolve their paths against whatever
 * the current directory is at the time of the call.
 */
#include "TempWorkDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TempWorkDir::TempWorkDir() : previous_(QDir::currentPath()) {
    QDir::setCurrent(dir_.path());
}

TempWorkDir::~TempWorkDir() {
    QDir::setCurrent(previous_);
}

void TempWorkDir::writeFile(const QString& relativePath, const QByteArray& bytes) {
    // Parent folders are created first; if the open fails, nothing is written and nothing is
    // reported.
    QDir().mkpath(QFileInfo(relativePath).path());
    QFile f(relativePath);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

void TempWorkDir::writeText(const QString& relativePath, const QString& text) {
    writeFile(relativePath, text.toUtf8());
}

QByteArray TempWorkDir::readFile(const QString& relativePath) {
    QFile f(relativePath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TempWorkDir::exists(const QString& relativePath) {
    return QFileInfo::exists(relativePath);
}
