#pragma once

#include <QObject>
#include <QTableWidgetItem>

// Cells of the time-slot table: the id column sorts by number ("99" before "100"), the
// name column by text (code-unit order, case-sensitive).

class QTableWidgetItemSlotInt : public QObject, public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem &other) const override;
};

class QTableWidgetItemSlotString : public QObject, public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem &other) const override;
};
