// The draw pages and the history view against their floors, measured in the
// same run on a 200-line roster:
//   - one animation frame of the single page, against reading and parsing
//     the Settings document and the roster once (target: at most 1.5x);
//   - one final draw (repeats allowed, history on), against reading and
//     parsing the Settings document, the roster and the history file once;
//   - the whole-class history table for 200 students with 100,000 draw
//     records, against reading and parsing the roster and the history file
//     once (target: at most 2x).
// Run from the build folder; prints median milliseconds and ratios.
#include "Announcer.h"
#include "HistoryTables.h"
#include "JsonFile.h"
#include "Roster.h"
#include "SectionLoader.h"
#include "SettingsDocument.h"
#include "single.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
class Silent : public Announcer {
  public:
    void say(const QString&) override {}
};

const QString kClass = QStringLiteral("一班");
const QString kHistory = QStringLiteral("app/resource/history/一班.json");

QString name(int i) {
    return QStringLiteral("学生%1").arg(i, 3, 10, QLatin1Char('0'));
}

void writeFixture(int records) {
    QStringList names;
    for (int i = 1; i <= 200; ++i)
        names << name(i);
    roster::writeClassList({kClass});
    roster::writeNameRoster(kClass, names);
    for (const QString& section : settings::sections())
        settings::normaliseSection(section);
    settings::saveSection("global", Json{{"animation_mode", 2}});
    Json single = Json::object();
    for (int i = 0; i < records; ++i) {
        Json& student = single[name(1 + i % 200).toStdString()];
        if (student.is_null())
            student = Json{{"total_number_of_times", 0}, {"time", Json::array()}};
        student["total_number_of_times"] = student["total_number_of_times"].get<int>() + 1;
        student["time"].push_back(Json{{"draw_method", {{"random", "2024-03-05 08:09:10"}}}});
    }
    jsonfile::write(kHistory, Json{{"single", single}}, jsonfile::Style::TextPlatform);
}

double medianMs(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void readAndParse(const QStringList& jsonFiles, const QStringList& textFiles) {
    for (const QString& f : jsonFiles)
        jsonfile::read(f);
    for (const QString& f : textFiles)
        roster::read(f);
}

void report(const char* what, double ms, double floorMs, double target) {
    std::printf("  %-34s %9.3f ms  floor %9.3f ms  ratio %5.2f", what, ms, floorMs, ms / floorMs);
    if (target > 0) std::printf("  (target <= %.1f)", target);
    std::printf("\n");
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    Silent silent;
    Announcer::setGlobal(&silent);
    const QString settingsFile = QStringLiteral("app/Settings/Settings.json");
    const QString rosterFile = QStringLiteral("app/resource/students/一班.ini");

    writeFixture(2000);
    single page;
    std::printf("draw pages, 200-line roster\n");
    const double frame = medianMs(200, [&] { page._show_random_student(); });
    const double frameFloor = medianMs(200, [&] { readAndParse({settingsFile}, {rosterFile}); });
    report("one animation frame", frame, frameFloor, 1.5);
    const double draw = medianMs(50, [&] { page._show_result_directly(); });
    const double drawFloor = medianMs(50, [&] {
        readAndParse({settingsFile, kHistory}, {rosterFile});
    });
    report("one final draw (2,000 records)", draw, drawFloor, 0);

    QDir().mkpath(QStringLiteral("app/resource/group")); // made at every start
    writeFixture(100000);
    std::printf("history view, 200 students, 100,000 draw records\n");
    const double table = medianMs(7, [] { historytables::wholeClass(kClass); });
    const double tableFloor = medianMs(7, [&] { readAndParse({kHistory}, {rosterFile}); });
    report("whole-class table", table, tableFloor, 2.0);
    return 0;
}
