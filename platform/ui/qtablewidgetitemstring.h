#pragma once

#include <QObject>
#include <QTableWidgetItem>

// Sign-name cell of the fleet table: sorts by its text in plain string order (UTF-16 code
// units, case-sensitive, not locale-aware), so "Z" comes before "a".
class QTableWidgetItemString : public QObject, public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;
    ~QTableWidgetItemString() override;
    bool operator<(const QTableWidgetItem &other) const override;
};
