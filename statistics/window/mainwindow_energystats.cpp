// The sign's power-monitoring statistics, one line per day in the energy files of the share
// folder, read at most once every 15 minutes per sign.
#include "mainwindow.h"

#include "app/core/apppaths.h"
#include "app/core/clock.h"
#include "pstatslistrecs.h"
#include "pstatsreadrec.h"
#include "signfilepath.h"

#include <QDebug>
#include <QFileInfo>

namespace {
// The limit itself still counts as recent: a file 900 seconds old is skipped, one 901 seconds old
// is read again.
constexpr qint64 kMinimumAgeSeconds = 900;
} // namespace

void MainWindow::recordEnergyStats()
{
    const QString path = SignFilePath::build(QORV_SHAREDIR(), currentFrame.getUnid(), QStringLiteral("-energy.csv"));
    if (path.isEmpty()) {
        qWarning().noquote() << "Energy statistics not recorded: no file for the sign" << currentFrame.getUnid();
        return;
    }
    const QFileInfo file(path);
    // The file's modification time is what tells when the sign was last read; without a file the
    // reading goes ahead at once.
    if (file.exists()) {
        const qint64 age = file.lastModified().secsTo(VyrClock::now());
        if (age <= kMinimumAgeSeconds) {
            qDebug().noquote()
                << QStringLiteral("Skip energy file saving as last record is less than 15 minutes old (%1 sec.)").arg(age);
            return;
        }
    }
    if (!exchangeFrame(QorvFrame::PSTAT_LIST, &currentFrame, nullptr, false))
        return;
    qDebug() << "Energy statistics ok";
    // This record belongs to currentFrame, so the day set on it below is in place when PSTAT_READ
    // is exchanged. The day map is held in a local variable, which keeps the loop independent of
    // those exchanges.
    PstatsReadRec *record = currentFrame.pstatsReadRecord();
    const QMap<QDate, int> days = currentFrame.pstatsListRecord()->getDayMap();
    for (auto day = days.constBegin(); day != days.constEnd(); ++day) {
        qDebug() << "Day=" << day.key().toString(Qt::TextDate) << "value=" << day.value();
        record->setDay(day.key());
        qDebug() << "Requesting record for" << record->getDay().toString(QStringLiteral("yyyy-MM-dd"));
        // A day whose exchange fails is passed over and the loop goes on with the next.
        if (exchangeFrame(QorvFrame::PSTAT_READ, &currentFrame, nullptr, false))
            record->writeCsvFiles(path);
    }
}
