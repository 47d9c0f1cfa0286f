#pragma once

#include <QHeaderView>
#include <QString>
#include <QTableWidget>

// The calendar and time-slot tables: a number column and a name column, neither editable,
// filled with sorting off and sorted once full.
namespace NumberNameTable {

// Empties the table for a refill, sorting off, with the dark header.
void clear(QTableWidget *table);

// Appends the row of one id (at least two digits) and its name, in the given cell types.
template <typename NumberCell, typename NameCell>
void appendRow(QTableWidget *table, int id, const QString &name)
{
    const int row = table->rowCount();
    table->insertRow(row);
    auto *number = new NumberCell(QString("%1").arg(id, 2, 10, QChar('0')));
    number->setTextAlignment(Qt::AlignCenter);
    number->setFlags(number->flags() & ~Qt::ItemIsEditable);
    table->setItem(row, 0, number);
    auto *text = new NameCell(name);
    text->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text->setFlags(text->flags() & ~Qt::ItemIsEditable);
    table->setItem(row, 1, text);
}

// Whole-row selection, alternating colours, no row numbers, the last column stretched;
// then sorted by the header's indicator and the first row selected.
void finish(QTableWidget *table);

} // namespace NumberNameTable
