/*
 * Orders the calendar table's cells when it sorts, comparing numerically or by text.
 */
#include "calendartableitems.h"

bool QTableWidgetItemCalInt::operator<(const QTableWidgetItem &other) const
{
    return text().toDouble() < other.text().toDouble();
}

bool QTableWidgetItemCalString::operator<(const QTableWidgetItem &other) const
{
    return text() < other.text();
}
