/*
 * Orders the time-slot table's cells when it sorts, by number or by text.
 */
#include "slottableitems.h"

bool QTableWidgetItemSlotInt::operator<(const QTableWidgetItem &other) const
{
    return text().toInt() < other.text().toInt();
}

bool QTableWidgetItemSlotString::operator<(const QTableWidgetItem &other) const
{
    return text() < other.text();
}
