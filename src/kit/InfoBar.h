#pragma once
// Transient notification bar shown over a parent widget.
#include <QFrame>
#include <functional>

class QLabel;

enum class InfoBarType { Success, Information, Warning, Error };
enum class InfoBarPosition { Top, TopRight, TopLeft, Bottom, BottomRight, BottomLeft };

class InfoBar : public QFrame {
    Q_OBJECT
  public:
    // Creates, shows and returns the bar; it closes itself after durationMs
    // (never when durationMs < 0). The bar is a child of parent.
    static InfoBar* show(InfoBarType type, const QString& title, const QString& content,
                         QWidget* parent, bool closable = true, int durationMs = 3000,
                         Qt::Orientation orientation = Qt::Horizontal,
                         InfoBarPosition position = InfoBarPosition::TopRight);
    static InfoBar* success(const QString& title, const QString& content, QWidget* parent,
                            int durationMs = 3000);
    static InfoBar* error(const QString& title, const QString& content, QWidget* parent,
                          int durationMs = 3000);

    InfoBarType type() const { return type_; }
    QString title() const { return title_; }
    QString content() const { return content_; }
    int duration() const { return duration_; }
    bool isClosable() const { return closable_; }

    // Sees every bar as it is shown (tests).
    static void setObserver(std::function<void(const InfoBar&)> observer);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override; // follows the parent's size
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override; // lets the bars below move up

  private:
    InfoBar(InfoBarType type, const QString& title, const QString& content, bool closable,
            int durationMs, Qt::Orientation orientation, QWidget* parent);
    void place(InfoBarPosition position);
    void buildLayout(Qt::Orientation orientation);
    void fitWidth();
    QList<InfoBar*> barsAt(InfoBarPosition position) const; // visible siblings, oldest first
    static void placeAll(QWidget* host, InfoBarPosition position);

    InfoBarType type_;
    QString title_, content_;
    int duration_;
    bool closable_;
    InfoBarPosition position_ = InfoBarPosition::TopRight;
    QLabel* contentLabel_ = nullptr;
};
