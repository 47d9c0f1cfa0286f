#pragma once

#include <QDialog>
#include <QMessageBox>

class VyrxxDaoLayer;

namespace Ui {
class CalendarSelector;
}

// The modal list of every calendar of the application database: create, rename, remove,
// export and import calendar files, open a calendar's yearly view (double click) and the
// time-slot list. Each change is written at once. The database facade outlives the dialog.
class CalendarSelector : public QDialog
{
    Q_OBJECT
public:
    CalendarSelector(VyrxxDaoLayer *db, QWidget *parent = nullptr);
    ~CalendarSelector() override;

private slots:
    void calendarUpdate(int row = 0, int col = 0);
    void slotsUpdate();
    void newCalendar();
    void removeCalendar();
    void renameCalendar();
    bool importCalendar();
    bool exportCalendar();

private:
    void populateCalendars();
    int currentCalendarId() const;
    QString currentCalendarName() const;
    void showBox(QMessageBox::Icon icon, const QString &title, const QString &text);

    Ui::CalendarSelector *ui;
    VyrxxDaoLayer *m_db;
};
