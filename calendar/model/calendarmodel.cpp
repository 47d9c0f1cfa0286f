/*
 * Holds day records as rows for the calendar view, which reads and changes the slot of each. The
 * constructor fills m_days through completeModel(); afterwards the set of rows stays fixed and
 * only slot ids change, so dataChanged is the only model signal needed. A day can be addressed by
 * row, through data() and setData(), or by date, through rowForDate(). The records are deleted
 * with the model.
 */
#include "calendarmodel.h"

#include "clock.h"

#include <QDebug>
#include <QSet>

CalendarModel::CalendarModel(CalRec *calendar, QObject *parent)
    : QAbstractListModel(parent)
{
    completeModel(calendar ? *calendar : CalRec(-1, QString()));
}

CalendarModel::~CalendarModel()
{
    qDeleteAll(m_days);
}

void CalendarModel::completeModel(const CalRec &calendar)
{
    const QDate today = VyrClock::today();
    // The end is excluded: with 366 days the last date is today + 365.
    const QDate end = today.addDays(windowDays);
    QSet<QDate> missing;
    for (QDate date = today; date != end; date = date.addDays(1))
        missing.insert(date);
    qDebug() << "Total days stored=" << calendar.dayCount() << "Reserved=" << missing.size();

    const CalRec::Days stored = calendar.getDays();
    for (DayRec *day : stored) {
        if (!day)
            continue;
        // Stored days outside the window are kept too, and the rows are not sorted by date. With
        // 10 stored days on distinct dates, 7 of them in the window, 359 dates are added and the
        // model has 369 rows.
        m_days.append(day);
        missing.remove(day->getDate());
    }
    if (!missing.isEmpty()) {
        qDebug() << "Completing model for" << missing.size() << "day(s)";
        for (QDate date = today; date != end; date = date.addDays(1)) {
            if (!missing.contains(date))
                continue;
            auto *day = new DayRec(-1, date);
            day->setSlotId(0);
            m_days.append(day);
        }
    }
    qDebug() << "Total records stored in model" << m_days.size();
}

int CalendarModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: only the invisible root has rows.
    if (parent.isValid())
        return 0;
    qDebug() << "Col=" << parent.column() << "Row=" << parent.row();
    return m_days.size();
}

QVariant CalendarModel::data(const QModelIndex &index, int role) const
{
    qDebug() << "MODEL : Index=" << index.row() << "Role=" << role;
    if (!index.isValid() || index.row() >= m_days.size())
        return QVariant();
    const DayRec *day = m_days.at(index.row());
    if (!day) {
        qCritical() << "index.row" << index.row() << "not found";
        return QVariant();
    }
    if (role != IdentificationRole) {
        qWarning() << "unknown data ?";
        return QVariant();
    }
    qDebug() << "SlotID=" << day->getSlotId();
    return day->getSlotId();
}

bool CalendarModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    qDebug() << "MODEl : Index=" << index.row() << "value=" << value << "role=" << role;
    if (!index.isValid())
        return false;
    qDebug() << "Set new slot to" << value;
    const int row = index.row();
    if (row < 0 || row >= m_days.size()) {
        qCritical() << "Incorrect row index" << row << "max=" << m_days.size() << "record not updated [Abort]";
        return false;
    }
    if (DayRec *day = m_days.at(row)) {
        qDebug() << "Setting new slotId" << value.toInt() << "to" << day->getDate();
        day->setSlotId(value.toInt());
        emit dataChanged(index, index, {Qt::EditRole, Qt::DisplayRole});
    }
    return true;
}

QHash<int, QByteArray> CalendarModel::roleNames() const
{
    static const QHash<int, QByteArray> names{
        {IdentificationRole, "identification"}, {NameRole, "name"}, {SlotRole, "slot"}};
    return names;
}

int CalendarModel::rowForDate(const QDate &date) const
{
    // The first match wins if a date occurs twice. Null records are skipped, so callers can use
    // the row found without a null check.
    for (int row = 0; row < m_days.size(); ++row)
        if (m_days.at(row) && m_days.at(row)->getDate() == date)
            return row;
    return -1;
}

int CalendarModel::slotForDate(QDate date) const
{
    const int row = rowForDate(date);
    return row < 0 ? -1 : m_days.at(row)->getSlotId();
}

QList<QObject *> CalendarModel::slotsForDate(QDate date)
{
    const int sltId = slotForDate(date);
    // A date without a row gives -1 and so an empty list; slot 0 still yields an entry.
    if (sltId < 0)
        return {};
    // The entry is a child of the model, so it is deleted with the model at the latest.
    return {new sltDetails(sltId, this)};
}

bool CalendarModel::slotIdDate(QDate date, int sltId)
{
    const int row = rowForDate(date);
    if (row < 0) {
        qWarning() << "Calendar Model update error. Date=" << date << "not found.";
        return false;
    }
    m_days.at(row)->setSlotId(sltId);
    const QModelIndex changed = index(row);
    // An empty role list tells views that every role may have changed.
    emit dataChanged(changed, changed, {});
    return true;
}

void CalendarModel::calendarConfirmed()
{
    qDebug() << "Calendar confirmed signal received !";
    emit calendarChangeConfirmed();
}

void CalendarModel::calendarCancelled()
{
    qDebug() << "Calendar cancelled signal received !";
    emit calendarChangeCancel();
}
