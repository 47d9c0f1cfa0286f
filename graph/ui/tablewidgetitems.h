#pragma once

#include <QTableWidgetItem>

namespace vyrgraph {

// Table cells that sort a column by what their text means. The other item's text is read
// by this cell's rule, whatever that item's class. Each cell keeps the value its text
// reads as, refreshed whenever the text changes, so that sorting a long table parses
// nothing.
//
// A number or date cell can also be made from its value alone: its text is then written
// when it is asked for (shown, printed), so a table of a year holds no text per cell,
// until a text is set on it.

class QTableWidgetItemInt : public QTableWidgetItem
{
public:
    QTableWidgetItemInt() = default;
    // Shows value with the given decimals; sorts by the number that text reads as.
    QTableWidgetItemInt(double value, int decimals);
    ~QTableWidgetItemInt() override;
    QVariant data(int role) const override;
    void setData(int role, const QVariant &value) override;
    bool operator<(const QTableWidgetItem &other) const override; // by number
    double number() const { return m_number; }

private:
    double m_number = 0.0;
    double m_value = 0.0;
    int m_decimals = -1; // -1: the text is the item's own
};

// A speed cell sorts like a number cell.
class QTableWidgetItemSpeed : public QTableWidgetItemInt
{
public:
    ~QTableWidgetItemSpeed() override;
};

class QTableWidgetItemDate : public QTableWidgetItem
{
public:
    QTableWidgetItemDate() = default;
    // Shows the local minute of a Unix time; sorts by that minute, by the time itself
    // where the clocks going back show one minute twice.
    explicit QTableWidgetItemDate(qint64 seconds);
    ~QTableWidgetItemDate() override;
    QVariant data(int role) const override;
    void setData(int role, const QVariant &value) override;
    bool operator<(const QTableWidgetItem &other) const override; // "dd/MM/yyyy hh:mm"
    qint64 moment() const { return m_moment; } // milliseconds since the epoch

private:
    qint64 m_moment = 0;
    bool m_ownText = true;
};

class QTableWidgetItemText : public QTableWidgetItem
{
public:
    QTableWidgetItemText() = default;
    explicit QTableWidgetItemText(const QString &text) : QTableWidgetItem(text) {}
    ~QTableWidgetItemText() override;
    bool operator<(const QTableWidgetItem &other) const override; // by character code
};

} // namespace vyrgraph
