// Per-page settings resolved against "global", and the result formats.
#include "LogCapture.h"
#include "PageSettings.h"
#include "TempWorkDir.h"

#include <QtTest>

namespace {
// Tests pagesettings, which reads one page's section of the settings file and resolves it against
// global, and resultformat, which formats a drawn number or name. writeSettings pastes raw
// key:value fragments into both sections, so a row can give any JSON type or leave keys out, and
// an empty fragment is an empty object. A page value of 0 follows global, while other values are
// the global encoding shifted up by one. Unreadable values fall back to fixed defaults and log one
// line per setting.
void writeSettings(const QString& single, const QString& global) {
    TempWorkDir::writeText(
        "app/Settings/Settings.json",
        QStringLiteral("{\"single_player\": {%1}, \"global\": {%2}}").arg(single, global));
}
} // namespace

class TestPageSettings : public QObject {
    Q_OBJECT
  private slots:
    void numberText_data() {
        QTest::addColumn<int>("number");
        // TwoDigit pads to at least two digits; Centred pads to five characters with any odd space
        // on the right: 5 gets two each side, 12 one left and two right, and five or more digits
        // are left as they are.
        QTest::addColumn<QString>("twoDigit");
        QTest::addColumn<QString>("centred");
        QTest::newRow("5") << 5 << "05"
                           << "  5  ";
        QTest::newRow("12") << 12 << "12"
                            << " 12  ";
        QTest::newRow("123") << 123 << "123"
                             << " 123 ";
        QTest::newRow("12345") << 12345 << "12345"
                               << "12345";
        QTest::newRow("123456") << 123456 << "123456"
                                << "123456";
    }
    void numberText() {
        QFETCH(int, number);
        QFETCH(QString, twoDigit);
        QFETCH(QString, centred);
        QCOMPARE(resultformat::numberText(number, NumberFormat::TwoDigit), twoDigit);
        QCOMPARE(resultformat::numberText(number, NumberFormat::Centred), centred);
    }

    void nameText_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spaced");
        QTest::newRow("two characters")
            << QString::fromUtf8("张三") << QString::fromUtf8("张    三");
        QTest::newRow("three characters")
            << QString::fromUtf8("欧阳娜") << QString::fromUtf8("欧阳娜");
        QTest::newRow("one character") << QString::fromUtf8("雪") << QString::fromUtf8("雪");
        QTest::newRow("outside the BMP")
            << QString::fromUtf8("𠀀三") << QString::fromUtf8("𠀀    三");
    }
    void nameText() {
        QFETCH(QString, name);
        QFETCH(QString, spaced);
        QCOMPARE(resultformat::nameText(name, NameFormat::Spaced), spaced);
        QCOMPARE(resultformat::nameText(name, NameFormat::AsStored), name);
    }

    void overrides_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("global");
        QTest::addColumn<int>("animation");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("name");
        QTest::addColumn<bool>("voice");
        QTest::newRow("page follows global")
            << "\"animation_mode\":0,\"student_id\":0,\"student_name\":0,\"voice_enabled\":0"
            << "\"animation_mode\":1,\"student_id\":1,\"student_name\":1,\"voice_enabled\":true"
            << int(Animation::Full) << int(NumberFormat::Centred) << int(NameFormat::AsStored)
            << true;
        QTest::newRow("page overrides shifted by one")
            << "\"animation_mode\":3,\"student_id\":1,\"student_name\":1,\"voice_enabled\":2"
            << "\"animation_mode\":0,\"student_id\":1,\"student_name\":1,\"voice_enabled\":true"
            << int(Animation::Direct) << int(NumberFormat::TwoDigit) << int(NameFormat::Spaced)
            << false;
        QTest::newRow("out of range values")
            << "\"animation_mode\":9,\"student_id\":7,\"student_name\":7,\"voice_enabled\":5"
            << "" << int(Animation::ManualStop) << int(NumberFormat::TwoDigit)
            << int(NameFormat::AsStored) << false;
    }
    void overrides() {
        QFETCH(QString, page);
        QFETCH(QString, global);
        QFETCH(int, animation);
        QFETCH(int, number);
        QFETCH(int, name);
        QFETCH(bool, voice);
        TempWorkDir dir;
        writeSettings(page, global);
        QCOMPARE(int(pagesettings::animation("single_player")), animation);
        QCOMPARE(int(pagesettings::numberFormat("single_player")), number);
        QCOMPARE(int(pagesettings::nameFormat("single_player")), name);
        QCOMPARE(pagesettings::voiceEnabled("single_player"), voice);
        // formatsTogether must agree with the two separate getters.
        const pagesettings::Formats both = pagesettings::formatsTogether("single_player");
        QCOMPARE(int(both.number), number);
        QCOMPARE(int(both.name), name);
    }

    void unreadableSettingsFallBackWithTheirLogLines() {
        TempWorkDir dir;
        LogCapture log;
        // Page 0 defers to global keys that are absent, so each getter falls back: animation to
        // ManualStop, number to TwoDigit, name to Spaced, voice off, and fontSize to the default
        // passed in.
        writeSettings("\"animation_mode\":0,\"student_id\":0", ""); // global keys absent
        QCOMPARE(pagesettings::animation("single_player"), Animation::ManualStop);
        QCOMPARE(pagesettings::numberFormat("single_player"), NumberFormat::TwoDigit);
        QCOMPARE(pagesettings::nameFormat("single_player"), NameFormat::Spaced);
        QCOMPARE(pagesettings::voiceEnabled("single_player"), false);
        QCOMPARE(pagesettings::fontSize("single_player", 100), 100);
        QVERIFY(log.anyStartsWith(QString::fromUtf8("加载设置时出错: ")));
        QVERIFY(log.anyStartsWith(QString::fromUtf8("加载姓名格式设置时出错: ")));
        QVERIFY(log.anyStartsWith(QString::fromUtf8("加载字体设置时出错: ")));
        QVERIFY(log.anyStartsWith(QString::fromUtf8("语音播报出错: ")));
        QVERIFY(log.messages().last().endsWith(QString::fromUtf8(", 使用默认设置")));
        // After clearing, formatsTogether logs one line for both formats, not one each.
        log.clear();
        pagesettings::formatsTogether("single_player");
        QCOMPARE(log.messages().size(), 1);
    }

    void fontSize_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("size");
        // Only values under 30 or of the wrong type fall back to the default; there is no upper
        // limit.
        QTest::newRow("in range") << "150" << 150;
        QTest::newRow("below 30") << "20" << 100;
        QTest::newRow("above 200 is kept") << "250" << 250;
        QTest::newRow("string") << "\"80\"" << 100;
    }
    void fontSize() {
        QFETCH(QString, stored);
        QFETCH(int, size);
        TempWorkDir dir;
        writeSettings("\"font_size\":" + stored, "");
        QCOMPARE(pagesettings::fontSize("single_player", 100), size);
    }

    void visibility_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("global");
        QTest::addColumn<bool>("total");
        QTest::addColumn<bool>("selector");
        // Page 0 follows global, 1 shows and 2 hides; a global value that is not a boolean, such
        // as 1 or "yes", hides, and when neither section has the keys both are shown.
        QTest::newRow("follow global")
            << "\"student_quantity\":0,\"class_quantity\":0"
            << "\"student_quantity\":true,\"class_quantity\":false" << true << false;
        QTest::newRow("page shown/hidden")
            << "\"student_quantity\":2,\"class_quantity\":1"
            << "\"student_quantity\":true,\"class_quantity\":false" << false << true;
        QTest::newRow("global non-boolean hides")
            << "\"student_quantity\":0,\"class_quantity\":0"
            << "\"student_quantity\":1,\"class_quantity\":\"yes\"" << false << false;
        QTest::newRow("unreadable shows both") << ""
                                               << "" << true << true;
    }
    void visibility() {
        QFETCH(QString, page);
        QFETCH(QString, global);
        QFETCH(bool, total);
        QFETCH(bool, selector);
        TempWorkDir dir;
        writeSettings(page, global);
        const pagesettings::Visibility v = pagesettings::visibility("single_player");
        QCOMPARE(v.totalLabel, total);
        QCOMPARE(v.classSelector, selector);
    }
};

QTEST_GUILESS_MAIN(TestPageSettings)
#include "test_page_settings.moc"
