/*
 * Builds every path as a relative string by joining fixed folder names with '/' and the given
 * class, group or file name unchanged, without touching the file system. Roster and history names
 * differ by a "people_" prefix in number mode, so the name mode and number mode of one class keep
 * separate files.
 */
#include "Paths.h"

namespace paths {

QString settingsDir() {
    return QStringLiteral("app/Settings");
}
QString settingsFile() {
    return settingsDir() + QStringLiteral("/Settings.json");
}
QString configFile() {
    return settingsDir() + QStringLiteral("/config.json");
}
QString lockDir() {
    return QStringLiteral("app/Nomirel");
}
QString lockStore() {
    return lockDir() + QStringLiteral("/enc_set.json");
}
QString logsDir() {
    return QStringLiteral("logs");
}
QString iconDir() {
    return QStringLiteral("app/resource/icon");
}
QString icon(const QString& fileName) {
    return iconDir() + '/' + fileName;
}
QString fontFile() {
    return QStringLiteral("app/resource/font/HarmonyOS_Sans_SC_Bold.ttf");
}

QString classDir() {
    return QStringLiteral("app/resource/class");
}
QString classList() {
    return classDir() + QStringLiteral("/class.ini");
}
QString studentsDir() {
    return QStringLiteral("app/resource/students");
}
QString nameRoster(const QString& cls) {
    return studentsDir() + '/' + cls + QStringLiteral(".ini");
}
QString numberRoster(const QString& cls) {
    return studentsDir() + QStringLiteral("/people_") + cls + QStringLiteral(".ini");
}
// For class "A", number mode gives app/resource/students/people_A.ini and name mode gives
// app/resource/students/A.ini.
QString roster(const QString& cls, bool numberMode) {
    return numberMode ? numberRoster(cls) : nameRoster(cls);
}
QString groupDir() {
    return QStringLiteral("app/resource/group");
}
// Group lists and member lists share the group folder; only the "_group.ini" ending sets the
// class's group list apart from its member lists.
QString groupList(const QString& cls) {
    return groupDir() + '/' + cls + QStringLiteral("_group.ini");
}
QString memberList(const QString& cls, const QString& group) {
    // For class "A" and group "B" the member list is app/resource/group/A_B.ini.
    return groupDir() + '/' + cls + '_' + group + QStringLiteral(".ini");
}
QString historyDir() {
    return QStringLiteral("app/resource/history");
}
QString historyFile(const QString& cls, bool numberMode) {
    // History files follow the roster naming: number mode gives
    // app/resource/history/people_A.json, name mode app/resource/history/A.json.
    return historyDir() + (numberMode ? QStringLiteral("/people_") : QStringLiteral("/")) + cls +
           QStringLiteral(".json");
}
QString tempDir() {
    return QStringLiteral("app/resource/Temp");
}
QString tempFile(const QString& fileName) {
    // fileName is appended as given, so a name containing '/' reaches into subfolders of the temp
    // folder.
    return tempDir() + '/' + fileName;
}

} // namespace paths
