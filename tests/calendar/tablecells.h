#pragma once

#include <QStringList>
#include <QTableWidget>
#include <QtTest>

// The calendar folder's tables as a user sees and drives them.
namespace TableCells {

// Each row's first two cells as "number|name".
inline QStringList shownRows(const QTableWidget *table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 0)->text() + "|" + table->item(row, 1)->text();
    return rows;
}

// A user's double click on a cell: the view opens a cell only on the second click of a
// pair whose first press landed on that same cell.
inline void doubleClick(QTableWidget *table, int row, int column)
{
    const QPoint centre = table->visualItemRect(table->item(row, column)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

} // namespace TableCells
