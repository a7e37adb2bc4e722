#pragma once
// Every file and folder the program touches, relative to the working
// directory. Names that come from rosters (classes, groups) pass through
// here unchanged; callers check them with FileNames::isSafe first.
#include <QString>

namespace paths {

QString settingsDir();  // app/Settings
QString settingsFile(); // app/Settings/Settings.json
QString configFile();   // app/Settings/config.json
QString lockDir();      // app/Nomirel
QString lockStore();    // app/Nomirel/enc_set.json
QString logsDir();      // logs
QString iconDir();      // app/resource/icon
QString icon(const QString& fileName);
QString fontFile(); // app/resource/font/HarmonyOS_Sans_SC_Bold.ttf

QString classDir();    // app/resource/class
QString classList();   // app/resource/class/class.ini
QString studentsDir(); // app/resource/students
QString nameRoster(const QString& cls);
QString numberRoster(const QString& cls);
QString roster(const QString& cls, bool numberMode);
QString groupDir(); // app/resource/group
QString groupList(const QString& cls);
QString memberList(const QString& cls, const QString& group);
QString historyDir(); // app/resource/history
QString historyFile(const QString& cls, bool numberMode);
QString tempDir(); // app/resource/Temp
QString tempFile(const QString& fileName);

} // namespace paths
