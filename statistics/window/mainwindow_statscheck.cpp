// What the connected sign's statistics database holds, shown on the statistics page, the
// description of a measuring campaign, and developer checks of the statistics conversion.
#include "mainwindow.h"
#include "statsrecording.h"

#include "app/core/apppaths.h"
#include "databasemanager.h"
#include "link/ports/portmanager.h"
#include "qorvcampaign.h"
#include "statistics/ui/campaign.h"
#include "statsdaolayer.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QStatusBar>
#include <QTextStream>

namespace {

using namespace StatsRecording;

// dateTimeText only looks for "hh:mm" in this text; as it has none, the labels show the date
// alone, laid out by the locale.
const char kDayFormat[] = "dddd, dd.MM.yy";
const char kNoValue[] = " - ";

} // namespace

// Leaves the labels in one of four states: blank with zero counts when no port is open, unchanged
// while a download holds the connection, dashes when the database cannot be opened, and otherwise
// what the database holds.
void MainWindow::checkDatabase()
{
    qDebug() << "Checking statistics stored...";
    PortManager *manager = portManager();
    if (!manager || !manager->isOpen(QString())) {
        gb58_label_24->clear();
        gb58_label_25->clear();
        gb58_label_26->setText(QStringLiteral("0"));
        gb58_label_27->setText(QStringLiteral("0"));
        gb58_label_28->setText(tr("jour"));
        qDebug() << "Database statistics checked";
        return;
    }
    // A download holds the database on the one connection a manager uses: opening a second
    // manager would take it away from the download.
    if (QSqlDatabase::contains(DatabaseManager::connectionName())) {
        qDebug() << "Statistics database in use - labels kept";
        qDebug() << "Database statistics checked";
        return;
    }
    const QString path = statisticsDatabasePath(currentFrame.getDeviceFileName());
    DatabaseManager db;
    qDebug() << "Opening" << path;
    // The empty path is tested first, so open() is not called for a sign whose name gives no file.
    if (path.isEmpty() || !db.open(path)) {
        qDebug() << "Cannot open database" << path;
        // What an earlier database held is not this sign's: nothing is known.
        for (QLabel *label : {gb58_label_24, gb58_label_25, gb58_label_26, gb58_label_27})
            label->setText(QString::fromLatin1(kNoValue));
        gb58_label_28->clear();
        statusBar()->showMessage(tr("La base de statistiques de ce matériel n'a pas pu être ouverte : %1")
                                     .arg(path.isEmpty() ? currentFrame.getDeviceFileName() : path));
    } else {
        // A file just created has no tables yet; they are made before showStoredStatistics queries
        // them.
        if (db.isNewDatabase()) {
            qDebug() << "Database creation ...";
            db.checkDatabase();
        }
        showStoredStatistics(&db);
        db.close();
    }
    qDebug() << "Database statistics checked";
}

// Expects an open database and leaves it open: both checkDatabase and the download call this with
// their own manager and close it themselves.
void MainWindow::showStoredStatistics(DatabaseManager *db)
{
    QorvCampaign campaign;
    // Dashes go in first, so they remain when no valid time range is found below.
    gb58_label_24->setText(QString::fromLatin1(kNoValue));
    gb58_label_25->setText(QString::fromLatin1(kNoValue));
    gb58_label_26->setText(QString::fromLatin1(kNoValue));
    qDebug() << "Checking min/max date values";
    // The last argument picks the end of the range: true for the earliest time, false for the
    // latest.
    const QDateTime first = campaign.getDetailTimeRange(db, kProductId, true);
    const QDateTime latest = campaign.getDetailTimeRange(db, kProductId, false);
    int days = 0;
    // The counts are queried only when both ends are valid; otherwise the day count stays 0 and
    // the three dashes stand.
    if (first.isValid() && latest.isValid()) {
        days = campaign.countDetails(db, true);
        gb58_label_24->setText(dateTimeText(first, QString::fromLatin1(kDayFormat)));
        gb58_label_25->setText(dateTimeText(latest, QString::fromLatin1(kDayFormat)));
        gb58_label_26->setText(QLocale(szLanguage).toString(campaign.countMeasures(db)));
    }
    gb58_label_27->setText(QStringLiteral("%1").arg(days));
    gb58_label_28->setText(days < 1 ? tr("jour") : tr("jours"));
}

// The format does not shape the date, which follows the locale of szLanguage; it only decides
// whether a short time is added. "dd/MM/yyyy hh:mm" would give the long date, a blank and the
// time.
QString MainWindow::dateTimeText(QDateTime dateTime, QString format)
{
    const QLocale locale(szLanguage);
    QString text = locale.toString(dateTime.date(), QLocale::LongFormat);
    if (format.contains(QLatin1String("hh:mm")))
        text += QLatin1Char(' ') + locale.toString(dateTime.time(), QLocale::ShortFormat);
    return text;
}

// Returns false only when no campaign is found for endDate. A cancelled dialog or a failed update
// still gives true. startDate is shown to the user but plays no part in the search.
bool MainWindow::describeCampaign(DatabaseManager *pstatsDB, QDate startDate, QDate endDate)
{
    // The dialog lives for one call: it is deleted and the pointer cleared at the end, so each
    // call starts with a new one.
    if (!campaignDialog)
        campaignDialog = new Campaign;
    QorvCampaign campaign;
    bool result = true;
    const int campaignId = campaign.findCampaign(pstatsDB, kProductId, endDate);
    if (campaignId < 1) {
        qCritical().noquote() << "Campaign starting with" << endDate.toString(QStringLiteral("yyyyMMdd")) << "not found";
        result = false;
    } else {
        const QString format = QString::fromLatin1(kDayFormat);
        // Midnight only completes the QDateTime; with this format the time is not shown.
        campaignDialog->gb60_label_6->setText(dateTimeText(QDateTime(startDate, QTime(0, 0)), format));
        campaignDialog->gb60_label_7->setText(dateTimeText(QDateTime(endDate, QTime(0, 0)), format));
        // The stored texts are loaded before the dialog opens, so accepting it without typing
        // keeps the title and description instead of blanking them.
        campaignDialog->gb60_lineEdit->setText(campaign.getTitle(pstatsDB, campaignId));
        campaignDialog->gb60_textEdit->setText(campaign.getComment(pstatsDB, campaignId));
        if (campaignDialog->exec() == QDialog::Accepted) {
            const QString title = campaignDialog->gb60_lineEdit->text();
            // The description is saved as HTML to keep its formatting; QTextEdit::setText
            // recognises rich text when it is loaded again.
            const QString comment = campaignDialog->gb60_textEdit->toHtml();
            if (!campaign.updateTitleAndComment(pstatsDB, title, comment, campaignId)) {
                qCritical().noquote() << "Campaign update failed Title=[" << title << "]\nCommentaire=[" << comment
                                      << "]";
                QMessageBox::warning(this, tr("Vyrcom"),
                                     tr("Le titre et la description de la campagne n'ont pas pu être enregistrés."));
            }
        } else {
            qDebug() << "dlgCampaign aborted";
        }
    }
    delete campaignDialog;
    campaignDialog = nullptr;
    return result;
}

// Runs in two steps: the byte conversion log, which needs no file, then the replay of a saved
// answer through the same parser and recorder as a download, without any exchange with a sign.
void MainWindow::checkStats(QString fileName)
{
    qDebug() << "--- Conversion algorithm validation ---";
    // Each value is sent alone through tr() and Latin-1, and both bytes are logged in hexadecimal.
    // 65 gives original=41 and stored=41; two different numbers show a byte the conversion
    // changed.
    for (int value = 32; value <= 254; ++value) {
        const QByteArray source(1, char(value));
        const QByteArray stored = tr(source.constData()).toLatin1();
        qDebug().noquote() << "i=" << value << QStringLiteral("original=%1 ").arg(value, 2, 16, QLatin1Char('0'))
                           << QStringLiteral("stored=%1").arg(quint8(stored.isEmpty() ? 0 : stored.at(0)), 2, 16, QLatin1Char('0'));
    }
    if (fileName.isEmpty())
        return;

    DatabaseManager db;
    // The records go to a separate database in the log folder, not to the one
    // statisticsDatabasePath gives for the sign.
    if (!db.open(QORV_LOGDIR() + QStringLiteral("essai.db"))) {
        qDebug() << "Ouverture " << fileName << " impossible";
        return;
    }
    qDebug() << "database opened";
    currentFrame.setReceiveBufferSize(true);
    qDebug() << "Ready to load" << fileName;
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "Loading data into receive buffer";
        // No sign is asked for its settings here, so direction, storage mode and codec are set by
        // hand before processAnswer runs.
        currentFrame.setStatisticsDirectionMode(1);
        currentFrame.setStatisticsStorageMode(1);
        currentFrame.setStatisticsCodec(0);
        const QString text = QTextStream(&file).readAll();
        currentFrame.setAnswerText(text);
        // completeBaseName drops only the last suffix: "day.2.txt" gives "day.2-dump.txt" in the
        // log folder.
        const QString dumpPath = QORV_LOGDIR() + QFileInfo(fileName).completeBaseName() + QStringLiteral("-dump.txt");
        currentFrame.appendStatisticsLog(text, dumpPath);
        // The frame gets the answer twice, as the text read and as the bytes decoded from it; both
        // have to be in place before processAnswer.
        currentFrame.setAnswerBytes(QorvFrame::bufferDecoding(text));
        // recordStatsV4 takes its records from currentFrame, so it runs only after a successful
        // parse.
        if (currentFrame.processAnswer(QorvFrame::STATS_GPS)) {
            qDebug() << "Data parsing OK";
            if (recordStatsV4(&db, &currentFrame, true))
                qDebug() << "Statistics storing OK";
            else
                qWarning() << "Statistics storing failed";
        } else {
            qWarning() << "Error while parsing raw stats buffer - abort";
        }
        file.close();
    }
    db.close();
}

QString MainWindow::searchPath(QString szPattern)
{
    Q_UNUSED(szPattern)
    return QString();
}

void MainWindow::newDirectory(QString szPath)
{
    qDebug() << "void MainWindow::newDirectory(QString)" << szPath;
}
