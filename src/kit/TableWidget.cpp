#include "TableWidget.h"

#include <QHeaderView>

// Border, corner radius and colours come from the theme's style sheet
// (selector TableWidget), so the table follows theme changes.
TableWidget::TableWidget(QWidget* parent) : QTableWidget(parent) {
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    setShowGrid(false);
    setAlternatingRowColors(true);
    horizontalHeader()->setHighlightSections(false);
}
