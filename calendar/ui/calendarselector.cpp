/*
 * Lets the user create, rename, delete, export and import the calendars stored in the database.
 * The dialog keeps the list only as table cells: populateCalendars loads the records, turns them
 * into rows and frees them, and the actions take the id and name back from the row they work on.
 * Creation, deletion and import change the database through m_db and then refill the table, while
 * a rename edits its one cell. A double-click opens the scheduler for that row's calendar.
 */
#include "calendarselector.h"

#include "ui_CalendarSelector.h"

#include "apppaths.h"
#include "calendarresources.h"
#include "calendartableitems.h"
#include "clock.h"
#include "extendedscheduler.h"
#include "numbernametable.h"
#include "slotselector.h"
#include "vyrxxdaolayer.h"

#include <QDebug>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QPixmap>
#include <QPushButton>

namespace {
// Positions of the table's columns; populateCalendars hides the two validity columns.
enum Column { NumberColumn, NameColumn, ValidityStartColumn, ValidityEndColumn };
} // namespace

CalendarSelector::CalendarSelector(VyrxxDaoLayer *db, QWidget *parent)
    : QDialog(parent), ui(new Ui::CalendarSelector), m_db(db)
{
    // The picture set below comes from the registered resources, so this has to run before it.
    ensureCalendarResources();
    ui->setupUi(this);
    // Adding the form's columns moved the header's indicator past them: the first fill sorts
    // by number, highest first; later fills keep the user's choice.
    ui->gb101_tableWidget->horizontalHeader()->setSortIndicator(NumberColumn, Qt::DescendingOrder);
    populateCalendars();
    ui->gb101_label_1->setPixmap(QPixmap(":/images/48x48/actions/view-calendar-list.png"));

    // The buttons act on pressed, that is on mouse down, without waiting for the release.
    connect(ui->gb101_pushButton_0, &QPushButton::pressed, this, &CalendarSelector::newCalendar);
    connect(ui->gb101_pushButton_1, &QPushButton::pressed, this, &CalendarSelector::removeCalendar);
    connect(ui->gb101_pushButton_2, &QPushButton::pressed, this, &CalendarSelector::renameCalendar);
    connect(ui->gb101_pushButton_4, &QPushButton::pressed, this, &CalendarSelector::accept);
    connect(ui->gb101_pushButton_6, &QPushButton::pressed, this, &CalendarSelector::slotsUpdate);
    connect(ui->gb101_pushButton_9, &QPushButton::pressed, this, &CalendarSelector::exportCalendar);
    connect(ui->gb101_pushButton_10, &QPushButton::pressed, this, &CalendarSelector::importCalendar);
    connect(ui->gb101_tableWidget, &QTableWidget::cellDoubleClicked, this, &CalendarSelector::calendarUpdate);
}

CalendarSelector::~CalendarSelector()
{
    delete ui;
}

void CalendarSelector::populateCalendars()
{
    QTableWidget *table = ui->gb101_tableWidget;
    NumberNameTable::clear(table);
    const QMap<int, CalRec *> calendars = m_db->calDao.loadAll();
    for (const CalRec *calendar : calendars)
        NumberNameTable::appendRow<QTableWidgetItemCalInt, QTableWidgetItemCalString>(table, calendar->getId(),
                                                                                      calendar->getName());
    // loadAll hands over heap records that this method must free; the rows are complete by now and
    // were built from the id and name alone.
    qDeleteAll(calendars);
    table->setColumnWidth(NumberColumn, 80);
    table->setColumnWidth(NameColumn, 400);
    table->setColumnHidden(ValidityStartColumn, true);
    table->setColumnHidden(ValidityEndColumn, true);
    NumberNameTable::finish(table);
}

// The id is kept only as the cell's text and is parsed back from there; -1 means no current row or
// no item in it.
int CalendarSelector::currentCalendarId() const
{
    const int row = ui->gb101_tableWidget->currentRow();
    const QTableWidgetItem *item = row < 0 ? nullptr : ui->gb101_tableWidget->item(row, NumberColumn);
    return item ? item->text().toInt() : -1;
}

QString CalendarSelector::currentCalendarName() const
{
    const int row = ui->gb101_tableWidget->currentRow();
    const QTableWidgetItem *item = row < 0 ? nullptr : ui->gb101_tableWidget->item(row, NameColumn);
    return item ? item->text() : QString();
}

// Works from the row of the double-click, not from the current row, and stops if either cell has
// no item.
void CalendarSelector::calendarUpdate(int row, int col)
{
    Q_UNUSED(col)
    const QTableWidgetItem *number = ui->gb101_tableWidget->item(row, NumberColumn);
    const QTableWidgetItem *name = ui->gb101_tableWidget->item(row, NameColumn);
    if (!number || !name)
        return;
    ExtendedScheduler scheduler(m_db, number->text().toInt(), nullptr);
    scheduler.setWindowTitle(name->text());
    scheduler.exec();
}

void CalendarSelector::slotsUpdate()
{
    qDebug() << "Executing slot global update";
    SlotSelector slotList(m_db, nullptr);
    slotList.exec();
}

void CalendarSelector::newCalendar()
{
    bool confirmed = false;
    const QString name = QInputDialog::getText(this, tr("Nouveau calendrier", "Calendar creation"),
                                               tr("Nom", "Calendar creation name"), QLineEdit::Normal, QString(),
                                               &confirmed);
    // Cancelling and confirming an empty name both end here without a message.
    if (!confirmed || name.isEmpty())
        return;
    // The id -1 is a placeholder for a record not yet stored, and a negative result signals
    // failure. The table is refilled in both cases.
    if (m_db->calDao.insert(CalRec(-1, name)) < 0)
        showBox(QMessageBox::Warning, tr("Calendrier"), tr("Le calendrier '%1' n'a pas pu être créé.").arg(name));
    populateCalendars();
}

void CalendarSelector::renameCalendar()
{
    const int row = ui->gb101_tableWidget->currentRow();
    if (row < 0)
        return;
    // Id and old name are read before the input dialog opens; the old name is both its initial
    // text and the name in the failure message.
    const int id = currentCalendarId();
    const QString oldName = currentCalendarName();
    bool confirmed = false;
    const QString name = QInputDialog::getText(this, tr("Calendrier"), tr("Nom", "Calendar rename"),
                                               QLineEdit::Normal, oldName, &confirmed);
    if (!confirmed || name.isEmpty())
        return;
    // If the loaded record has jsonValid false, the short-circuited test below skips update, so it
    // is not written back.
    CalRec calendar = m_db->calDao.load(id);
    calendar.destroyDaysAndSlots();
    calendar.setName(name);
    // The row keeps the old name unless the database took the new one.
    if (!calendar.jsonValid || !m_db->calDao.update(calendar)) {
        showBox(QMessageBox::Warning, tr("Calendrier"),
                tr("Le calendrier '%1' n'a pas pu être renommé.").arg(oldName));
        return;
    }
    ui->gb101_tableWidget->item(row, NameColumn)->setText(name);
}

void CalendarSelector::removeCalendar()
{
    if (ui->gb101_tableWidget->currentRow() < 0)
        return;
    const int id = currentCalendarId();
    const QString name = currentCalendarName();
    QMessageBox question(QMessageBox::Question, tr("Calendrier"),
                         tr("Vous allez effacer le calendrier %1.\nVoulez-vous continuer ?").arg(name),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setTextFormat(Qt::PlainText);
    question.button(QMessageBox::Yes)->setText(tr("Oui"));
    question.button(QMessageBox::No)->setText(tr("Non"));
    question.setDefaultButton(QMessageBox::Yes);
    // Closing the box or pressing Escape does not return Yes, so it counts as a refusal.
    if (question.exec() != QMessageBox::Yes)
        return;
    // Each result goes into its own variable so that all three removals run even if one fails;
    // joining the calls with && would stop at the first failure. The calendar itself goes last,
    // after its links and days.
    const bool links = m_db->calProdDao.removeByCalendar(id);
    const bool days = m_db->dayDao.removeByCalendar(id);
    const bool calendar = m_db->calDao.remove(id);
    if (!links || !days || !calendar)
        showBox(QMessageBox::Warning, tr("Calendrier"),
                tr("Le calendrier '%1' n'a pas pu être entièrement supprimé.").arg(name));
    populateCalendars();
}

bool CalendarSelector::exportCalendar()
{
    if (ui->gb101_tableWidget->currentRow() < 0)
        return false;
    const QString title = tr("Exporter un calendrier", "Calendar exportation");
    // The share directory is joined without a separator, so it has to end with one. The name
    // carries the program clock's time to the second.
    const QString proposed =
        QORV_SHAREDIR() + "cal-" + VyrClock::now().toString("yyyyMMdd_hhmmss") + ".vyrcl";
    const QString fileName = QFileDialog::getSaveFileName(this, title, proposed, tr("Calendar file(*.vyrcl)"));
    if (fileName.isEmpty())
        return false;
    const bool exported = m_db->calDao.exportFile(currentCalendarId(), fileName);
    if (exported)
        showBox(QMessageBox::Information, title, tr("Exportation effectuée", "Calendar exportation"));
    else
        showBox(QMessageBox::Warning, title, tr("L'exportation a échoué", "Calendar exportation"));
    populateCalendars();
    return exported;
}

bool CalendarSelector::importCalendar()
{
    const QString title = tr("Importer un calendrier", "Calendar importation");
    const QString fileName = QFileDialog::getOpenFileName(this, title, QORV_SHAREDIR(), tr("Calendar file(*.vyrcl)"));
    if (fileName.isEmpty())
        return false;
    CalDao::ImportOutcome outcome = CalDao::NotStored;
    // A positive result alone means success. The outcome only selects the log line below; it
    // starts as NotStored, which logs nothing.
    const bool imported = m_db->calDao.importCalendar(fileName, &outcome) > 0;
    switch (outcome) {
    case CalDao::FormatCorrupted:
        qCritical() << "Calendar import format corrupted. [Abort]";
        break;
    case CalDao::ImportedEmpty:
        qInfo() << "Empty calendar imported (no days assigned) [Ok]";
        break;
    case CalDao::NoSlotTranslation:
        qCritical() << "Cannot import calendar with empty slot translation table. [Abort]";
        break;
    case CalDao::Imported:
        qInfo() << "calendar import" << fileName << "[Ok]";
        break;
    case CalDao::NotStored:
        break;
    }
    if (!imported) {
        showBox(QMessageBox::Warning, title, tr("L'importation a échoué", "Calendar importation"));
        return false;
    }
    // Refilled before the box opens, so the new calendar is listed while the message shows.
    populateCalendars();
    showBox(QMessageBox::Information, title, tr("Importation effectuée", "Calendar importation"));
    return true;
}

// exec blocks until the user dismisses the box, so a caller's next step, such as refilling the
// table, waits for it.
void CalendarSelector::showBox(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    // Names are shown as typed, never read as rich text.
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
