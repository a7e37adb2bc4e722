// Restart replaces the running process in place: the new program runs with
// the same process id, so the old instance is gone before the new one looks
// for a running copy.
#include "ProcessRestart.h"
#include "TempWorkDir.h"

#include <QtTest>
#include <sys/wait.h>
#include <unistd.h>

class TestRestart : public QObject {
    Q_OBJECT
  private slots:
    void replacementKeepsTheProcessId() {
        TempWorkDir dir;
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            platform::replaceProcess("/bin/sh", {"/bin/sh", "-c", "echo $$ > pid.txt"});
            _exit(42); // only reached when the replacement failed
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(TempWorkDir::readFile("pid.txt").trimmed(), QByteArray::number(child));
    }
};

QTEST_GUILESS_MAIN(TestRestart)
#include "test_restart.moc"
