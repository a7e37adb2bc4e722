// The built executable on a real X server (Xvfb) in an empty folder: its
// window is painted and its files are written.
#include "TempWorkDir.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

// Starts one Xvfb server before all test functions and stops it after them. The single test runs
// the executable named by NOMIREL_EXE on that server from an empty folder and checks it both
// paints and writes its files.
class TestWindowOnXvfb : public QObject {
    Q_OBJECT
    QProcess server_;
    // Holds ":" plus the display number Xvfb printed, set in initTestCase.
    QString display_;

  private slots:
    void initTestCase() {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty()) QSKIP("Xvfb is not installed");
        // -displayfd: the server picks a free display and prints its number.
        server_.start(xvfb, {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
        QVERIFY(server_.waitForStarted());
        // The number arrives on the server's standard output (fd 1) as a whole line; up to 15 s is
        // allowed for it.
        QTRY_VERIFY_WITH_TIMEOUT(server_.canReadLine(), 15000);
        display_ = ":" + QString::fromLatin1(server_.readLine().trimmed());
    }
    void cleanupTestCase() {
        server_.terminate();
        server_.waitForFinished(5000);
    }

    void windowAppearsAndFilesAreWritten() {
        TempWorkDir dir;
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display_);
        env.insert("QT_QPA_PLATFORM", "xcb");
        // Temporary files of the program go into the same empty folder.
        env.insert("TMPDIR", dir.path());
        env.insert("NOMIREL_REPORT_FIRST_PAINT", "1");
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(dir.path());
        program.start(qEnvironmentVariable("NOMIREL_EXE"), QStringList());
        QVERIFY(program.waitForStarted());
        QByteArray out;
        // Output is appended because each read returns only the new bytes, so the marker may
        // arrive split over several reads.
        QTRY_VERIFY_WITH_TIMEOUT((out += program.readAllStandardOutput()).contains("first-paint"),
                                 20000);
        // These relative paths are resolved against the test process's current directory and must
        // name the files the program wrote in dir.path().
        QVERIFY(QFileInfo("app/Settings/Settings.json").isFile());
        QVERIFY(!QDir("logs").entryList({"Nomirel_*.log"}, QDir::Files).isEmpty());
        // The program must still be running after its first paint; it is then killed and reaped so
        // no process outlives the test.
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        program.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestWindowOnXvfb)
#include "test_window_xvfb.moc"
