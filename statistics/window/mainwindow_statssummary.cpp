// The statistics side of the summary: statistics files left in the legacy raw-statistics
// folder move into the statistics folder at start, and the statistics page follows the
// connected sign.
#include "mainwindow.h"

#include "app/core/apppaths.h"
#include "link/ports/portmanager.h"
#include "service/model/fileutils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>

namespace {
// Plain Latin-1 characters, turned into a QString at each use in summaryRefresh.
const char kDayFormat[] = "dddd, dd.MM.yy";
} // namespace

void MainWindow::synchronizeStatsDirectories()
{
    FileUtils files;
    int moved = 0;
    int created = 0;
    if (!files.synchronize(QORV_RAWSTATSDIR(), QORV_STATSDIR(), &moved, &created)) {
        qWarning() << "Statistics directories synchronisation [Failed]";
        return;
    }
    // Says nothing when no file moved, even if directories were created.
    if (moved < 1)
        return;
    // The texts are looked up under the "QObject" context; tr() would search under MainWindow and
    // miss translations filed there.
    QMessageBox::information(
        nullptr, QCoreApplication::translate("QObject", "Maintenance"),
        QCoreApplication::translate("QObject", "Vos fichiers de statistiques ont été déplacés dans le répertoire\n %1 \n\n")
                .arg(QORV_STATSDIR())
            + QCoreApplication::translate("QObject", "%1 fichier(s) déplacé(s) et %2 répertoire(s) créé(s)\n")
                  .arg(moved)
                  .arg(created),
        QMessageBox::Ok);
}

void MainWindow::summaryRefresh()
{
    qDebug() << "Summary refresh";
    PortManager *manager = portManager();
    // A missing port manager counts as a closed port.
    const bool open = manager && manager->isOpen(QString());
    for (QWidget *widget : std::initializer_list<QWidget *>{frame_52, frame_58, gb45_toolButton_2, gb52_toolButton_2,
                                                             gb45_toolButton_3, gb52_toolButton_3})
        widget->setVisible(open);
    frame_59->setVisible(!open);

    // The labels follow what currentFrame holds, not whether the port is open. Both branches set
    // the state of label 23 and the button, so nothing of an earlier sign remains.
    if (currentFrame.getStatisticsCount() <= 0) {
        gb58_label_20->clear();
        gb58_label_21->clear();
        gb58_label_22->clear();
        gb58_label_23->setText(tr("Votre radar ne contient pas de statistiques"));
        gb58_label_23->show();
        gb58_toolButton_2->setEnabled(false);
    } else {
        const QString format = QString::fromLatin1(kDayFormat);
        const QDate first = currentFrame.getStatisticsStartDate();
        const QDate last = currentFrame.getStatisticsEndDate();
        // A date that is not set gives an empty label, so that no placeholder day is shown as the
        // start of the statistics.
        gb58_label_20->setText(QorvFrame::isDateSet(first) ? dateTimeText(QDateTime(first, QTime(0, 0)), format)
                                                           : QString());
        gb58_label_21->setText(QorvFrame::isDateSet(last) ? dateTimeText(QDateTime(last, QTime(0, 0)), format)
                                                          : QString());
        gb58_label_23->hide();
        // Only mode 1 is shown as both directions; any other value reads as a single one.
        gb58_label_22->setText(currentFrame.getStatisticsDirectionMode() == 1 ? tr("Double sens") : tr("Simple sens"));
        gb58_toolButton_2->setEnabled(true);
    }
    // Runs in both cases, with or without statistics on the sign.
    checkDatabase();
}
