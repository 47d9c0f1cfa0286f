// Vyrgraph's reading of a statistics database, on a file made of the fuzzer's bytes: the
// open and its checks, the campaign rebuild and list, the measure load and, for a period of
// a year or less, the build of every figure. No file may crash them. With
// VYR_FUZZ_SEED=<dir> the harness first writes small databases there to seed the corpus
// (SQLite files; run with TMPDIR=/dev/shm to spare the disk).
#include "app/core/sqlitecheck.h"
#include "databasemanager.h"
#include "fuzzinput.h"
#include "fuzzsetup.h"
#include "qorvcampaign.h"
#include "statisticsset.h"
#include "statsdbgenerator.h"

#include <QCoreApplication>

using namespace vyrgraph;

namespace {

QDateTime local(int year, int month, int day, int hour = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0));
}

void writeSeeds(const QString &folder)
{
    StatsDbGenerator withCampaign(QDir(folder).filePath(QStringLiteral("campaign.db")));
    StatsDbGenerator::Campaign campaign;
    campaign.begin = QStringLiteral("2024-03-04 00:00:00");
    campaign.end = QStringLiteral("2024-03-05 23:59:59");
    campaign.created = campaign.begin;
    campaign.title = QStringLiteral("Rue Pasteur");
    const int id = withCampaign.addCampaign(campaign);
    withCampaign.addDetail({id, QStringLiteral("2024-03-04 00:00:00"), 4, 1, campaign.end, campaign.end});
    for (int i = 0; i < 40; ++i)
        withCampaign.addMeasure(local(2024, 3, 4, 8).addSecs(i * 1500), 30 + i, i % 2);
    withCampaign.write();

    StatsDbGenerator bare(QDir(folder).filePath(QStringLiteral("measures.db")));
    bare.setCampaignTables(false).setDirectionColumn(false).setUnitsMarker(StatsDbGenerator::Mph);
    for (int i = 0; i < 20; ++i)
        bare.addMeasure(local(2023, 12, 31, 22).addSecs(i * 600), 25 + i);
    bare.write();
}

void readCampaigns(const QString &path)
{
    DatabaseManager db;
    if (!db.open(path))
        return;
    QorvCampaign campaigns;
    campaigns.checkCampaignEndDates(&db, 1);
    campaigns.checkCampaigns(&db, local(2024, 6, 1));
    const QList<int> ids = campaigns.getCampaignList(&db, 1);
    for (int i = 0; i < ids.size() && i < 20; ++i) {
        QDateTime begin;
        QDateTime end;
        campaigns.getCampaignDates(&db, ids.at(i), begin, end);
        campaigns.getTitle(&db, ids.at(i));
        campaigns.getComment(&db, ids.at(i));
        campaigns.getStoreMode(&db, ids.at(i));
        campaigns.getCreationDate(&db, ids.at(i));
    }
    db.close();
}

void loadAndBuild(const QString &path)
{
    StatisticsSet set;
    set.setMinSpeed(0);
    if (set.loadStatistics(path, local(1900, 1, 1), local(2200, 1, 1)) < 1)
        return;
    // The build walks every interval of the period, so its cost follows the period's length.
    const QDateTime from = set.startDate();
    const QDateTime to = set.endDate();
    if (from.daysTo(to) > 366)
        return;
    bool stepped = false;
    set.build(from, to, stepped);
    set.vehicleNumber(from, to, 0);
    int lowest = 0;
    int highest = 0;
    set.xmSpeed(from, to, 1, lowest, highest);
    set.mean(from, to, 0, 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzsetup::silenceMessages();
    static QCoreApplication app(*argc, *argv);
    const QString seeds = fuzzinput::seedFolder();
    if (!seeds.isEmpty())
        writeSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Every input is another file under the same name: each one is checked.
    SqliteCheck::CheckedFiles::clear();
    const QString path = fuzzinput::writeFile(QStringLiteral("statistics.db"), data, size);
    readCampaigns(path);
    // The campaign pass may have written into the file; the load reads the fuzzer's bytes.
    SqliteCheck::CheckedFiles::clear();
    fuzzinput::writeFile(QStringLiteral("statistics.db"), data, size);
    loadAndBuild(path);
    QFile::remove(path + QStringLiteral("-journal"));
    return 0;
}
