// One single-page draw under until_all (200-line roster) against a history
// file of 1,000 / 10,000 / 100,000 draw records. The floor is what a draw
// cannot avoid: reading, parsing, serialising and atomically writing that
// same history file once. Floor and draw runs alternate; prints the median
// and minimum milliseconds of each and the ratios draw / floor (target: at
// most 1.5 at every size). Run from the build folder.
#include "DrawEngine.h"
#include "JsonFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString kHistory = QStringLiteral("app/resource/history/一班.json");

QString studentName(int i) {
    return QStringLiteral("学生%1").arg(i, 3, 10, QLatin1Char('0'));
}

void writeFixture(int records) {
    QStringList names;
    for (int i = 1; i <= 200; ++i)
        names << studentName(i);
    QDir().mkpath(QStringLiteral("app/resource/students"));
    QFile roster(QStringLiteral("app/resource/students/一班.ini"));
    roster.open(QIODevice::WriteOnly);
    roster.write(names.join('\n').toUtf8());
    roster.close();
    jsonfile::write(QStringLiteral("app/Settings/Settings.json"),
                    Json::parse(R"({"global": {"extraction_scope": 0},
                                    "history": {"history_enabled": true},
                                    "list_strings": {"use_lists": false}})"),
                    jsonfile::Style::AsciiEscaped);
    Json single = Json::object();
    for (int i = 0; i < records; ++i) {
        Json& student = single[studentName(1 + i % 200).toStdString()];
        if (student.is_null())
            student = Json{{"total_number_of_times", 0}, {"time", Json::array()}};
        student["total_number_of_times"] = student["total_number_of_times"].get<int>() + 1;
        student["time"].push_back(Json{{"draw_method", {{"until_all", "2024-03-05 08:09:10"}}}});
    }
    jsonfile::write(kHistory, Json{{"single", single}}, jsonfile::Style::TextPlatform);
    QFile::remove(QStringLiteral("app/resource/Temp/until_all_draw_一班.json"));
}

struct Stats {
    double median = 0;
    double min = 0; // steadier than the median while other processes load the machine
};

Stats stats(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front()};
}

struct Timing {
    Stats floor;
    Stats draw;
};

// Floor and draw runs alternate on the same file, so that load from other
// processes and the file's slow growth (one record per draw) hit both alike.
Timing measure(int runs) {
    DrawEngine engine(DrawPage::Single);
    std::vector<double> floors, draws;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        {
            // Scoped so that freeing the parsed document is timed, as in a draw.
            const jsonfile::ReadResult read = jsonfile::read(kHistory);
            jsonfile::write(kHistory, read.value, jsonfile::Style::TextPlatform);
        }
        floors.push_back(timer.nsecsElapsed() / 1e6);
        timer.start();
        if (engine.draw(Policy::UntilAll, {QStringLiteral("一班"), {}}, 1).status !=
            DrawResult::Drawn)
            std::fprintf(stderr, "draw failed\n");
        draws.push_back(timer.nsecsElapsed() / 1e6);
    }
    return {stats(floors), stats(draws)};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    std::printf("%-8s %10s %10s %7s   %10s %10s %7s\n", "records", "floor med", "draw med", "ratio",
                "floor min", "draw min", "ratio");
    for (int records : {1000, 10000, 100000}) {
        const int runs = records >= 100000 ? 9 : records >= 10000 ? 31 : 101;
        writeFixture(records);
        const Timing t = measure(runs);
        std::printf("%-8d %10.2f %10.2f %7.2f   %10.2f %10.2f %7.2f\n", records, t.floor.median,
                    t.draw.median, t.draw.median / t.floor.median, t.floor.min, t.draw.min,
                    t.draw.min / t.floor.min);
    }
    return 0;
}
