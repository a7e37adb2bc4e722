#pragma once
// The main window: for now the shell that holds the program's pages.
#include <QWidget>

class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override; // hides instead of closing
};
