// The appearance file and `cfg`: defaults, loading, storing on change, the
// two notifications, and the display scaling chosen from it.
#include "DisplayScaling.h"
#include "JsonFile.h"
#include "TempWorkDir.h"
#include "config.h"

#include <QSignalSpy>
#include <QtTest>

class TestConfig : public QObject {
    Q_OBJECT
  private slots:
    // Each row gives the file contents, the expected theme and the expected scale string. Empty
    // contents mean that no file is written at all.
    void loading_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("scale");
        QTest::newRow("missing file") << QByteArray() << int(ThemeMode::Auto) << "Auto";
        QTest::newRow("no theme entry")
            << QByteArray("{\"Window\": {\"DpiScale\": 1.25}}") << int(ThemeMode::Auto) << "1.25";
        QTest::newRow("dark, scale 2")
            << QByteArray(
                   "{\"Window\": {\"DpiScale\": 2}, \"Appearance\": {\"ThemeMode\": \"Dark\"}}")
            << int(ThemeMode::Dark) << "2";
        // A DpiScale outside the accepted choices loads as Auto, and so does an unreadable
        // document in the next row.
        QTest::newRow("unknown scale")
            << QByteArray("{\"Window\": {\"DpiScale\": 3.5}}") << int(ThemeMode::Auto) << "Auto";
        QTest::newRow("not json") << QByteArray("{") << int(ThemeMode::Auto) << "Auto";
    }
    void loading() {
        QFETCH(QByteArray, file);
        QFETCH(int, theme);
        QFETCH(QString, scale);
        TempWorkDir dir;
        if (!file.isEmpty()) TempWorkDir::writeFile("app/Settings/config.json", file);
        Config config;
        config.load("app/Settings/config.json");
        QCOMPARE(int(config.themeMode()), theme);
        QCOMPARE(config.dpiScale(), scale);
    }

    // Checks three things: the setters write through to the file while keeping the unrelated Other
    // section, a theme change emits themeChanged once and a scale change emits restartNeeded once,
    // and a fresh Config reads the stored values back.
    void changesAreStoredAndAnnounced() {
        TempWorkDir dir;
        TempWorkDir::writeFile("app/Settings/config.json", "{\"Other\": {\"Keep\": true}}");
        Config config;
        config.load("app/Settings/config.json");
        QSignalSpy theme(&config, &Config::themeChanged);
        QSignalSpy restart(&config, &Config::restartNeeded);
        config.setThemeMode(ThemeMode::Light);
        config.setDpiScale("1.5");
        config.setDpiScale("1.5"); // no change, no notification
        QCOMPARE(theme.count(), 1);
        QCOMPARE(restart.count(), 1);
        const Json stored = jsonfile::read("app/Settings/config.json").value;
        QCOMPARE(stored["Other"]["Keep"], Json(true));
        // The scale is set as the string "1.5" but is stored as the JSON number 1.5.
        QCOMPARE(stored["Window"]["DpiScale"], Json(1.5));
        QCOMPARE(stored["Appearance"]["ThemeMode"], Json("Light"));
        Config reread;
        reread.load("app/Settings/config.json");
        QCOMPARE(reread.themeMode(), ThemeMode::Light);
        QCOMPARE(reread.dpiScale(), QString("1.5"));
    }

    // Both variables are cleared first so that the Auto call can be shown to leave QT_SCALE_FACTOR
    // unset. A fixed scale turns automatic high-DPI scaling off and sets the factor to the given
    // string.
    void fixedScaleSetsTheEnvironment() {
        qunsetenv("QT_SCALE_FACTOR");
        qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
        chooseDisplayScaling("Auto");
        QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
        chooseDisplayScaling("1.25");
        QCOMPARE(qgetenv("QT_ENABLE_HIGHDPI_SCALING"), QByteArray("0"));
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1.25"));
    }

    void missingFontFallsBack() {
        TempWorkDir dir;
        // The new working folder holds no font file, so the loader returns an empty result.
        QVERIFY(load_custom_font().isEmpty());
    }
};

QTEST_MAIN(TestConfig)
#include "test_config.moc"
