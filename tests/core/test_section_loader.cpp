// Loading a section as the setting cards do, and saving it back.
#include "LogCapture.h"
#include "SectionLoader.h"
#include "SettingsDocument.h"
#include "TempWorkDir.h"

#include <QtTest>

class TestSectionLoader : public QObject {
    Q_OBJECT
  private slots:
    // Starting from no settings file, one normalising pass over every section must write them in
    // exactly this order. global must equal its defaults, and neither position nor toggle_window
    // may be stored.
    void firstStartWritesEverySectionInOrder() {
        TempWorkDir dir;
        settings::normaliseSections(settings::sections()); // one save for all, as at start-up
        const Json doc = settings::readDocument().value;
        std::vector<std::string> names;
        // Keys are collected in the parsed document's iteration order, and the comparison below
        // checks that against the expected section order.
        for (auto it = doc.begin(); it != doc.end(); ++it)
            names.push_back(it.key());
        QCOMPARE(names,
                 (std::vector<std::string>{"foundation", "global", "single_player", "multi_player",
                                           "group_player", "history", "list_strings"}));
        QCOMPARE(doc["global"], settings::defaults("global"));
        QVERIFY(!doc.contains("position") && !doc.contains("toggle_window"));
    }

    // An out-of-range draw_mode resets only that key and logs it as invalid, keeping
    // animation_mode and the unknown key mine. A value of the wrong type resets the whole section
    // instead. An unparseable document is also treated as an error and rebuilt from defaults.
    void storedValuesAreNormalised_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("expectedGlobal");
        QTest::addColumn<QString>("logPrefix");
        QTest::newRow("out of range index")
            << QByteArray("{\"global\": {\"draw_mode\": 3, \"animation_mode\": 2, \"mine\": 1}}")
            << QByteArray("{\"draw_mode\":0,\"animation_mode\":2,\"mine\":1}")
            << QString::fromUtf8("无效的");
        QTest::newRow("wrong type resets the section")
            << QByteArray("{\"global\": {\"draw_mode\": \"1\", \"animation_mode\": 2}}")
            << QByteArray("{\"draw_mode\":0,\"animation_mode\":0}")
            << QString::fromUtf8("加载设置时出错: ");
        QTest::newRow("unparseable document") << QByteArray("{\"global\": ") << QByteArray("{}")
                                              << QString::fromUtf8("加载设置时出错: ");
    }
    void storedValuesAreNormalised() {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, expectedGlobal);
        QFETCH(QString, logPrefix);
        TempWorkDir dir;
        LogCapture log;
        TempWorkDir::writeFile("app/Settings/Settings.json", stored);
        settings::normaliseSection("global");
        const Json global = settings::readDocument().value["global"];
        const Json expected = Json::parse(expectedGlobal.toStdString());
        // Only keys named in the expected object are compared, so defaults filled in for other
        // keys do not break the row.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(global[it.key()], it.value());
        // voice_enabled is absent from every stored input, so in every row it must be filled in
        // with its default, true.
        QCOMPARE(global["voice_enabled"], Json(true));
        QVERIFY(log.anyStartsWith(logPrefix));
    }
};

QTEST_GUILESS_MAIN(TestSectionLoader)
#include "test_section_loader.moc"
