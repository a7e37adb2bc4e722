// The log: line form, daily file name, rotation into .tar.gz, retention.
#include "Logger.h"
#include "TempWorkDir.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {
// Tests logging through start with Options, the LOG_ macros, flush and stop. fixedClock pins every
// timestamp, so the daily file name and each line's prefix can be compared exactly, and cleanup
// stops the logger after each test so the next start begins afresh. Tests stop the logger before
// reading files, so every record has been written by then.
QDateTime fixedClock() {
    return QDateTime(QDate(2025, 4, 20), QTime(9, 5, 7, 42));
}

// The default limit of one million bytes is far above what these tests write, so only
// rotationPacksTheFinishedFile rotates.
logging::Options options(qint64 rotateBytes = 1000 * 1000) {
    logging::Options o;
    o.clock = fixedClock;
    o.rotateBytes = rotateBytes;
    return o;
}

QStringList logFiles() {
    return QDir("logs").entryList(QDir::Files, QDir::Name);
}
} // namespace

class TestLogger : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { logging::stop(); }

    void lineForm_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("name");
        QTest::newRow("info") << int(logging::Level::Info) << "INFO";
        QTest::newRow("success") << int(logging::Level::Success) << "SUCCESS";
        QTest::newRow("warning") << int(logging::Level::Warning) << "WARNING";
        QTest::newRow("error") << int(logging::Level::Error) << "ERROR";
        // Exception is written under the ERROR name, the same as Error.
        QTest::newRow("exception") << int(logging::Level::Exception) << "ERROR";
    }
    void lineForm() {
        QFETCH(int, level);
        QFETCH(QString, name);
        // Worked form: milliseconds follow a colon as three digits (042), then the level, then
        // module:function:line and the message.
        QCOMPARE(logging::formatLine(fixedClock(), logging::Level(level), "main", "startLog", 12,
                                     QString::fromUtf8("软件启动")),
                 QString::fromUtf8("2025-04-20 09:05:07:042 | %1 | main:startLog:12 - 软件启动")
                     .arg(name));
    }

    void recordsReachTheDailyFileWithTheirCallSite() {
        TempWorkDir dir;
        logging::start(options());
        LOG_SUCCESS(QString::fromUtf8("加载班级列表成功！"));
        logging::stop();
        QCOMPARE(logFiles(), QStringList{"Nomirel_2025-04-20.log"});
        const QString text =
            QString::fromUtf8(TempWorkDir::readFile("logs/Nomirel_2025-04-20.log"));
        const QRegularExpression line(
            QString::fromUtf8("^2025-04-20 09:05:07:042 \\| SUCCESS \\| test_logger:\\w+:\\d+ - "
                              "加载班级列表成功！\n$"));
        QVERIFY2(line.match(text).hasMatch(), qPrintable(text));
    }

    void rotationPacksTheFinishedFile() {
        TempWorkDir dir;
        // A 300-byte limit over ten records forces at least two rotations, after which only the
        // current day's plain file remains.
        logging::start(options(300));
        for (int i = 0; i < 10; ++i)
            LOG_INFO(QStringLiteral("record %1").arg(i));
        logging::stop();
        const QStringList archives = QDir("logs").entryList({"*.tar.gz"}, QDir::Files);
        QVERIFY(archives.size() >= 2);
        QVERIFY(logFiles().contains("Nomirel_2025-04-20.log"));
        // Finished plain files are removed once packed; every record is kept somewhere.
        QCOMPARE(QDir("logs").entryList({"*.log"}, QDir::Files).size(), 1);
        QProcess tar;
        // tar -xzOf writes the archive's members to standard output, showing a packed file still
        // holds the first record.
        tar.start("tar", {"-xzOf", "logs/" + archives.first()});
        QVERIFY(tar.waitForFinished());
        QVERIFY(tar.readAllStandardOutput().contains("record 0"));
    }

    void oldFilesAreRemoved() {
        TempWorkDir dir;
        QDir().mkpath("logs");
        const QStringList names = {"Nomirel_2025-03-01.log", "Nomirel_2025-03-25.log",
                                   "Nomirel_2025-01-01.log.tar.gz", "notes.txt"};
        // Ages in days per file: the 26-day log stays while the 50-day log and the 109-day archive
        // go, so the limit lies between 26 and 50 days; notes.txt stays at 400 days because only
        // log names are pruned, and start adds the day's file.
        const QList<int> ageDays = {50, 26, 109, 400};
        for (int i = 0; i < names.size(); ++i) {
            TempWorkDir::writeFile("logs/" + names[i], "x");
            QFile f("logs/" + names[i]);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(fixedClock().addDays(-ageDays[i]),
                                  QFileDevice::FileModificationTime));
        }
        logging::start(options());
        logging::stop();
        QCOMPARE(logFiles(),
                 (QStringList{"Nomirel_2025-03-25.log", "Nomirel_2025-04-20.log", "notes.txt"}));
    }

    void unwritableFolderNeverReachesTheCaller() {
        TempWorkDir dir;
        // A plain file stands where the folder must go, so no log file can be opened; start and
        // the macro must not fail, and the blocking file must not be overwritten.
        TempWorkDir::writeFile("blocked", "a file where the folder should be");
        logging::Options o = options();
        o.folder = "blocked";
        logging::start(o);
        LOG_ERROR(QStringLiteral("goes to standard error only"));
        logging::flush();
        logging::stop();
        QCOMPARE(TempWorkDir::readFile("blocked"), QByteArray("a file where the folder should be"));
    }
};

QTEST_GUILESS_MAIN(TestLogger)
#include "test_logger.moc"
