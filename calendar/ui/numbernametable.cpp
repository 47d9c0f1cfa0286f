#include "numbernametable.h"

namespace {
// The header sections of the calendar and time-slot tables: a dark vertical gradient with
// white text.
const char *const kTableHeaderStyle =
    "QHeaderView::section {background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,                 stop:0 #616161, stop: 0.5 #505050,                 "
    "stop: 0.6 #434343, stop:1 #656565);color: white;padding-left: 4px;border: 1px solid #6c6c6c;}";
} // namespace

namespace NumberNameTable {

void clear(QTableWidget *table)
{
    table->setSortingEnabled(false);
    table->setRowCount(0);
    table->setStyleSheet(kTableHeaderStyle);
}

void finish(QTableWidget *table)
{
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSortingEnabled(true);
    table->selectRow(0);
}

} // namespace NumberNameTable
