#include "tablewidgetitems.h"

#include <QDateTime>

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

void QTableWidgetItemInt::setData(int role, const QVariant &value)
{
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
