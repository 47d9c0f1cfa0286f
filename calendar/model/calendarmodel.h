#pragma once

#include "calrec.h"
#include "dayrec.h"

#include <QAbstractListModel>
#include <QDate>
#include <QList>
#include <QVector>

// One entry of a date's detail list in the calendar view: the slot assigned to the date.
class sltDetails : public QObject
{
    Q_OBJECT
public:
    sltDetails(int sltId, QObject *parent) : QObject(parent), m_sltId(sltId) {}

public slots:
    int sltId() const { return m_sltId; }

private:
    int m_sltId;
};

// The days of one calendar while the yearly calendar view edits it: the stored days of the
// calendar, completed so that every date from today through today + 365 is present (slot 0
// for a date without a stored day). The model owns its day records and writes nothing; the
// dialog reads days() when the user confirms.
class CalendarModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { IdentificationRole = Qt::UserRole, NameRole, SlotRole };

    static constexpr int windowDays = 366;

    // Takes over the day records of the calendar's day map; the calendar record itself
    // (and its slot records, which stay the caller's) may go once this returns.
    explicit CalendarModel(CalRec *calendar, QObject *parent = nullptr);
    ~CalendarModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QList<QObject *> slotsForDate(QDate date);
    Q_INVOKABLE bool slotIdDate(QDate date, int sltId);

public slots:
    int slotForDate(QDate date) const;
    void calendarConfirmed();
    void calendarCancelled();
    QVector<DayRec *> days() const { return m_days; }

signals:
    void calendarChangeConfirmed();
    void calendarChangeCancel();

private:
    void completeModel(const CalRec &calendar);
    int rowForDate(const QDate &date) const;

    QVector<DayRec *> m_days;
};
