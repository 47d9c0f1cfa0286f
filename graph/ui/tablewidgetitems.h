#pragma once

#include <QObject>
#include <QTableWidgetItem>

namespace vyrgraph {

// Table cells that sort a column by what their text means. The other item's text is read
// by this cell's rule, whatever that item's class. Each cell keeps the value its text
// reads as, refreshed whenever the text changes, so that sorting a long table parses
// nothing.

class QTableWidgetItemInt : public QObject, public QTableWidgetItem
{
public:
    ~QTableWidgetItemInt() override;
    void setData(int role, const QVariant &value) override;
    bool operator<(const QTableWidgetItem &other) const override; // by number
    double number() const { return m_number; }

private:
    double m_number = 0.0;
};

// A speed cell sorts like a number cell.
class QTableWidgetItemSpeed : public QTableWidgetItemInt
{
public:
    ~QTableWidgetItemSpeed() override;
};

class QTableWidgetItemDate : public QObject, public QTableWidgetItem
{
public:
    ~QTableWidgetItemDate() override;
    void setData(int role, const QVariant &value) override;
    bool operator<(const QTableWidgetItem &other) const override; // "dd/MM/yyyy hh:mm"
    qint64 moment() const { return m_moment; }

private:
    qint64 m_moment = 0;
};

class QTableWidgetItemText : public QObject, public QTableWidgetItem
{
public:
    ~QTableWidgetItemText() override;
    bool operator<(const QTableWidgetItem &other) const override; // by character code
};

} // namespace vyrgraph
