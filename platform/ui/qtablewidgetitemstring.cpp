/*
 * Orders table items by comparing their display data as plain strings.
 */
#include "qtablewidgetitemstring.h"

QTableWidgetItemString::~QTableWidgetItemString() = default;

bool QTableWidgetItemString::operator<(const QTableWidgetItem &other) const
{
    return data(Qt::DisplayRole).toString() < other.data(Qt::DisplayRole).toString();
}
