// Time from process start to the first paint of the main window, against a
// bare Qt Widgets program showing one empty window, measured in the same run.
// Also prints each program's peak memory (VmHWM). Usage, from the build folder:
//   bench/bench_startup [runs]      (offscreen unless QT_QPA_PLATFORM is set)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
struct Sample {
    double ms = -1;
    long peakKb = 0;
};

long peakMemoryKb(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

Sample runOnce(const QString& program) {
    QTemporaryDir work; // a fresh working folder and a private local-server folder
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("NOMIREL_REPORT_FIRST_PAINT", "1");
    env.insert("TMPDIR", work.path());
    if (!env.contains("QT_QPA_PLATFORM")) env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(work.path());
    QElapsedTimer clock;
    clock.start();
    p.start(program, QStringList());
    Sample s;
    while (p.waitForReadyRead(10000)) {
        if (p.readAllStandardOutput().contains("first-paint")) {
            s.ms = clock.nsecsElapsed() / 1e6;
            break;
        }
    }
    s.peakKb = peakMemoryKb(p.processId());
    p.kill();
    p.waitForFinished();
    return s;
}

Sample median(const QString& program, int runs) {
    std::vector<Sample> samples;
    for (int i = 0; i < runs; ++i)
        samples.push_back(runOnce(program));
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.ms < b.ms; });
    return samples[samples.size() / 2];
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const QString dir = QCoreApplication::applicationDirPath();
    const Sample bare = median(dir + "/bare_window", runs);
    const Sample nomirel = median(dir + "/../src/Nomirel", runs);
    std::printf("start-up to first paint (median of %d runs)\n", runs);
    std::printf("  bare Qt window : %8.1f ms  peak %6ld KiB\n", bare.ms, bare.peakKb);
    std::printf("  Nomirel        : %8.1f ms  peak %6ld KiB\n", nomirel.ms, nomirel.peakKb);
    std::printf("  ratio          : %8.2f x   (target <= 1.5)\n", nomirel.ms / bare.ms);
    return 0;
}
