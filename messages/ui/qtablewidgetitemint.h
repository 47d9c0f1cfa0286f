#pragma once

#include <QObject>
#include <QTableWidgetItem>

// Number cell of the message table: sorts by the numbers its text and the other cell's text
// read as.
class QTableWidgetItemInt : public QObject, public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem &other) const override;
};
