// The speech queue and its thread, with a fake engine in place of the
// system speech service.
#include "LogCapture.h"
#include "SpeechAnnouncer.h"
#include "TempWorkDir.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QtTest>
#include <atomic>

namespace {

// What the test controls and sees of the engine on the speech thread.
struct FakeSpeech {
    bool failsToStart = false;
    bool blocksInSay = false;
    QSemaphore unblock;
    std::atomic<SpeechBackend*> backend{nullptr};
    std::atomic<bool> destroyed{false};
    mutable QMutex mutex;
    QStringList said;

    QStringList saidSoFar() const {
        QMutexLocker lock(&mutex);
        return said;
    }
};

class FakeBackend : public SpeechBackend {
  public:
    explicit FakeBackend(std::shared_ptr<FakeSpeech> fake) : fake_(std::move(fake)) {
        fake_->backend = this;
    }
    ~FakeBackend() override { fake_->destroyed = true; }
    bool start(QString& error) override {
        error = QStringLiteral("no audio device");
        return !fake_->failsToStart;
    }
    void say(const QString& phrase) override {
        {
            QMutexLocker lock(&fake_->mutex);
            fake_->said << phrase;
        }
        if (fake_->blocksInSay) fake_->unblock.acquire(); // a stuck speech service
    }

  private:
    std::shared_ptr<FakeSpeech> fake_;
};

SpeechQueue::BackendFactory factoryFor(std::shared_ptr<FakeSpeech> fake) {
    return [fake] { return std::make_unique<FakeBackend>(fake); };
}

// Runs `action` on the speech thread and waits for it; everything posted to
// that thread before has been handled by then.
void onSpeechThread(const FakeSpeech& fake, std::function<void(SpeechBackend*)> action = {}) {
    QTRY_VERIFY(fake.backend.load());
    SpeechBackend* backend = fake.backend;
    if (!backend) return; // the wait above has already failed the test
    QMetaObject::invokeMethod(
        backend,
        [backend, action] {
            if (action) action(backend);
        },
        Qt::BlockingQueuedConnection);
}

void finishPhrase(const FakeSpeech& fake) {
    onSpeechThread(fake, [](SpeechBackend* backend) { emit backend->finished(); });
}

} // namespace

class TestSpeech : public QObject {
    Q_OBJECT
  private slots:
    void phrasesWaitForThePreviousOne_data();
    void phrasesWaitForThePreviousOne();
    void stuckEngineBlocksNeitherSayNorShutdown();
    void brokenEngineIsLoggedOnceAndPhrasesDropped_data();
    void brokenEngineIsLoggedOnceAndPhrasesDropped();
};

void TestSpeech::phrasesWaitForThePreviousOne_data() {
    QTest::addColumn<QStringList>("phrases");
    QTest::addColumn<QStringList>("spoken");
    QTest::newRow("three names") << QStringList{"张三", "李四", "07号"}
                                 << QStringList{"张三", "李四", "07号"};
    QTest::newRow("blank phrases skipped")
        << QStringList{"张三", "", "  ", "李四"} << QStringList{"张三", "李四"};
}

void TestSpeech::phrasesWaitForThePreviousOne() {
    QFETCH(QStringList, phrases);
    QFETCH(QStringList, spoken);
    TempWorkDir work;
    auto fake = std::make_shared<FakeSpeech>();
    SpeechAnnouncer announcer(factoryFor(fake));
    for (const QString& phrase : phrases)
        announcer.say(phrase);
    for (int done = 1; done <= spoken.size(); ++done) {
        onSpeechThread(*fake);
        QCOMPARE(fake->saidSoFar(), spoken.mid(0, done));
        finishPhrase(*fake);
    }
    onSpeechThread(*fake);
    QCOMPARE(fake->saidSoFar(), spoken);
}

void TestSpeech::stuckEngineBlocksNeitherSayNorShutdown() {
    TempWorkDir work;
    auto fake = std::make_shared<FakeSpeech>();
    fake->blocksInSay = true;
    auto* announcer = new SpeechAnnouncer(factoryFor(fake));
    announcer->say(QStringLiteral("张三"));
    QTRY_COMPARE(fake->saidSoFar(), QStringList{"张三"}); // now stuck inside say()
    announcer->say(QStringLiteral("李四"));               // must return at once

    QElapsedTimer clock;
    clock.start();
    delete announcer;
    QVERIFY2(clock.elapsed() < 5000, "shutting down waited for the stuck engine");

    // Once the service lets go, the abandoned thread ends and frees the engine.
    fake->unblock.release();
    QTRY_VERIFY(fake->destroyed.load());
    QCOMPARE(fake->saidSoFar(), QStringList{"张三"});
}

void TestSpeech::brokenEngineIsLoggedOnceAndPhrasesDropped_data() {
    QTest::addColumn<bool>("failsToStart");
    QTest::addColumn<QStringList>("spoken");
    QTest::newRow("cannot start") << true << QStringList{};
    QTest::newRow("breaks while speaking") << false << QStringList{"张三"};
}

void TestSpeech::brokenEngineIsLoggedOnceAndPhrasesDropped() {
    QFETCH(bool, failsToStart);
    QFETCH(QStringList, spoken);
    TempWorkDir work;
    LogCapture log;
    auto fake = std::make_shared<FakeSpeech>();
    fake->failsToStart = failsToStart;
    SpeechAnnouncer announcer(factoryFor(fake));
    announcer.say(QStringLiteral("张三"));
    announcer.say(QStringLiteral("李四")); // waits behind 张三
    // An engine that failed at start may report it again: still one line.
    onSpeechThread(*fake, [](SpeechBackend* backend) {
        emit backend->failed(QStringLiteral("no audio device"));
    });
    announcer.say(QStringLiteral("王五"));
    finishPhrase(*fake);
    onSpeechThread(*fake);
    QCOMPARE(fake->saidSoFar(), spoken);
    QCOMPARE(log.messages().count(QStringLiteral("语音播报出错: no audio device")), 1);
}

QTEST_GUILESS_MAIN(TestSpeech)
#include "test_speech.moc"
