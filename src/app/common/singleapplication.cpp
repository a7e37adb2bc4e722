#include "singleapplication.h"

#include <QAbstractSocket>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

SingleApplication::SingleApplication(int& argc, char** argv) : QApplication(argc, argv) {
    init_local_connection();
}

void SingleApplication::init_local_connection() {
    // The socket stays open until this process ends; nothing is sent over it.
    auto* socket = new QLocalSocket(this);
    socket->connectToServer(server_name);
    if (socket->waitForConnected(500)) {
        is_running = true;
        return;
    }
    delete socket;
    is_running = false;
    local_server = new QLocalServer(this);
    connect(local_server, &QLocalServer::newConnection, this,
            &SingleApplication::new_local_connection);
    if (!local_server->listen(server_name) &&
        local_server->serverError() == QAbstractSocket::AddressInUseError) {
        // A name left behind by an instance that ended abnormally.
        QLocalServer::removeServer(server_name);
        local_server->listen(server_name);
    }
}

void SingleApplication::new_local_connection() {
    // Accept the pending connection so the server's queue does not fill up;
    // the socket is never read, answered or closed.
    while (local_server && local_server->hasPendingConnections())
        local_server->nextPendingConnection();
    if (!main_window) return;
    if (main_window->isMinimized()) {
        main_window->showNormal();
        return;
    }
    main_window->raise();
    main_window->activateWindow();
    main_window->setWindowState((main_window->windowState() & ~Qt::WindowMinimized) |
                                Qt::WindowActive);
    main_window->show();
}
