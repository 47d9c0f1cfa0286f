#pragma once

#include <QDialog>
#include <QVector>

class Calendar;
class CalendarModel;
class SlotModel;
class SlotRec;
class VyrxxDaoLayer;

namespace Ui {
class extendedScheduler;
}

// The yearly calendar of one calendar of the application database: a QML month view where
// a double click assigns the slot chosen in the list to a date. "Ok" replaces the stored
// days of the calendar with the dialog's, all or nothing; "Annuler" writes nothing. The
// database facade outlives the dialog.
class ExtendedScheduler : public QDialog
{
    Q_OBJECT
public:
    ExtendedScheduler(VyrxxDaoLayer *db, int calendarId, QWidget *parent = nullptr);
    ~ExtendedScheduler() override;

private slots:
    void updateConfirmed();
    void updateCancelled();

private:
    Ui::extendedScheduler *ui;
    VyrxxDaoLayer *m_db;
    int m_calendarId;
    CalendarModel *m_calendarModel = nullptr;
    SlotModel *m_slotModel = nullptr;
    QVector<SlotRec *> m_slotRecords;
    Calendar *m_host = nullptr;
};
