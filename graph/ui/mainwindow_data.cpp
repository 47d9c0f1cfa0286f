// Analysis parameters, opening a statistics database, the campaign choice and editing.

#include "campaign.h"
#include "databasemanager.h"
#include "graphpaths.h"
#include "lstcampaign.h"
#include "mainwindow.h"
#include "qorvcampaign.h"

#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

// Changes the analysis parameters, opens a statistics database with the campaigns chosen from it,
// and shows or edits a campaign's details. Opening runs from dataLoad to selectCampaign, which
// fills the list and m_campaignRows and hands back the period and store mode; dataLoad then loads
// the measures into m_statistics, sets the fields and draws. The campaign methods later reopen the
// file named by m_szDatabaseFile and turn the current list row into a campaign id through
// m_campaignRows, so the list, the map and the file name must change together.
void MainWindow::setRange()
{
    bool accepted = false;
    const int value = QInputDialog::getInt(this, tr("Vyrgraph"), tr("Portée du radar (mètres):"),
                                           m_statistics.range(), 50, 500, 50, &accepted);
    if (!accepted)
        return;
    // The dialog's limits of 50 and 500 keep the value well inside quint16, so the cast loses
    // nothing.
    m_statistics.setRange(quint16(value));
    createGraph();
}

// Changes the field alone; m_statistics takes the new limit when checkParameters next finds the
// two different.
void MainWindow::setMinSpeedDefault()
{
    const int units = m_statistics.units();
    gb1_doubleSpinBox_1->setValue(units == 0 ? 15 : (units == 1 || units == 2) ? 9 : 0);
}

void MainWindow::setMinSpeed(unsigned short speed)
{
    gb1_doubleSpinBox_1->setValue(speed);
}

// Drops the fraction: 9.7 gives 9, so checkParameters sees no change between 9.0 and 9.7.
unsigned short MainWindow::getMinSpeed()
{
    return static_cast<unsigned short>(static_cast<int>(gb1_doubleSpinBox_1->value()));
}

void MainWindow::setFilter()
{
    bool accepted = false;
    // The filter is kept in seconds but asked for in minutes: a stored 5400 is shown as 90, and an
    // answer of 60 is stored as 3600.
    const int value = QInputDialog::getInt(this, tr("Vyrgraph"), tr("Seuil de filtrage des mesures (minutes):"),
                                           m_statistics.filter() / 60, 30, 240, 30, &accepted);
    if (!accepted)
        return;
    m_statistics.setFilter(value * 60);
    createGraph();
}

void MainWindow::setDivider()
{
    bool accepted = false;
    // The flag is asked for as a number, 0 for off and 1 for on.
    const int value = QInputDialog::getInt(this, tr("Vyrgraph"), tr("Diviseur de portée:"),
                                           m_statistics.isFixedDivider() ? 1 : 0, 0, 1, 1, &accepted);
    if (!accepted)
        return;
    m_statistics.setFixedDivider(value > 0);
    createGraph();
}

// Redraws with the period in the date fields, and reads the measures again first when the minimum
// speed has changed.
void MainWindow::checkParameters()
{
    const QDateTime start = gb1_dateTimeEdit_1->dateTime();
    const QDateTime end = gb1_dateTimeEdit_2->dateTime();
    // An empty or reversed period is never drawn. The start moves to one hour before the end, so
    // 10:00 to 10:00 becomes 09:00 to 10:00, and this call stops there.
    if (!(start < end)) {
        gb1_dateTimeEdit_1->setDateTime(end.addSecs(-3600));
        return;
    }
    // Only the database on display is read again: a file named by the settings may be
    // another sign's, whose measures would then be drawn under this one's campaigns.
    const QString file = m_szDatabaseFile;
    // With the same minimum speed the measures already in memory serve for the new period, so a
    // redraw is enough.
    if (file.isEmpty() || getMinSpeed() == m_statistics.minSpeed()) {
        createGraph();
        return;
    }
    // The limit is not an argument of loadStatistics, so it has to be in m_statistics before the
    // load.
    m_statistics.setMinSpeed(getMinSpeed());
    if (m_statistics.loadStatistics(file, start, end) != 0) {
        qDebug() << "Loading" << file << "(" << start << "," << end << ")" << "[Ok]";
        createGraph();
    } else {
        qWarning() << "Loading" << file << "(" << start << "," << end << ")" << "[Failed]";
    }
}

// The date is used for the log alone; checkParameters reads both fields itself.
void MainWindow::checkDateChanged(QDateTime when)
{
    qDebug() << "Date changed" << when.toString(QStringLiteral("dddd, dd/MM/yyyy, hh:mm"));
    checkParameters();
}

void MainWindow::reload()
{
    gb1_dateTimeEdit_1->setDateTime(m_statistics.startDate());
    gb1_dateTimeEdit_2->setDateTime(m_statistics.endDate());
    createGraph();
}

// Writes the speed back without its fraction: 12.6 becomes 12, and passing 12 through again
// changes nothing.
void MainWindow::minSpeedChanged(double speed)
{
    qDebug() << "Setting new minSpeedValue" << speed;
    setMinSpeed(static_cast<unsigned short>(static_cast<int>(speed)));
}

void MainWindow::setStartDate(QDateTime when)
{
    m_startDate = when;
}

void MainWindow::setEndDate(QDateTime when)
{
    m_endDate = when;
}

QDateTime MainWindow::startDate()
{
    return m_startDate;
}

QDateTime MainWindow::endDate()
{
    return m_endDate;
}

// Rounds the start down to the half hour, so that the period never loses measures the user asked
// for: at 10:47 the remainder is 17, which gives 10:30. The corrected time passes the test on the
// minute, so a second call caused by setDateTime ends at once.
void MainWindow::on_gb1_dateTimeEdit_1_dateTimeChanged(QDateTime when)
{
    const QTime time = when.time();
    const int minute = time.minute();
    if (minute % 30 == 0)
        return;
    gb1_dateTimeEdit_1->setDateTime(QDateTime(when.date(), QTime(time.hour(), minute - minute % 30, 0, 0)));
}

// Rounds the end up to the half hour, the counterpart of the start: 10:01 is 36060 seconds, which
// becomes 37800, or 10:30. An exact half hour stays as it is, which also ends the repeat call
// after setDateTime.
void MainWindow::on_gb1_dateTimeEdit_2_dateTimeChanged(QDateTime when)
{
    const QTime time = when.time();
    const int seconds = time.hour() * 3600 + time.minute() * 60 + time.second();
    const int rounded = ((seconds + 1799) / 1800) * 1800;
    const QTime target(rounded / 3600, (rounded % 3600) / 60, rounded % 60, 0);
    // After 23:30 the result is 86400 seconds, hour 24, which QTime rejects; the time is then left
    // as typed rather than moved to the next day.
    if (!target.isValid() || target == time)
        return;
    gb1_dateTimeEdit_2->setDateTime(QDateTime(when.date(), target));
}

void MainWindow::dataLoad()
{
    qDebug() << "User's document location=" << QORV_DB_PATH();
    const QString path = QFileDialog::getOpenFileName(this, tr("Charger les statistiques..."), QORV_DB_PATH(),
                                                      tr("Base de données (*.db)"));
    if (path.isEmpty())
        return;
    // The file is remembered before the campaigns are chosen, so it stays remembered even if the
    // user cancels that choice.
    setFile(path, 3);

    QDateTime start;
    QDateTime end;
    int storeMode = 0;
    if (!selectCampaign(path, &start, &end, &storeMode))
        return;
    // Must precede updateCampaign below, which opens the file named here.
    m_szDatabaseFile = path;
    setWindowTitle(QStringLiteral("%1 - %2").arg(QFileInfo(path).completeBaseName(), QStringLiteral("Vyrgraph")));
    qDebug() << "Store mode=" << storeMode;
    m_statistics.setFixedDivider(storeMode != 0);
    label_17->setText(storeMode == 0 ? tr("Standard") : tr("Avancé"));
    // selectCampaign fills the list between its two connectCampaignList calls, while the former
    // file name is still set, so the details of the current row are asked for here.
    if (listWidget->count() > 0)
        updateCampaign();

    qDebug() << "Loading data" << start.toString(Qt::ISODate) << end.toString(Qt::ISODate) << "Mode" << storeMode;
    if (m_statistics.loadStatistics(path, start, end) < 1) {
        QMessageBox::warning(this, tr("Statistiques"), tr("Statistiques indisponibles"), QMessageBox::Ok);
        return;
    }
    const QString units = m_statistics.unitsText();
    for (QLabel *label : {label_4, label_10, label_12, label_18, label_14, label_16})
        label->setText(units);
    const QDateTime first = m_statistics.startDate();
    const QDateTime last = m_statistics.endDate();
    // The range comes before the values: the editor confines a date to its range, so the former
    // database's range could alter the new dates.
    for (QDateTimeEdit *edit : {gb1_dateTimeEdit_1, gb1_dateTimeEdit_2})
        edit->setDateRange(first.date(), last.date());
    gb1_dateTimeEdit_1->setDateTime(first);
    gb1_dateTimeEdit_2->setDateTime(last);
    gb1_doubleSpinBox_1->setValue(StatisticsSet::defaultMinSpeed(m_statistics.units()));
    m_startDate = first;
    m_endDate = last;
    gb2_textEdit->clear();
    gb2_textEdit->setText(m_statistics.description());
    fillSpeedAreaList();
    refreshSpeedArea();
    createGraph();
}

// Returns true when the user accepts a selection and the dialog yields its period. The three
// pointers must not be null; storeMode is written as soon as the dialog is accepted, even if the
// answer is negative and the result false.
bool MainWindow::selectCampaign(QString file, QDateTime *start, QDateTime *end, int *storeMode)
{
    delete m_lstCampaign;
    m_lstCampaign = new LstCampaign();
    bool result = false;
    auto *db = new DatabaseManager();
    if (!db->open(file)) {
        QMessageBox::warning(this, tr("Statistiques"), tr("Erreur à l'ouverture de la base de données.") + '\n',
                             QMessageBox::Ok);
    } else {
        // The dialog keeps working with db, so the database stays open until exec has returned and
        // the selection has been read.
        m_lstCampaign->setDatabase(db);
        QorvCampaign campaigns;
        qDebug() << "Verifying campaign end date accuracy ...";
        campaigns.checkCampaignEndDates(db, 1);
        qDebug() << "Checking campaign details ...";
        // Some file systems record no creation time; the time of the last change then stands in
        // for it.
        campaigns.checkCampaigns(db, QFileInfo(file).birthTime().isValid() ? QFileInfo(file).birthTime()
                                                                             : QFileInfo(file).lastModified());
        qDebug() << "Campaigns loading";
        const QList<int> ids = campaigns.getCampaignList(db, 1);
        if (ids.isEmpty()) {
            QMessageBox::warning(this, tr("Statistiques"), tr("Statistiques indisponibles, la base de données est vide"),
                                 QMessageBox::Ok);
        } else {
            for (int id : ids) {
                QDateTime begin;
                // A campaign whose dates cannot be read is left out of the choice.
                QDateTime finish;
                if (!campaigns.getCampaignDates(db, id, begin, finish))
                    continue;
                m_lstCampaign->addCampaign(id, campaigns.getStoreMode(db, id),
                                           tr("Campagne du %1").arg(localeDateTime(campaigns.getCreationDate(db, id))),
                                           campaigns.getTitle(db, id), campaigns.getComment(db, id),
                                           localeDateTime(begin), localeDateTime(finish));
            }
            if (m_lstCampaign->exec() == QDialog::Accepted) {
                bool mixed = false;
                *storeMode = m_lstCampaign->checkStoreMode(&mixed);
                // With nothing ticked the list keeps the displayed database's campaigns, so
                // an edit from it can only reach the database it came from.
                if (*storeMode >= 0) {
                    // Maps each list row to a campaign id: with 0 to 4 and 1 to 7, row 1 shows
                    // campaign 7. The other campaign methods check a row against the size of this
                    // map, so its keys have to run from 0 without gaps.
                    m_campaignRows = m_lstCampaign->getRows();
                    qDebug() << "Vidage liste des widgets" << listWidget->count();
                    // Removing items moves the current row. A slot called at that moment would
                    // pair the new map with the former file, so the list is disconnected until it
                    // is filled again.
                    connectCampaignList(false);
                    // takeItem gives up ownership of the item, so it has to be deleted here.
                    while (listWidget->count() > 0)
                        delete listWidget->takeItem(0);
                    qDebug() << "Vidage campagne";
                    clearResults();
                    qDebug() << "Chargement nouvelle campagne" << 0 << "/" << m_campaignRows.size();
                    // QMap runs through its keys in ascending order, so each item is inserted at
                    // the end of the rows before it.
                    for (auto row = m_campaignRows.constBegin(); row != m_campaignRows.constEnd(); ++row) {
                        listWidget->insertItem(row.key(), campaigns.getTitle(db, row.value()));
                        // A current row is needed by updateCampaign, which dataLoad calls after
                        // this method returns.
                        if (row.key() == 0)
                            listWidget->setCurrentRow(0);
                        qDebug() << "CurrentRow=" << row.key() + 1 << "count=" << m_campaignRows.size();
                    }
                    if (mixed)
                        QMessageBox::warning(
                            this, tr("Statistiques"),
                            tr("Le mode de stockage des statistiques pour certaines campagnes est\n"
                               "différent du mode de la première campagne sélectionnée.\n\n"
                               "Ces statistiques créées avec une version de matériel différent ne\n"
                               "peuvent êtres mélangée et ont été ignorées\n\n"));
                    if (m_lstCampaign->checkContiguity())
                        QMessageBox::information(this, tr("Statistiques"),
                                                 tr("Des campagnes intermédiaires ont été sélectionnées\n"
                                                    "automatiquement pour garantir la continuité des données."),
                                                 QMessageBox::Ok);
                    result = m_lstCampaign->getSelectedPeriod(start, end);
                    connectCampaignList(true);
                }
            }
        }
        db->close();
    }
    // The dialog was given db, so it is deleted before the database.
    delete m_lstCampaign;
    m_lstCampaign = nullptr;
    delete db;
    if (result) {
        const QString format = QStringLiteral("dddd, dd.MM.yyyy hh:mm");
        qDebug() << "Min Date=" << start->toString(format) << "Max Date=" << end->toString(format);
    }
    return result;
}

// Shows the details of the current row, whichever item is passed; that lets dataLoad and
// editCampaign call it without one. It opens the file for itself and closes it again.
void MainWindow::updateCampaign(QListWidgetItem *item)
{
    Q_UNUSED(item)
    if (m_szDatabaseFile.isEmpty()) {
        qWarning() << 2054 << "No database name available - ignore";
        return;
    }
    const int row = listWidget->currentRow();
    // The row is -1 when the list has no current item.
    if (row < 0 || row >= m_campaignRows.size()) {
        qDebug() << "Incorrect row number. Check listWidget filling function";
        return;
    }
    const int id = m_campaignRows.value(row);
    DatabaseManager db;
    qDebug() << "Opening database" << m_szDatabaseFile << "CurrentRow=" << id;
    if (!db.open(m_szDatabaseFile)) {
        qCritical() << "Cannot open" << m_szDatabaseFile;
        return;
    }
    QorvCampaign campaigns;
    const QDateTime created = campaigns.getCreationDate(&db, id);
    QDateTime begin;
    QDateTime end;
    campaigns.getCampaignDates(&db, id, begin, end);
    // Both the first and the last day count, whatever the hours: the 1st at 23:00 to the 3rd at
    // 01:00 gives 2 + 1 = 3 days.
    const qint64 days = begin.date().daysTo(end.date()) + 1;
    // Comes before the labels are filled, since it empties them.
    clearResults();
    gb3_label_8->setText(localeDateTime(created));
    gb3_label_9->setText(localeDateTime(begin));
    gb3_label_10->setText(localeDateTime(end));
    gb3_label_12->setText(QStringLiteral("%1").arg(days));
    // The title is plain text typed by a user; the comment is the editor's HTML.
    gb3_label_13->setTextFormat(Qt::PlainText);
    gb3_label_13->setText(campaigns.getTitle(&db, id));
    gb3_label_14->setText(campaigns.getComment(&db, id));
    db.close();
}

// Opens the editor for the current row. The database belongs to this method: editCampaign borrows
// it while its dialog is open, and it is closed and deleted here afterwards.
void MainWindow::describeCampaign(QListWidgetItem *item)
{
    Q_UNUSED(item)
    if (m_szDatabaseFile.isEmpty()) {
        qWarning() << 2084 << "No database name available - ignore";
        gb3_pushButton->setEnabled(false);
        return;
    }
    gb3_pushButton->setEnabled(true);
    const int row = listWidget->currentRow();
    if (row >= m_campaignRows.size()) {
        qDebug() << "Incorrect row number. Check listWidget filling function";
        return;
    }
    // Without a current item the row is -1, which passes the test above; the default of 0 is then
    // refused by editCampaign, which takes ids from 1.
    const int id = m_campaignRows.value(row, 0);
    auto *db = new DatabaseManager();
    if (!db->open(m_szDatabaseFile)) {
        qCritical() << "Cannot open" << m_szDatabaseFile;
        delete db;
        return;
    }
    editCampaign(db, id);
    db->close();
    delete db;
}

// Returns true when the id is in range, even if the user cancels or the update fails, so the
// result does not tell whether anything was saved. db must be open and stays the caller's.
bool MainWindow::editCampaign(DatabaseManager *db, int campaignId)
{
    if (!m_campaignDialog)
        m_campaignDialog = new Campaign();
    bool result = false;
    if (campaignId < 1) {
        qCritical() << "Campaign id" << campaignId << "out of range - ignored";
    } else {
        QorvCampaign campaigns;
        QDateTime begin;
        QDateTime end;
        campaigns.getCampaignDates(db, campaignId, begin, end);
        m_campaignDialog->gb60_label_6->setText(localeDateTime(begin));
        m_campaignDialog->gb60_label_7->setText(localeDateTime(end));
        m_campaignDialog->gb60_lineEdit->setText(campaigns.getTitle(db, campaignId));
        // setText recognises HTML, so a comment saved by toHtml below comes back with its
        // formatting.
        m_campaignDialog->gb60_textEdit->setText(campaigns.getComment(db, campaignId));
        if (m_campaignDialog->exec() != QDialog::Accepted) {
            qDebug() << "dlgCampaign aborted";
        } else {
            const QString title = m_campaignDialog->gb60_lineEdit->text();
            const QString comment = m_campaignDialog->gb60_textEdit->document()->toHtml();
            if (!campaigns.updateTitleAndComment(db, title, comment, campaignId)) {
                qCritical().noquote() << "Campaign update failed Title=[" << '"' + title + '"' << "]\nCommentaire=["
                                      << '"' + comment + '"' << "]";
            } else {
                // The list takes the new title after the database has accepted it, so a failed
                // update leaves the old one on show.
                if (QListWidgetItem *current = listWidget->currentItem())
                    current->setText(title);
                // Reads the saved texts back through a second DatabaseManager while the caller's
                // is still open on the same file.
                updateCampaign();
            }
        }
        result = true;
    }
    // The dialog lives for one edit, so text from a cancelled edit cannot appear in the next one.
    delete m_campaignDialog;
    m_campaignDialog = nullptr;
    return result;
}
