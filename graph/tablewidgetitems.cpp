/*
 * Sorts table cells by what their displayed text means. The view calls operator< on a cell while
 * sorting, and each class reads both texts as numbers, dates or plain text before comparing.
 */
#include "tablewidgetitems.h"

#include <QDateTime>

namespace {

QString displayText(const QTableWidgetItem &item)
{
    return item.data(Qt::DisplayRole).toString();
}

// Compares 9 before 10, which text order would reverse. Text that is not a number converts to 0
// and sorts there.
bool numberLess(const QTableWidgetItem &left, const QTableWidgetItem &right)
{
    return displayText(left).toDouble() < displayText(right).toDouble();
}

} // namespace

QTableWidgetItemInt::~QTableWidgetItemInt() = default;
QTableWidgetItemSpeed::~QTableWidgetItemSpeed() = default;
QTableWidgetItemDate::~QTableWidgetItemDate() = default;
QTableWidgetItemText::~QTableWidgetItemText() = default;

bool QTableWidgetItemInt::operator<(const QTableWidgetItem &other) const
{
    return numberLess(*this, other);
}

bool QTableWidgetItemSpeed::operator<(const QTableWidgetItem &other) const
{
    return numberLess(*this, other);
}

// Parsing puts 10/01/2024 before 03/02/2024, which text order would reverse.
bool QTableWidgetItemDate::operator<(const QTableWidgetItem &other) const
{
    const QString format = QStringLiteral("dd/MM/yyyy hh:mm");
    const QDateTime theirs = QDateTime::fromString(displayText(other), format);
    const QDateTime mine = QDateTime::fromString(displayText(*this), format);
    return mine < theirs;
}

// Capitals come before small letters, so "Zoo" precedes "avenue".
bool QTableWidgetItemText::operator<(const QTableWidgetItem &other) const
{
    return displayText(*this) < displayText(other);
}
