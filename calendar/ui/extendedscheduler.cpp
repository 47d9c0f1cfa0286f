/*
 * Loads one calendar's days and every slot definition into two models, then hands both to the host
 * that ties them to the QML view. The dialog owns the models, the host and the slot records until
 * its destructor. The calendar model's two signals end the dialog: a confirmation writes the days
 * and accepts only if the write succeeded, a cancellation rejects without writing.
 */
#include "extendedscheduler.h"

#include "ui_extendedScheduler.h"

#include "calendarhost.h"
#include "calendarmodel.h"
#include "calendarresources.h"
#include "slotmodel.h"
#include "vyrxxdaolayer.h"

#include <QDebug>
#include <QMessageBox>
#include <QPushButton>

ExtendedScheduler::ExtendedScheduler(VyrxxDaoLayer *db, int calendarId, QWidget *parent)
    : QDialog(parent), ui(new Ui::extendedScheduler), m_db(db), m_calendarId(calendarId)
{
    ensureCalendarResources();
    ui->setupUi(this);

    CalRec calendar = m_db->calDao.load(m_calendarId);
    // The day records go to the model; the slot records that came with them are not used.
    m_calendarModel = new CalendarModel(&calendar);
    qDeleteAll(calendar.getSlots());
    connect(m_calendarModel, &CalendarModel::calendarChangeConfirmed, this, &ExtendedScheduler::updateConfirmed);
    connect(m_calendarModel, &CalendarModel::calendarChangeCancel, this, &ExtendedScheduler::updateCancelled);

    SlotDao::SlotMap slotMap = m_db->slotDao.loadAll();
    auto *inactive = new SlotRec(0, tr("Slot inactif"));
    inactive->setColor("#000000");
    // Slot 0 must be the black inactive entry. A stored record under that key is freed first,
    // since insert() would only overwrite its pointer; the null default makes the delete harmless
    // when there is none.
    delete slotMap.value(0, nullptr);
    slotMap.insert(0, inactive);
    m_slotRecords = slotMap.values().toVector();
    m_slotModel = new SlotModel(m_slotRecords);

    m_host = new Calendar(ui->gb101_quickWidget, m_calendarModel, m_slotModel);
}

ExtendedScheduler::~ExtendedScheduler()
{
    // The view binds to the models and the models point to the records: in that order.
    delete ui->gb101_quickWidget;
    delete m_host;
    delete m_calendarModel;
    delete m_slotModel;
    qDeleteAll(m_slotRecords);
    delete ui;
}

void ExtendedScheduler::updateConfirmed()
{
    qDebug() << "Recording updates";
    const QVector<DayRec *> days = m_calendarModel->days();
    qDebug() << "VyrxDB validity=" << m_db->isValid();
    QVector<DayRec *> assigned;
    // Days on slot 0 are left out: slots 0, 3, 0, 5 hand over two records.
    for (DayRec *day : days)
        if (day->getSlotId() > 0)
            assigned.append(day);
    if (!m_db->dayDao.replaceCalendarDays(m_calendarId, assigned)) {
        // Nothing was changed: the user may try again or cancel.
        QMessageBox box(QMessageBox::Warning, tr("Calendrier annuel"),
                        tr("Le calendrier n'a pas pu être enregistré ; les jours enregistrés sont inchangés."),
                        QMessageBox::Ok, this);
        box.button(QMessageBox::Ok)->setText(tr("Ok"));
        box.exec();
        return;
    }
    accept();
}

void ExtendedScheduler::updateCancelled()
{
    qDebug() << "Update cancelled!";
    reject();
}
