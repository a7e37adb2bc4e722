#pragma once
// A fresh temporary folder made the working directory for one test, and
// restored (and removed) afterwards. Every program path is relative to it.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TempWorkDir {
  public:
    TempWorkDir();
    ~TempWorkDir();
    QString path() const { return dir_.path(); }

    // Helpers to lay out fixtures relative to the working folder.
    static void writeFile(const QString& relativePath, const QByteArray& bytes);
    static void writeText(const QString& relativePath, const QString& text);
    static QByteArray readFile(const QString& relativePath);
    static bool exists(const QString& relativePath);

  private:
    QString previous_;
    QTemporaryDir dir_;
};
