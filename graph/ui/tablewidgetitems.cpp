/*
 * Gives table cells an order by number, by date or by character code in place of the base item's
 * comparison. Number and date cells compare a value held in the cell; when the other item is of a
 * foreign class, numberOf and momentOf parse its display text instead. A cell made from a value
 * formats its text inside data() until setData() stores a text, and from then on the stored text
 * is shown and parsed.
 */
#include "tablewidgetitems.h"

#include <QDateTime>

#include <cmath>

namespace vyrgraph {

namespace {

QString displayText(const QTableWidgetItem &item)
{
    return item.data(Qt::DisplayRole).toString();
}

bool isTextRole(int role)
{
    return role == Qt::DisplayRole || role == Qt::EditRole;
}

double numberOf(const QTableWidgetItem &item)
{
    if (auto *cell = dynamic_cast<const QTableWidgetItemInt *>(&item))
        return cell->number();
    return displayText(item).toDouble();
}

// The order of QDateTime's own comparison, which compares milliseconds since the epoch.
qint64 momentOfText(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("dd/MM/yyyy hh:mm")).toMSecsSinceEpoch();
}

qint64 momentOf(const QTableWidgetItem &item)
{
    if (auto *cell = dynamic_cast<const QTableWidgetItemDate *>(&item))
        return cell->moment();
    return momentOfText(displayText(item));
}

} // namespace

QTableWidgetItemInt::~QTableWidgetItemInt() = default;
QTableWidgetItemSpeed::~QTableWidgetItemSpeed() = default;
QTableWidgetItemDate::~QTableWidgetItemDate() = default;
QTableWidgetItemText::~QTableWidgetItemText() = default;

// m_number is rounded to match the text on screen: 12.34 with 1 decimal is held as 12.3.
QTableWidgetItemInt::QTableWidgetItemInt(double value, int decimals)
    : m_number(decimals == 0 ? value : std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals))
    , m_value(value)
    , m_decimals(decimals)
{
}

QVariant QTableWidgetItemInt::data(int role) const
{
    if (m_decimals >= 0 && isTextRole(role))
        return QString::number(m_value, 'f', m_decimals);
    return QTableWidgetItem::data(role);
}

// Rounds down to the whole minute, before 1970 too, where % gives a negative remainder: 90 becomes
// 60 s, and -30 becomes -60 s, not 0.
QTableWidgetItemDate::QTableWidgetItemDate(qint64 seconds)
    : m_moment((seconds - ((seconds % 60) + 60) % 60) * 1000)
    , m_ownText(false)
{
}

QVariant QTableWidgetItemDate::data(int role) const
{
    if (!m_ownText && isTextRole(role))
        return QDateTime::fromMSecsSinceEpoch(m_moment).toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    return QTableWidgetItem::data(role);
}

void QTableWidgetItemInt::setData(int role, const QVariant &value)
{
    // Must precede the base call, which reports the change to the table: whoever reads data() at
    // that moment has to get the new text, not the formatted m_value.
    if (isTextRole(role))
        m_decimals = -1;
    QTableWidgetItem::setData(role, value);
    if (isTextRole(role))
        m_number = displayText(*this).toDouble();
}

bool QTableWidgetItemInt::operator<(const QTableWidgetItem &other) const
{
    return m_number < numberOf(other);
}

void QTableWidgetItemDate::setData(int role, const QVariant &value)
{
    if (isTextRole(role))
        m_ownText = true;
    QTableWidgetItem::setData(role, value);
    if (isTextRole(role))
        m_moment = momentOfText(displayText(*this));
}

bool QTableWidgetItemDate::operator<(const QTableWidgetItem &other) const
{
    return m_moment < momentOf(other);
}

bool QTableWidgetItemText::operator<(const QTableWidgetItem &other) const
{
    return displayText(*this) < displayText(other);
}

} // namespace vyrgraph
