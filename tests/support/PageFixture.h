/*
 * Gives page tests a temporary working folder, plus writers that lay out the class list, per-class
 * rosters, number rosters, group lists and group members under app/resource, and a Settings writer
 * built from settings::sections and settings::defaults. The constructor installs the recording
 * announcer as the global voice and an InfoBar observer that copies each bar's title and content
 * into bars; the destructor removes both. The dir member is built before the constructor body
 * runs, so the working directory is already the temporary folder. Because the static writers use
 * relative paths, they land inside that folder only while a fixture is alive.
 */
#pragma once
// Working-folder fixtures for page tests: a class list, rosters, groups and
// a Settings document with chosen values, plus capture of notification bars
// and spoken phrases.
#include "InfoBar.h"
#include "RecordingAnnouncer.h"
#include "SettingsDocument.h"
#include "TempWorkDir.h"

#include <QAbstractButton>
#include <QStringList>
#include <QTest>

struct ShownBar {
    QString title;
    QString content;
};

class PageFixture {
  public:
    PageFixture() {
        Announcer::setGlobal(&voice);
        InfoBar::setObserver([this](const InfoBar& bar) {
            bars << ShownBar{bar.title(), bar.content()};
        });
    }
    ~PageFixture() {
        InfoBar::setObserver(nullptr);
        Announcer::setGlobal(nullptr);
    }

    static void classes(const QStringList& names) {
        TempWorkDir::writeText("app/resource/class/class.ini", names.join('\n'));
    }
    static void roster(const QString& cls, const QStringList& lines) {
        TempWorkDir::writeText("app/resource/students/" + cls + ".ini", lines.join('\n'));
    }
    static void numberRoster(const QString& cls, int count) {
        QString text;
        for (int i = 1; i <= count; ++i)
            text += QString::number(i) + '\n';
        TempWorkDir::writeText("app/resource/students/people_" + cls + ".ini", text);
    }
    static void groups(const QString& cls, const QStringList& names) {
        TempWorkDir::writeText("app/resource/group/" + cls + "_group.ini", names.join('\n'));
    }
    static void members(const QString& cls, const QString& group, const QStringList& names) {
        TempWorkDir::writeText("app/resource/group/" + cls + "_" + group + ".ini",
                               names.join('\n'));
    }
    // Every section at its defaults, then the given overrides.
    static void settings(const Json& overrides = Json::object()) {
        // Every known section is saved in full with its defaults, and overrides replace only the
        // keys they name. For example, {"global": {"draw_mode": 2}} changes draw_mode and keeps
        // the other global defaults. Override sections that sections() does not list are ignored.
        for (const QString& section : settings::sections()) {
            Json values = settings::defaults(section);
            const std::string key = section.toStdString();
            if (overrides.contains(key))
                for (auto it = overrides[key].begin(); it != overrides[key].end(); ++it)
                    values[it.key()] = it.value();
            settings::saveSection(section, values);
        }
    }
    QStringList barTitles() const {
        QStringList titles;
        for (const ShownBar& b : bars)
            titles << b.title;
        return titles;
    }

    TempWorkDir dir;
    RecordingAnnouncer voice;
    QList<ShownBar> bars;
};

namespace pagetest {

inline QString u(const char* text) {
    return QString::fromUtf8(text);
}

inline void press(QAbstractButton* button, int times = 1) {
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(button, Qt::LeftButton);
}

// The texts of a multi or group page's result labels, in display order.
template <typename Page> QStringList labels(const Page& page) {
    QStringList out;
    for (const auto* label : page.student_labels)
        out << label->text();
    return out;
}

} // namespace pagetest
