#pragma once
// The application object and single-instance guard. The first instance
// listens on the local server "Nomirel"; a later launch connects to it,
// which wakes the running instance's main window, and then ends.
#include <QApplication>

class QLocalServer;

class SingleApplication : public QApplication {
    Q_OBJECT
  public:
    SingleApplication(int& argc, char** argv);

    QWidget* main_window = nullptr;
    QLocalServer* local_server = nullptr;
    bool is_running = false;
    const QString server_name = QStringLiteral("Nomirel");

    void init_local_connection();
    void new_local_connection();
};
