// JSON documents: the three serialisations, reading outcomes, atomic writes
// and the Settings document's save-a-section rule.
#include "JsonFile.h"
#include "SettingsDocument.h"
#include "TempWorkDir.h"

#include <QtTest>

// Covers the cases each serialisation must handle: a non-ASCII name, a character outside the Basic
// Multilingual Plane, an escaped quote and backslash, a fraction, empty containers, a mixed array
// and a control character.
static const char* const kSample =
    "{\"name\":\"张三\",\"emoji\":\"😀\",\"q\":\"say \\\"hi\\\" \\\\ ok\",\"f\":1.25,"
    "\"a\":[],\"o\":{},\"n\":[1,true,null],\"ctl\":\"\\t\"}";
// A Settings document as a person might edit it: spaces after colons, a member "mine" that no
// default knows, and top-level members "extra" and "toggle_window" that are not sections.
// saveSection must keep all of them where they stand.
static const char* const kHandEdited = "{\"global\": {\"draw_mode\": 2, \"mine\": \"手写\"}, "
                                       "\"extra\": [1], \"toggle_window\": \"show\"}";

// Parses afresh on each call, so no test can change another's input.
static Json sample() {
    return Json::parse(kSample);
}

class TestDocuments : public QObject {
    Q_OBJECT

  private slots:
    // Every style shares the same tail: four-space indent, ": " after keys, one array item per
    // line, empty containers kept as [] and {}, and keys in the order they were parsed. The styles
    // differ only in how non-ASCII text is written.
    void serialisation_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray tail = "    \"q\": \"say \\\"hi\\\" \\\\ ok\",\n    \"f\": 1.25,\n"
                                "    \"a\": [],\n    \"o\": {},\n    \"n\": [\n        1,\n"
                                "        true,\n        null\n    ],\n    \"ctl\": \"\\t\"\n}";
        QTest::newRow("settings: ascii escapes")
            << int(jsonfile::Style::AsciiEscaped)
            << QByteArray(
                   "{\n    \"name\": \"\\u5f20\\u4e09\",\n    \"emoji\": \"\\ud83d\\ude00\",\n") +
                   tail;
        // Here TextPlatform is expected to give the same bytes as the Utf8 row below.
        QTest::newRow("history: utf-8 as is")
            << int(jsonfile::Style::TextPlatform)
            << QString::fromUtf8("{\n    \"name\": \"张三\",\n    \"emoji\": \"😀\",\n").toUtf8() +
                   tail;
        QTest::newRow("lock store: utf-8 as is")
            << int(jsonfile::Style::Utf8)
            << QString::fromUtf8("{\n    \"name\": \"张三\",\n    \"emoji\": \"😀\",\n").toUtf8() +
                   tail;
    }
    void serialisation() {
        QFETCH(int, style);
        QFETCH(QByteArray, expected);
        QCOMPARE(jsonfile::serialise(sample(), jsonfile::Style(style)), expected);
        // A top-level empty array comes out as "[]" with no line break in every style.
        QCOMPARE(jsonfile::serialise(Json::array(), jsonfile::Style(style)), QByteArray("[]"));
    }

    // Only one leading UTF-8 byte-order mark is skipped. A second one, an empty file and a lone
    // 0xFF byte all count as Unparseable, not Unreadable. A top-level array reads as Ok but is not
    // an object.
    void reading_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("object");
        QTest::newRow("object") << QByteArray("{\"a\": 1}") << int(jsonfile::Status::Ok) << true;
        QTest::newRow("one byte-order mark")
            << QByteArray("\xEF\xBB\xBF{}") << int(jsonfile::Status::Ok) << true;
        QTest::newRow("two byte-order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF{}")
                                              << int(jsonfile::Status::Unparseable) << false;
        QTest::newRow("empty") << QByteArray() << int(jsonfile::Status::Unparseable) << false;
        QTest::newRow("invalid utf-8")
            << QByteArray("{\"a\": \"\xFF\"}") << int(jsonfile::Status::Unparseable) << false;
        QTest::newRow("array top level") << QByteArray("[1]") << int(jsonfile::Status::Ok) << false;
    }
    // Each row also checks rules that hold for every outcome: ok() is true only for Ok, and the
    // error text is empty exactly when ok() is true. A missing file gets its own Missing status.
    void reading() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(bool, object);
        TempWorkDir dir;
        TempWorkDir::writeFile("doc.json", bytes);
        const jsonfile::ReadResult r = jsonfile::read("doc.json");
        QCOMPARE(int(r.status), status);
        QCOMPARE(r.ok(), status == int(jsonfile::Status::Ok));
        QCOMPARE(r.error.isEmpty(), r.ok());
        // objectOrEmpty is empty unless the value is a non-empty object. For {"a": 1} that gives
        // false. For {} it gives true. For [1] it also gives true, because the array is replaced
        // by an empty object.
        QCOMPARE(r.objectOrEmpty().empty(), !object || r.value.empty());
        QCOMPARE(int(jsonfile::read("missing.json").status), int(jsonfile::Status::Missing));
    }

    // resize fills the file with zero bytes one past the limit. Zeros alone would be Unparseable,
    // so the Unreadable status shows that the size is checked before any parsing.
    void oversizedFileIsRefused() {
        TempWorkDir dir;
        QFile f("big.json");
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(jsonfile::kMaxDocumentBytes + 1));
        f.close();
        QCOMPARE(int(jsonfile::read("big.json").status), int(jsonfile::Status::Unreadable));
    }

    // A plain file named "blocker" stands where the folder would have to be, so the write cannot
    // succeed. It must return false, fill in the error, and leave the blocking file's bytes as
    // they were.
    void failedWriteLeavesFileAsItWas() {
        TempWorkDir dir;
        TempWorkDir::writeFile("blocker", "not a folder");
        QString error;
        QVERIFY(
            !jsonfile::write("blocker/doc.json", Json::object(), jsonfile::Style::Utf8, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(TempWorkDir::readFile("blocker"), QByteArray("not a folder"));
    }

    void saveSectionKeepsOrderAndUnknownMembers() {
        TempWorkDir dir;
        TempWorkDir::writeFile("app/Settings/Settings.json", kHandEdited);
        QVERIFY(settings::saveSection("global", Json{{"animation_mode", 1}, {"draw_mode", 0}}));
        QVERIFY(settings::saveSection("history", Json{{"history_enabled", true}}));
        QCOMPARE(
            TempWorkDir::readFile("app/Settings/Settings.json"),
            QByteArray(
                "{\n    \"global\": {\n        \"draw_mode\": 0,\n"
                "        \"mine\": \"\\u624b\\u5199\",\n        \"animation_mode\": 1\n    },\n"
                "    \"extra\": [\n        1\n    ],\n    \"toggle_window\": \"show\",\n"
                "    \"history\": {\n        \"history_enabled\": true\n    }\n}"));
    }

    // Each row leaves nothing to merge into: no file and no app/Settings folder, text that is not
    // JSON, a top-level array, or a section that is a number. saveSection must then create the
    // folders if needed and write a document holding only the saved section.
    void saveSectionReplacesUnparseableFile_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("missing folder") << QByteArray();
        QTest::newRow("not json") << QByteArray("{oops");
        QTest::newRow("not an object") << QByteArray("[1, 2]");
        QTest::newRow("section not an object") << QByteArray("{\"history\": 5}");
    }
    void saveSectionReplacesUnparseableFile() {
        QFETCH(QByteArray, before);
        TempWorkDir dir;
        if (!before.isEmpty()) TempWorkDir::writeFile("app/Settings/Settings.json", before);
        // The history defaults are expected to be exactly {"history_enabled": true}, as the
        // compared bytes show.
        QVERIFY(settings::saveSection("history", settings::defaults("history")));
        QCOMPARE(TempWorkDir::readFile("app/Settings/Settings.json"),
                 QByteArray("{\n    \"history\": {\n        \"history_enabled\": true\n    }\n}"));
    }

    // sections() gives the sections in table order. The defaults differ per page: font size 100
    // for single and 50 for group, and group_player has no student_id. The first key of global is
    // draw_mode, so defaults also keep the table's member order.
    void tableOrderAndDefaults() {
        const std::vector<QString> expected = {"foundation",   "global",       "single_player",
                                               "multi_player", "group_player", "history",
                                               "list_strings"};
        QCOMPARE(settings::sections(), expected);
        QCOMPARE(settings::defaults("single_player")["font_size"], Json(100));
        QCOMPARE(settings::defaults("group_player")["font_size"], Json(50));
        QVERIFY(!settings::defaults("group_player").contains("student_id"));
        QCOMPARE(settings::defaults("global").begin().key(), std::string("draw_mode"));
    }

    // While a ReadOnce lives, reads use the document as it was when the ReadOnce was made. The
    // file is changed before the first read here, yet the old value comes back.
    void readOnceParsesOncePerOperation() {
        TempWorkDir dir;
        TempWorkDir::writeFile("app/Settings/Settings.json",
                               "{\"history\": {\"history_enabled\": true}}");
        {
            const settings::ReadOnce once;
            TempWorkDir::writeFile("app/Settings/Settings.json",
                                   "{\"history\": {\"history_enabled\": false}}");
            QCOMPARE(settings::read("history", "history_enabled").value,
                     Json(true)); // as first read
            // saveSection merges into the file as it is on disk, where history_enabled is now
            // false, and refreshes the cached document with what it wrote. That is why the history
            // read that follows sees false.
            QVERIFY(settings::saveSection("global", Json{{"draw_mode", 1}}));
            QCOMPARE(settings::read("global", "draw_mode").value, Json(1)); // a save refreshes it
            QCOMPARE(settings::read("history", "history_enabled").value, Json(false));
        }
        TempWorkDir::writeFile("app/Settings/Settings.json", "{}");
        // Once the scope ends, each read goes to the file again. "{}" has no global section, so
        // the read fails.
        QVERIFY(!settings::read("global", "draw_mode").ok); // afresh again outside the scope
    }

    // In the expected outcomes, numberMode follows use_lists when the key is present. It defaults
    // to true when there is no document or the document cannot be parsed, and to false when the
    // document parses but has no usable key.
    void lookupAndMode_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("keyFound");
        QTest::addColumn<bool>("numberMode");
        QTest::newRow("no document") << QByteArray() << false << true;
        QTest::newRow("unparseable") << QByteArray("{") << false << true;
        QTest::newRow("key absent") << QByteArray("{\"list_strings\": {}}") << false << false;
        QTest::newRow("section wrong type")
            << QByteArray("{\"list_strings\": 3}") << false << false;
        QTest::newRow("true") << QByteArray("{\"list_strings\": {\"use_lists\": true}}") << true
                              << true;
        QTest::newRow("false") << QByteArray("{\"list_strings\": {\"use_lists\": false}}") << true
                               << false;
    }
    void lookupAndMode() {
        QFETCH(QByteArray, document);
        QFETCH(bool, keyFound);
        QFETCH(bool, numberMode);
        TempWorkDir dir;
        if (!document.isEmpty()) TempWorkDir::writeFile("app/Settings/Settings.json", document);
        const settings::Value v = settings::read("list_strings", "use_lists");
        QCOMPARE(v.ok, keyFound);
        QCOMPARE(v.error.isEmpty(), keyFound);
        // missingFile is set only when the file does not exist, not when it fails to parse.
        QCOMPARE(v.missingFile, document.isEmpty());
        QCOMPARE(settings::mode().numberMode, numberMode);
    }
};

QTEST_GUILESS_MAIN(TestDocuments)
#include "test_documents.moc"
