// The statistics import of one busy sign's year: 365 complete day files of 5000 detailed
// vehicles each, imported into a fresh database from their folder, then from the same files
// packed into a ".dbz1" archive. The file dialog and the outcome box are answered as a user
// would.
#include "filedialogchoice.h"
#include "importdayfiles.h"
#include "platform/model/foldercompressor.h"
#include "windowbenchmain.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

namespace {

MainWindow *window = nullptr;
constexpr int Days = 365;
constexpr int VehiclesPerDay = 5000;
const QDate FirstDay(2025, 12, 1);
const char Unid[] = "00000000B051";

QString folder()
{
    return QDir::tempPath() + QStringLiteral("/year");
}

QString archive()
{
    return QDir::tempPath() + QStringLiteral("/year.dbz1");
}

// The sign's database, the one file of the statistics folder named after it.
QString database()
{
    const QStringList files = QDir(QORV_STATSDIR()).entryList({QLatin1String(Unid) + QStringLiteral("-*.db")}, QDir::Files);
    return files.isEmpty() ? QString() : QORV_STATSDIR() + files.first();
}

// Vehicles spread over 00:00 to 23:00 at even seconds (inside the day also on the days the
// clock changes), both directions, speeds 30 to 89.
QList<SimulatedSign::Vehicle> busyDay(const QDate &day, int seed)
{
    QList<SimulatedSign::Vehicle> vehicles;
    vehicles.reserve(VehiclesPerDay);
    const qint64 start = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
    for (int i = 0; i < VehiclesPerDay; ++i) {
        const qint64 offset = (qint64(i) * 23 * 3600 / VehiclesPerDay) & ~qint64(1);
        vehicles.append({start + offset, 30 + (i * 13 + seed) % 60, (i + seed) % 3 == 0 ? 1 : 0});
    }
    return vehicles;
}

bool writeYear()
{
    for (int i = 0; i < Days; ++i) {
        const QDate day = FirstDay.addDays(i);
        if (writeDayFile(folder(), QLatin1String(Unid), QStringLiteral("SIGN"), day, busyDay(day, i)).isEmpty())
            return false;
    }
    FolderCompressor compressor;
    return compressor.compressFolder(folder(), archive());
}

qint64 storedVehicles()
{
    qint64 count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_count"));
        db.setDatabaseName(database());
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM measure WHERE meas_date > 0")) && query.next())
                count = query.value(0).toLongLong();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_count"));
    return count;
}

// Chooses `path` in the file dialog, cancels the campaign description and answers the
// outcome box; its text is kept.
QString runImport(const QString &path)
{
    QString outcome;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            chooseInFileDialog(dialog, path);
            QMetaObject::invokeMethod(dialog, "accept");
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            outcome = box->text();
            box->accept();
        } else if (auto *campaign = qobject_cast<QDialog *>(modal)) {
            // The campaign description that ends a complete import.
            if (campaign->objectName() == QLatin1String("Campaign"))
                campaign->reject();
        }
    });
    answer.start(5);
    window->importStats();
    return outcome;
}

void importYear(benchmark::State &state, const QString &chosen)
{
    if (!QFile::exists(archive()) && !writeYear()) {
        state.SkipWithError("day files not written");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(database());
        state.ResumeTiming();
        const QString outcome = runImport(chosen);
        if (!outcome.startsWith(QStringLiteral("Importation terminée"))) {
            static QByteArray message;
            message = outcome.toUtf8();
            state.SkipWithError(message.constData());
            return;
        }
    }
    const qint64 stored = storedVehicles();
    state.counters["vehicles"] = double(stored);
    state.counters["written"] = double(qint64(Days) * VehiclesPerDay);
    state.counters["vehicles/s"] = benchmark::Counter(double(stored), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ImportFolder(benchmark::State &state)
{
    importYear(state, folder() + QStringLiteral("/") + FirstDay.toString(QStringLiteral("yyyyMMdd")) + "235959.bin");
}
BENCHMARK(BM_ImportFolder)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ImportArchive(benchmark::State &state)
{
    importYear(state, archive());
}
BENCHMARK(BM_ImportArchive)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv, window);
}
