// The built executable: first start, the single-instance guard, the lock
// store's per-run flag and a stale server name. Each test gives the program
// its own working folder and its own TMPDIR, where the local server lives.
#include "TempWorkDir.h"

#include <QProcess>
#include <QtTest>

namespace {
// The source literals are UTF-8 bytes, so they are converted explicitly before comparing them with
// file and log text.
QString u(const char* text) {
    return QString::fromUtf8(text);
}

class Instance {
  public:
    // Each process gets a TMPDIR inside the test folder, which keeps its local server name
    // (tmp/Nomirel) apart from other runs. It also uses the offscreen platform, runs in the test
    // folder and takes the executable path from NOMIREL_EXE.
    explicit Instance(const QString& folder) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TMPDIR", folder + "/tmp");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QDir().mkpath(folder + "/tmp");
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(folder);
        process.setProgram(qEnvironmentVariable("NOMIREL_EXE"));
    }
    QProcess process;
};

// Scans every Nomirel_*.log under logs in the current directory, so the test's current directory
// must be the folder the process was started in.
bool logContains(const QString& text) {
    const QStringList logs = QDir("logs").entryList({"Nomirel_*.log"}, QDir::Files);
    for (const QString& name : logs)
        if (QString::fromUtf8(TempWorkDir::readFile("logs/" + name)).contains(text)) return true;
    return false;
}
} // namespace

class TestStartup : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QVERIFY(QFileInfo::exists(qEnvironmentVariable("NOMIREL_EXE"))); }

    // On start the lock store's verification_start flag becomes false while the other keys are
    // kept. The file is then rewritten with four-space indentation, which also spreads the
    // one-element array over several lines.
    void firstStartThenSecondLaunch() {
        TempWorkDir dir;
        TempWorkDir::writeFile("app/Nomirel/enc_set.json",
                               u("{\n    \"hashed_set\": {\n        \"verification_start\": true,\n"
                                 "        \"备注\": \"保留\"\n    },\n    \"extra\": [1]\n}")
                                   .toUtf8());
        Instance first(dir.path());
        first.process.start();
        QVERIFY(first.process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(logContains(u("软件启动")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(dir.path() + "/tmp/Nomirel"), 10000);
        for (const char* folder : {"app/Settings", "app/resource/group", "app/Nomirel", "logs"})
            QVERIFY2(QFileInfo(folder).isDir(), folder);
        QCOMPARE(QString::fromUtf8(TempWorkDir::readFile("app/Nomirel/enc_set.json")),
                 u("{\n    \"hashed_set\": {\n        \"verification_start\": false,\n"
                   "        \"备注\": \"保留\"\n    },\n    \"extra\": [\n        1\n    ]\n}"));

        // A second launch must exit normally with code 0 while the first instance keeps running.
        Instance second(dir.path());
        second.process.start();
        QVERIFY(second.process.waitForFinished(10000));
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 0);
        QCOMPARE(first.process.state(), QProcess::Running);

        first.process.kill();
        first.process.waitForFinished();
    }

    // Killing the process leaves its socket file behind. The next start must not mistake it for a
    // live instance, so it is still running after three seconds, and a third launch then finds it
    // and exits with code 0.
    void staleServerNameDoesNotStopTheNextStart() {
        TempWorkDir dir;
        Instance crashed(dir.path());
        crashed.process.start();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(dir.path() + "/tmp/Nomirel"), 10000);
        crashed.process.kill(); // leaves the socket file behind
        crashed.process.waitForFinished();
        QVERIFY(QFileInfo::exists(dir.path() + "/tmp/Nomirel"));

        Instance next(dir.path());
        next.process.start();
        QVERIFY(next.process.waitForStarted());
        QVERIFY(!next.process.waitForFinished(3000)); // it became the running instance
        Instance third(dir.path());
        third.process.start();
        QVERIFY(third.process.waitForFinished(10000));
        QCOMPARE(third.process.exitCode(), 0);
        next.process.kill();
        next.process.waitForFinished();
    }

    // With no enc_set.json present, the first start must log that writing verification_start
    // failed.
    void firstStartLogsTheMissingLockStore() {
        TempWorkDir dir;
        Instance first(dir.path());
        first.process.start();
        QTRY_VERIFY_WITH_TIMEOUT(logContains(u("写入verification_start失败: ")), 10000);
        first.process.kill();
        first.process.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"
