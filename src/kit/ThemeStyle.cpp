/*
 * Turns a colour set into two results that Theme applies together. One is a QPalette for the parts
 * the style draws. The other is a style sheet, made by replacing each %name% token in one fixed
 * template with a CSS colour string. Type selectors such as TableWidget or RoundMenu match the
 * kit's own classes by class name, so no widget needs code of its own for its look. Both functions
 * depend only on their argument, so the same colours always give the same result.
 */
#include "ThemeStyle.h"

#include "ThemeColours.h"

#include <utility>
#include <vector>

namespace {

// Rules use %name% for theme colours; geometry stays the same in both themes.
const char* const kSheet = R"(
QToolTip { color: %text%; background: %card%; border: 1px solid %border%; border-radius: 4px; padding: 4px 6px; }
QPushButton { color: %text%; background: %card%; border: 1px solid %border%; border-radius: 5px; padding: 5px 16px; }
QPushButton:hover { background: %controlHover%; }
QPushButton:pressed { background: %controlPressed%; color: %secondaryText%; }
QPushButton:focus { border-color: %accent%; }
QPushButton:disabled { color: %disabledText%; background: %controlPressed%; }
PrimaryPushButton { color: %onAccent%; background: %accent%; border-color: %accent%; }
PrimaryPushButton:hover { background: %accentHover%; border-color: %accentHover%; }
PrimaryPushButton:pressed { color: %onAccent%; background: %accentPressed%; border-color: %accentPressed%; }
PrimaryPushButton:focus { border-color: %text%; }
PrimaryPushButton:disabled { color: %disabledText%; background: %controlPressed%; border-color: %border%; }
QToolButton { background: transparent; border: 1px solid transparent; border-radius: 4px; padding: 3px; }
QToolButton:hover { background: %subtleHover%; }
QToolButton:pressed { background: %subtleSelected%; }
QToolButton:focus { border-color: %accent%; }
ComboBox { background: %card%; border: 1px solid %border%; border-radius: 5px; padding: 4px 30px 4px 10px; }
ComboBox:hover { background: %controlHover%; }
ComboBox:focus, ComboBox:on { border-color: %accent%; }
ComboBox::drop-down { border: none; width: 28px; subcontrol-origin: padding; subcontrol-position: center right; }
ComboBox::down-arrow { image: none; }
ComboBox QAbstractItemView { color: %text%; background: %card%; border: 1px solid %border%; outline: 0; padding: 2px; selection-color: %text%; selection-background-color: %subtleSelected%; }
ComboBox QAbstractItemView::item { min-height: 28px; padding: 0px 8px; }
QLineEdit { color: %text%; background: %card%; border: 1px solid %border%; border-radius: 5px; padding: 4px 8px; selection-color: %onAccent%; selection-background-color: %accent%; }
QLineEdit:focus { border-color: %accent%; }
RoundMenu { background: %card%; border: 1px solid %border%; border-radius: 8px; padding: 4px 0px; }
RoundMenu::item { color: %text%; background: transparent; padding: 6px 28px 6px 12px; margin: 1px 4px; border-radius: 4px; }
RoundMenu::item:selected { background: %subtleSelected%; }
RoundMenu::item:disabled { color: %disabledText%; }
RoundMenu::icon { padding-left: 10px; }
RoundMenu::separator { height: 1px; background: %border%; margin: 4px 8px; }
QFrame#navigationContent { background: %layer%; border: 1px solid %border%; border-right: none; border-bottom: none; border-top-left-radius: 8px; }
QScrollArea#navigationScroll, QScrollArea#navigationScroll > QWidget > QWidget { background: transparent; border: none; }
QLabel#settingCardTitle { color: %text%; font-weight: bold; }
QLabel#settingRowDescription { color: %secondaryText%; }
TableWidget { color: %text%; background: %card%; alternate-background-color: %layer%; border: 1px solid %border%; border-radius: 8px; gridline-color: %border%; outline: 0; selection-color: %text%; selection-background-color: %accentSoft%; }
TableWidget > QWidget#qt_scrollarea_viewport { background: transparent; }
TableWidget QHeaderView { background: transparent; border: none; }
TableWidget QHeaderView::section { color: %secondaryText%; background: transparent; border: none; border-bottom: 1px solid %border%; padding: 6px 4px; }
TableWidget QTableCornerButton::section { background: transparent; border: none; }
)";

// Opaque colours become #rrggbb. Translucent ones become rgba() with the alpha as an integer from
// 0 to 255, which style sheets accept: the light subtleHover gives rgba(0, 0, 0, 10).
QString css(const QColor& colour) {
    if (colour.alpha() == 255) return colour.name();
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

// Takes the colour by value, so the colour set is left unchanged. It derives accentSoft, the
// translucent selection fill of tables: the light accent 0x005FB8 at alpha 70 gives rgba(0, 95,
// 184, 70).
QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

} // namespace

namespace themestyle {

// A role set without a colour group applies to Active, Inactive and Disabled alike. Only the three
// text roles get a separate Disabled colour below.
QPalette palette(const ThemeColours& c) {
    QPalette p;
    p.setColor(QPalette::Window, c.background);
    p.setColor(QPalette::WindowText, c.text);
    p.setColor(QPalette::Base, c.card);
    p.setColor(QPalette::AlternateBase, c.layer);
    p.setColor(QPalette::ToolTipBase, c.card);
    p.setColor(QPalette::ToolTipText, c.text);
    p.setColor(QPalette::PlaceholderText, c.secondaryText);
    p.setColor(QPalette::Text, c.text);
    p.setColor(QPalette::Button, c.card);
    p.setColor(QPalette::ButtonText, c.text);
    p.setColor(QPalette::BrightText, c.onAccent);
    p.setColor(QPalette::Highlight, c.accent);
    p.setColor(QPalette::HighlightedText, c.onAccent);
    p.setColor(QPalette::Link, c.accent);
    p.setColor(QPalette::LinkVisited, c.accentPressed);
    p.setColor(QPalette::Light, c.card);
    p.setColor(QPalette::Midlight, c.controlHover);
    p.setColor(QPalette::Mid, c.border);
    // Dark and Shadow divide the border's HSV value: the light border 0xE0 (224) gives 224/1.3 ≈
    // 172 for Dark and 224/1.6 = 140 for Shadow.
    p.setColor(QPalette::Dark, c.border.darker(130));
    p.setColor(QPalette::Shadow, c.border.darker(160));
    // This loop must come after the group-less setColor calls above, which would otherwise
    // overwrite the Disabled entries with the normal text colour.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, c.disabledText);
    return p;
}

QString styleSheet(const ThemeColours& c) {
    // Each token ends with its own percent sign, so %accent% cannot match inside %accentHover%,
    // and the order of the entries does not matter.
    const std::vector<std::pair<const char*, QColor>> tokens = {
        {"%background%", c.background},
        {"%layer%", c.layer},
        {"%card%", c.card},
        {"%controlHover%", c.controlHover},
        {"%controlPressed%", c.controlPressed},
        {"%border%", c.border},
        {"%text%", c.text},
        {"%secondaryText%", c.secondaryText},
        {"%disabledText%", c.disabledText},
        {"%accent%", c.accent},
        {"%accentHover%", c.accentHover},
        {"%accentPressed%", c.accentPressed},
        {"%accentSoft%", withAlpha(c.accent, 70)},
        {"%onAccent%", c.onAccent},
        {"%subtleHover%", c.subtleHover},
        {"%subtleSelected%", c.subtleSelected},
    };
    // Each call works on a fresh copy of the template. A %name% that has no entry in the list
    // would stay in the sheet as written.
    QString sheet = QString::fromUtf8(kSheet);
    for (const auto& token : tokens)
        sheet.replace(QLatin1String(token.first), css(token.second));
    return sheet;
}

} // namespace themestyle
