/*
 * Compares two cells as numbers, so 10 sorts after 9; unreadable text counts as 0.
 */
#include "qtablewidgetitemint.h"

bool QTableWidgetItemInt::operator<(const QTableWidgetItem &other) const
{
    return text().toDouble() < other.text().toDouble();
}
