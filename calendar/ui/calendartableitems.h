#pragma once

#include <QObject>
#include <QTableWidgetItem>

// Cells of the calendar table: the number column sorts by value ("99" before "100", a text
// that is no number counting 0), the name column by text (code-unit order, case-sensitive).

class QTableWidgetItemCalInt : public QObject, public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem &other) const override;
};

class QTableWidgetItemCalString : public QObject, public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem &other) const override;
};
