#pragma once

#include <QObject>
#include <QTableWidgetItem>

// Table cells that sort a column by what their text means. The other item's text is read
// by this cell's rule, whatever that item's class.

class QTableWidgetItemInt : public QObject, public QTableWidgetItem
{
public:
    ~QTableWidgetItemInt() override;
    bool operator<(const QTableWidgetItem &other) const override; // by number
};

class QTableWidgetItemSpeed : public QObject, public QTableWidgetItem
{
public:
    ~QTableWidgetItemSpeed() override;
    bool operator<(const QTableWidgetItem &other) const override; // by number
};

class QTableWidgetItemDate : public QObject, public QTableWidgetItem
{
public:
    ~QTableWidgetItemDate() override;
    bool operator<(const QTableWidgetItem &other) const override; // "dd/MM/yyyy hh:mm"
};

class QTableWidgetItemText : public QObject, public QTableWidgetItem
{
public:
    ~QTableWidgetItemText() override;
    bool operator<(const QTableWidgetItem &other) const override; // by character code
};
