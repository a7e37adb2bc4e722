// The baseline for the start-up benchmark: a bare Qt Widgets program that
// shows one empty window and reports its first paint the same way.
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

class BareWindow : public QWidget {
  protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            std::printf("first-paint\n");
            std::fflush(stdout);
        }
        return QWidget::event(e);
    }

  private:
    bool reported_ = false;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(800, 600);
    window.show();
    return app.exec();
}
