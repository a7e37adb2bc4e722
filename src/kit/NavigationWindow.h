#pragma once
// A window with a narrow side bar of icon-and-label buttons (a top and a
// bottom group) beside a stack of pages keyed by their object names.
#include <QWidget>

class NavigationButton;
class QAbstractButton;
class QStackedWidget;
class QVBoxLayout;

enum class NavigationPosition { Top, Bottom };

class NavigationWindow : public QWidget {
    Q_OBJECT
  public:
    explicit NavigationWindow(QWidget* parent = nullptr);

    // The page's objectName is its navigation key; the first page added is shown.
    void addPage(QWidget* page, const QString& iconName, const QString& label,
                 NavigationPosition position = NavigationPosition::Top);
    void switchTo(QWidget* page);
    QWidget* currentPage() const;
    QAbstractButton* navigationButton(const QString& pageObjectName) const;
    QStackedWidget* stack() const { return stack_; }

  private:
    QList<NavigationButton*> buttons() const;
    void syncButtons(); // marks the button of the current page

    QWidget* bar_; // holds both groups
    QStackedWidget* stack_;
    QVBoxLayout* topGroup_;
    QVBoxLayout* bottomGroup_;
};
