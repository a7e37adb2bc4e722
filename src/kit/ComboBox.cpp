/*
 * Paints a combo box through the current style, but while no item is chosen it shows the
 * placeholder text in the theme's secondary-text colour, and it draws the kit's chevron in place
 * of the style's arrow. setPlaceholderText stores the prompt, copies it into the accessible
 * description and repaints.
 */
#include "ComboBox.h"

#include "Icons.h"
#include "Theme.h"
#include "ThemeColours.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void ComboBox::setPlaceholderText(const QString& text) {
    // Qt keeps the index at -1 while items are added once a prompt is set;
    // the drawing is ours.
    QComboBox::setPlaceholderText(text);
    setAccessibleDescription(text);
    update();
}

void ComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Both conditions are needed: an index of -1 with an empty placeholder draws the style's
    // ordinary empty label.
    const bool prompting = currentIndex() < 0 && !placeholderText().isEmpty();
    if (prompting) {
        const QColor prompt = Theme::instance().colours().secondaryText;
        option.currentText = placeholderText();
        // The prompt is drawn without an item icon, and both text roles are recoloured so either
        // one the style reads shows the secondary colour.
        option.currentIcon = QIcon();
        option.palette.setColor(QPalette::ButtonText, prompt);
        option.palette.setColor(QPalette::Text, prompt);
    }
    option.subControls &= ~QStyle::SC_ComboBoxArrow; // the chevron below replaces it
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    // A disabled box draws the chevron in the icon's disabled mode, matching the greyed label.
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    static const QIcon chevron = kit::icon(QStringLiteral("chevron_down")); // follows the theme
    chevron.paint(&painter, arrowRect(), Qt::AlignCenter, mode);
}

QRect ComboBox::arrowRect() const {
    const int side = 14;
    const int rightPadding = 12;
    // A 14 px square, 12 px from the right edge and centred vertically: on a 200 x 32 box this
    // gives (174, 9, 14, 14).
    return QRect(width() - rightPadding - side, (height() - side) / 2, side, side);
}
