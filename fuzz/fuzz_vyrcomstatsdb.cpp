// vyrcom's own reading of a sign's statistics database, on a file made of the fuzzer's
// bytes: the checks of both openers (the download's database manager and the recorder's
// data-access layer), the campaign bookkeeping reads, the stored days and the merge of a
// day's buffer with what the file holds. No file may crash them. With VYR_FUZZ_SEED=<dir>
// the harness first writes a database as vyrcom makes it (run with TMPDIR=/dev/shm).
#include "app/core/sqlitecheck.h"
#include "fuzzinput.h"
#include "fuzzsetup.h"
#include "statistics/model/databasemanager.h"
#include "statistics/model/qorvcampaign.h"
#include "statistics/model/statsdaolayer.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdint>

namespace {

const QDate kDay(2024, 3, 4);

quint32 secondsOf(const QDate &day, int second)
{
    return quint32(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch() + second);
}

void writeSeeds(const QString &folder)
{
    StatsDaoLayer layer(QDir(folder).filePath(QStringLiteral("vyrcom.db")), QStringLiteral("QSQLITE"), QString(),
                        QString());
    if (!layer.isValid())
        return;
    layer.measureDao.registerUnits(0);
    CampaignRec campaign(-1);
    campaign.setProductId(1);
    campaign.setDateBegin(QDateTime(kDay, QTime(0, 0)));
    campaign.setDateEnd(QDateTime(kDay.addDays(1), QTime(0, 0)));
    campaign.setTitle(QStringLiteral("Rue Pasteur"));
    const int id = layer.campaignDao.insert(campaign);
    CampaignDetailsRec detail(-1);
    detail.setCampaignId(id);
    detail.setProductId(1);
    detail.setDate(QDateTime(kDay, QTime(0, 0)));
    detail.setMaxTime(QDateTime(kDay, QTime(18, 0)));
    detail.setStatus(0);
    layer.campaignDetailsDao.insert(detail);
    MeasureBuffer in;
    MeasureBuffer out;
    for (int i = 0; i < 30; ++i)
        (i % 2 ? out : in).append(secondsOf(kDay, 28800 + 97 * i), quint8(30 + i), 1);
    layer.measureDao.setRecords(in, 0);
    layer.measureDao.setRecords(out, 1);
    layer.measureDao.mergeDay(kDay, MeasureDao::Match::Vehicles, MeasureDao::Scope::Whole);
}

void readThroughManager(const QString &path)
{
    DatabaseManager db;
    if (!db.open(path)) {
        db.close();
        return;
    }
    QorvCampaign campaigns;
    campaigns.getDetailTimeRange(&db, 1, true);
    campaigns.getDetailTimeRange(&db, 1, false);
    campaigns.countDetails(&db, true);
    campaigns.countMeasures(&db);
    const int id = campaigns.findCampaign(&db, 1, kDay);
    campaigns.getTitle(&db, id);
    campaigns.getComment(&db, id);
    campaigns.getDetailStatus(&db, 1, kDay);
    campaigns.getDetailMaxTime(&db, 1, kDay);
    campaigns.countDetailsWithStatus(&db, 1, kDay.addDays(-3), 0);
    campaigns.checkCampaignEndDates(&db, 1);
    db.close();
}

void readThroughLayer(const QString &path)
{
    StatsDaoLayer layer(path, QStringLiteral("QSQLITE"), QString(), QString());
    if (!layer.isValid())
        return;
    layer.measureDao.count();
    const QList<QDate> days = layer.measureDao.listDays();
    layer.measureDao.loadDays(days.mid(0, 3));
    layer.campaignDao.loadActive(1, kDay);
    layer.campaignDao.loadTitles();
    layer.campaignDetailsDao.loadDates();
    layer.campaignDetailsDao.loadByDateAndProduct(kDay, 1);
    // A day read again: compared with what the file holds, then completed.
    MeasureBuffer in;
    for (int i = 0; i < 5; ++i)
        in.append(secondsOf(kDay, 28800 + 97 * 2 * i), quint8(30 + 2 * i), 1);
    layer.measureDao.setRecords(in, 0);
    layer.measureDao.setRecords(MeasureBuffer(), 1);
    layer.measureDao.mergeDay(kDay, MeasureDao::Match::Vehicles, MeasureDao::Scope::SinceErase);
    layer.measureDao.setRecords(in, 0);
    layer.measureDao.mergeDay(kDay, MeasureDao::Match::SlotCounts, MeasureDao::Scope::Whole);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzsetup::pinTimeZone();
    fuzzsetup::silenceMessages();
    static QCoreApplication app(*argc, *argv);
    const QString seeds = fuzzinput::seedFolder();
    if (!seeds.isEmpty())
        writeSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Every input is another file under the same name: each one is checked again.
    SqliteCheck::CheckedFiles::clear();
    const QString path = fuzzinput::writeFile(QStringLiteral("sign.db"), data, size);
    readThroughManager(path);
    SqliteCheck::CheckedFiles::clear();
    fuzzinput::writeFile(QStringLiteral("sign.db"), data, size);
    readThroughLayer(path);
    QFile::remove(path + QStringLiteral("-journal"));
    return 0;
}
