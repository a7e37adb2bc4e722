#pragma once
// What the multi and group draw pages share: the count buttons on the left
// and the scrolling list of results on the right, one label per entry.
#include "DrawPageBase.h"
#include "PageSettings.h"

#include <QList>

class QLabel;
class QVBoxLayout;

class ListDrawPage : public DrawPageBase {
    Q_OBJECT
  public:
    int current_count = 1;
    int max_count = 0;
    QList<BodyLabel*> student_labels;
    QVBoxLayout* result_layout = nullptr;

    PushButton* plus_button = nullptr;
    BodyLabel* count_label = nullptr;
    PushButton* minus_button = nullptr;

    void _increase_count();
    void _decrease_count();
    void _update_count_display();

  protected:
    ListDrawPage(DrawPage kind, const QString& section, QWidget* parent);

    // One shown result line: its label text and what the announcement says.
    struct Line {
        QString text;
        QString phrase;
    };
    // numberMode: the roster mode read when the result is shown.
    virtual Line lineFor(const roster::Entry& entry, const DrawResult& result,
                         const pagesettings::Formats& formats, bool numberMode) const = 0;
    virtual pagesettings::Formats formats() const = 0;

    // Builds the control column and the result area; extraSelector (the group
    // selector) goes between the class selector and the total label.
    void buildLayout(const QString& refreshText, QWidget* extraSelector = nullptr);
    void resetCount(int maxCount);
    void showEntries(const DrawResult& result) override;
    void showDrawFailure(const DrawResult& result) override;
    QStringList phrases() const override { return phrases_; }
    int requestedCount() const override { return current_count; }

  private:
    void replaceResult(const QStringList& texts);
    QStringList phrases_;
};
