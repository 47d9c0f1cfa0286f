// Opening a statistics database: the file, the campaign choice, the campaign list of the
// window and the editing of a campaign's title and comment.

#include "campaign.h"
#include "databasemanager.h"
#include "databasetimezone.h"
#include "dynaplot.h"
#include "graphpaths.h"
#include "lstcampaign.h"
#include "mainwindow.h"
#include "piechart.h"
#include "qorvcampaign.h"
#include "qorvgraph.h"

#include "app/core/sqlitecheck.h"

#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopeGuard>

namespace vyrgraph {

// Opens a statistics database, lets the user pick campaigns in it, fills the window from them and
// closes the database again if it turns out to be damaged. dataLoad drives the opening:
// selectCampaign fills the campaign list and gives the period, then the statistics are loaded and
// the charts created. m_szDatabaseFile names the shown database and m_campaignRows ties each list
// row to a campaign id; the list's slots read both. The list's signals are therefore cut while it
// is refilled, and each cut must be followed by one reconnection, as a second connection would run
// the slots twice.
void MainWindow::connectCampaignList(bool on)
{
    if (on) {
        connect(listWidget, SIGNAL(itemClicked(QListWidgetItem*)), this, SLOT(updateCampaign(QListWidgetItem*)));
        connect(listWidget, SIGNAL(itemSelectionChanged()), this, SLOT(updateCampaign()));
        connect(listWidget, SIGNAL(itemDoubleClicked(QListWidgetItem*)), this,
                SLOT(describeCampaign(QListWidgetItem*)));
        connect(gb3_pushButton, SIGNAL(clicked()), this, SLOT(describeCampaign()));
        return;
    }
    disconnect(listWidget, SIGNAL(itemClicked(QListWidgetItem*)), this, SLOT(updateCampaign(QListWidgetItem*)));
    disconnect(listWidget, SIGNAL(itemSelectionChanged()), this, SLOT(updateCampaign()));
    disconnect(listWidget, SIGNAL(itemDoubleClicked(QListWidgetItem*)), this,
               SLOT(describeCampaign(QListWidgetItem*)));
    disconnect(gb3_pushButton, SIGNAL(clicked()), this, SLOT(describeCampaign()));
}

void MainWindow::dataLoad()
{
    // A damaged verdict is not acted on in the middle of the load (its progress lets events
    // through): the shown file is looked at once the load has ended, whatever its end. Each
    // refusal of the file is told once in this opening, however many managers meet it.
    DamagedDatabases &damaged = DamagedDatabases::instance();
    // dataLoad runs once per opening, so the connection is made unique; otherwise each opening
    // would add another call of the slot.
    connect(&damaged, &DamagedDatabases::found, this, &MainWindow::closeWhenDamaged, Qt::UniqueConnection);
    const RefusalNotices toldOnce;
    // Locals are destroyed in reverse order: the hold ends first, then this guard looks at the
    // shown file, and toldOnce goes last, so a refusal told by the guard still counts as part of
    // this opening. The path is read when the guard runs, after any change made below.
    const auto verdictOfShown = qScopeGuard([this] { closeDamagedDatabase(m_szDatabaseFile); });
    const MainLoopRelease::Hold loading(m_release);
    qDebug() << "User's document location=" << QORV_DB_PATH();
    const QString path = QFileDialog::getOpenFileName(this, tr("Charger les statistiques..."), QORV_DB_PATH(),
                                                      tr("Base de données (*.db)"));
    if (path.isEmpty())
        return;
    setFile(path, 3);

    QDateTime start;
    QDateTime end;
    int storeMode = 0;
    // On refusal or cancellation m_szDatabaseFile and the title are untouched and still name the
    // database shown before.
    if (!selectCampaign(path, &start, &end, &storeMode))
        return;
    m_szDatabaseFile = path;
    setWindowTitle(QStringLiteral("%1 - %2").arg(QFileInfo(path).completeBaseName(), QStringLiteral("Vyrgraph")));
    qDebug() << "Store mode=" << storeMode;
    // Any store mode other than 0 makes the divider fixed and is labelled as advanced.
    m_statistics.setFixedDivider(storeMode != 0);
    label_17->setText(storeMode == 0 ? tr("Standard") : tr("Avancé"));
    // Called by hand, because the list's signals were cut when its first row was selected. It must
    // come after m_szDatabaseFile is set, since it opens that file.
    if (listWidget->count() > 0)
        updateCampaign();

    qDebug() << "Loading data" << start.toString(Qt::ISODate) << end.toString(Qt::ISODate) << "Mode" << storeMode;
    const int loaded = m_statistics.loadStatistics(path, start, end);
    // Tested before the count, so that a refused file does not also bring the message about
    // unavailable statistics.
    if (m_statistics.fileRefused()) {
        // Its refusal has been told, naming it: that is the one message of this opening.
        closeShownDatabase();
        return;
    }
    if (loaded < 1) {
        QMessageBox::warning(this, tr("Statistiques"), tr("Statistiques indisponibles"), QMessageBox::Ok);
        return;
    }
    const QString units = m_statistics.unitsText();
    buildPage(page_percentile);
    for (QLabel *label : {label_4, label_10, label_12, label_18, label_14, label_16})
        label->setText(units);
    const QDateTime first = m_statistics.startDate();
    const QDateTime last = m_statistics.endDate();
    // The range is set before the values: an editor keeps its value within its range, and the
    // range of the previous database could exclude the new dates.
    for (QDateTimeEdit *edit : {gb1_dateTimeEdit_1, gb1_dateTimeEdit_2})
        edit->setDateRange(first.date(), last.date());
    gb1_dateTimeEdit_1->setDateTime(first);
    gb1_dateTimeEdit_2->setDateTime(last);
    gb1_doubleSpinBox_1->setValue(StatisticsSet::defaultMinSpeed(m_statistics.units()));
    m_startDate = first;
    m_endDate = last;
    gb2_textEdit->clear();
    gb2_textEdit->setText(m_statistics.description());
    gb1_textEdit->setText(m_statistics.campaignComment());
    fillSpeedAreaList();
    refreshSpeedArea();
    createGraph();
}

// Returns true only when campaigns were chosen and give a period; start, end and storeMode are
// meant for use in that case. The database and the list dialog exist only during the call.
bool MainWindow::selectCampaign(QString file, QDateTime *start, QDateTime *end, int *storeMode)
{
    delete m_lstCampaign;
    m_lstCampaign = new LstCampaign();
    bool result = false;
    // The database shown so far keeps its zone unless this one is taken.
    const QByteArray shownZone = DatabaseTimeZone::current();
    auto *db = new DatabaseManager();
    const auto openFailed = [this] {
        QMessageBox::warning(this, tr("Statistiques"), tr("Erreur à l'ouverture de la base de données.") + '\n',
                             QMessageBox::Ok);
    };
    if (!db->open(file)) {
        // Also used further down when the file opens but its campaigns cannot be read.
        openFailed();
    } else {
        m_lstCampaign->setDatabase(db);
        // Before the campaign texts are read back and forth through local time.
        DatabaseTimeZone::apply(DatabaseTimeZone::find(*db));
        // The checks of end dates and details come before the list of ids is read, so the list
        // shows the campaigns as the checks leave them.
        QorvCampaign campaigns;
        qDebug() << "Verifying campaign end date accuracy ...";
        campaigns.checkCampaignEndDates(db, 1);
        qDebug() << "Checking campaign details ...";
        // Not every file system records a creation time; the time of the last change stands in for
        // it.
        campaigns.checkCampaigns(db, QFileInfo(file).birthTime().isValid() ? QFileInfo(file).birthTime()
                                                                             : QFileInfo(file).lastModified());
        qDebug() << "Campaigns loading";
        // An empty list has two readings: the file was refused or held by another program, or it
        // really has no campaign. The tests below separate them before the database is called
        // empty.
        const QList<int> ids = campaigns.getCampaignList(db, 1);
        if (db->wasRefused() || (ids.isEmpty() && db->wasInUse())) {
            // A write waited for the file's verdict and found it damaged, or another program
            // holds the file (the manager said so): its campaigns could not be read or made.
            openFailed();
        } else if (ids.isEmpty()) {
            QMessageBox::warning(this, tr("Statistiques"), tr("Statistiques indisponibles, la base de données est vide"),
                                 QMessageBox::Ok);
        } else {
            for (int id : ids) {
                QDateTime begin;
                QDateTime finish;
                // A campaign whose dates cannot be read is left out of the choice; the others are
                // still offered.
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
                    // Replaced together with the list widget below, since each key is a row of
                    // that widget and each value the campaign's id.
                    m_campaignRows = m_lstCampaign->getRows();
                    qDebug() << "Vidage liste des widgets" << listWidget->count();
                    // Emptying and refilling the list changes its selection, which would call
                    // updateCampaign while m_szDatabaseFile still names the previous database and
                    // the rows already belong to the new one.
                    connectCampaignList(false);
                    // takeItem hands the item over to the caller, so it has to be deleted here.
                    // The count falls by one each turn until the list is empty.
                    while (listWidget->count() > 0)
                        delete listWidget->takeItem(0);
                    qDebug() << "Vidage campagne";
                    clearResults();
                    qDebug() << "Chargement nouvelle campagne" << 0 << "/" << m_campaignRows.size();
                    for (auto row = m_campaignRows.constBegin(); row != m_campaignRows.constEnd(); ++row) {
                        listWidget->insertItem(row.key(), campaigns.getTitle(db, row.value()));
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
                               "peuvent être mélangées et ont été ignorées\n\n"));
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
    // The dialog was given the database, so it goes first and the database after it.
    delete m_lstCampaign;
    m_lstCampaign = nullptr;
    delete db;
    // Covers every way of not taking the file: failed opening, no campaign, cancelled dialog or
    // nothing ticked.
    if (!result)
        DatabaseTimeZone::apply(shownZone);
    if (result) {
        const QString format = QStringLiteral("dddd, dd.MM.yyyy hh:mm");
        qDebug() << "Min Date=" << start->toString(format) << "Max Date=" << end->toString(format);
    }
    return result;
}

void MainWindow::closeWhenDamaged(const QString &path)
{
    // The path is captured by copy because the request may run after the caller's string is gone.
    m_release.request([this, path] { closeDamagedDatabase(path); });
}

// Takes the path by value: it may be the member it clears.
void MainWindow::closeDamagedDatabase(QString path)
{
    // Acts only when a database is shown, the path leads to that same file and its recorded state
    // is damaged. Canonical paths are compared so that a link or a relative path still matches.
    // Once the database is closed the member is empty, so a repeated call returns here.
    if (m_szDatabaseFile.isEmpty()
        || QFileInfo(path).canonicalFilePath() != QFileInfo(m_szDatabaseFile).canonicalFilePath()
        || SqliteCheck::CheckedFiles::stateOf(path) != SqliteCheck::Soundness::Damaged)
        return;
    qWarning() << "Database" << path << "found damaged after it was shown - closed, left unchanged";
    closeShownDatabase();
    // The user is told after the closing, when the message's event loop can no longer reach the
    // damaged file through the window.
    SqliteCheck::Refusal refusal;
    refusal.kind = SqliteCheck::RefusalKind::Damaged;
    DatabaseManager::tellRefusal(refusal, path);
}

void MainWindow::closeShownDatabase()
{
    // Nothing of the file stays shown, and no command reaches it again.
    m_szDatabaseFile.clear();
    m_campaignRows.clear();
    // Clearing the list could otherwise call updateCampaign for each change of selection.
    connectCampaignList(false);
    listWidget->clear();
    connectCampaignList(true);
    clearResults();
    freeCharts();
    m_statistics.clearMeasures();
    m_statistics.clearSamples();
    m_statistics.clearIntervals();
    createMeasureTable();
    label_start_date->clear();
    label_end_date->clear();
    enableActions(false);
    gb0_logo->show();
    setWindowTitle(QStringLiteral("Vyrgraph"));
}

// Serves the click, the change of selection and direct calls alike. The row comes from the list
// itself, so the item is not needed and may be null.
void MainWindow::updateCampaign(QListWidgetItem *item)
{
    Q_UNUSED(item)
    if (m_szDatabaseFile.isEmpty()) {
        qWarning() << 2054 << "No database name available - ignore";
        return;
    }
    const int row = listWidget->currentRow();
    // Without a current row currentRow is -1. All the early returns leave the campaign details as
    // they were, since the labels are changed only once the database is open.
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
    // Both end days count: a campaign within one day lasts 1 day, one from the 3rd to the 5th
    // lasts 2 + 1 = 3.
    const qint64 days = begin.date().daysTo(end.date()) + 1;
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

// Serves the double click and the button, and works on the list's current row in both cases.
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
    // With no current row the key -1 is not in the map and the id becomes 0, which editCampaign
    // ignores.
    const int id = m_campaignRows.value(row, 0);
    // Taken before the database is opened and kept while the dialog is up, so the hold covers the
    // whole edit.
    const MainLoopRelease::Hold editing(m_release);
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

// Returns true when the id was acceptable and the dialog was shown, even if the user cancelled or
// the update failed; only an id below 1 gives false. The database must be open and stays the
// caller's to close.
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
        m_campaignDialog->gb60_textEdit->setText(campaigns.getComment(db, campaignId));
        if (m_campaignDialog->exec() != QDialog::Accepted) {
            qDebug() << "dlgCampaign aborted";
        } else {
            const QString title = m_campaignDialog->gb60_lineEdit->text();
            // The comment is stored as HTML and the title as plain text, which is how
            // updateCampaign shows them.
            const QString comment = m_campaignDialog->gb60_textEdit->document()->toHtml();
            if (!campaigns.updateTitleAndComment(db, title, comment, campaignId)) {
                qCritical().noquote() << "Campaign update failed Title=[" << '"' + title + '"' << "]\nCommentaire=["
                                      << '"' + comment + '"' << "]";
            } else {
                // The list shows the title too and is not reloaded, so its item is changed in
                // place.
                if (QListWidgetItem *current = listWidget->currentItem())
                    current->setText(title);
                // Reads the details back through a connection of its own, so the labels show what
                // was stored.
                updateCampaign();
            }
        }
        result = true;
    }
    // The dialog is deleted on every path, and the null pointer makes the next edit create a new
    // one.
    delete m_campaignDialog;
    m_campaignDialog = nullptr;
    return result;
}

} // namespace vyrgraph
