// The statistics import of one busy sign's year: 365 complete day files of 5000 detailed
// vehicles each, imported into a fresh database from their folder, then from the same files
// packed into a ".dbz1" archive, and the first 30 of them from a folder of their own. The
// file dialog and the outcome box are answered as a user would. Each import is set beside
// the time its days' answers take on the line at 460,800 baud (10 bits a byte); the goal is
// 40 times the line or more, and a cost per day at 365 days within 20 % of that at 30.
#include "filedialogchoice.h"
#include "importdayfiles.h"
#include "platform/model/foldercompressor.h"
#include "windowbenchmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMap>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

MainWindow *window = nullptr;
constexpr int Days = 365;
constexpr int MonthDays = 30;
constexpr int VehiclesPerDay = 5000;
constexpr double LineBaudRate = 460800.0;
constexpr double LineBitsPerByte = 10.0;
constexpr double LineGoal = 40.0;
constexpr double FlatnessGoal = 0.20;
const QDate FirstDay(2025, 12, 1);
const char Unid[] = "00000000B051";

// The answers' bytes of the first 30 days and of the year.
qint64 monthAnswerBytes = 0;
qint64 yearAnswerBytes = 0;
// Median milliseconds per import, by case.
QMap<QString, double> importMs;

QString folder()
{
    return QDir::tempPath() + QStringLiteral("/year");
}

QString monthFolder()
{
    return QDir::tempPath() + QStringLiteral("/month");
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
        qint64 answer = 0;
        if (writeDayFile(folder(), QLatin1String(Unid), QStringLiteral("SIGN"), day, busyDay(day, i), QTime(23, 59, 59),
                         true, &answer)
                .isEmpty())
            return false;
        yearAnswerBytes += answer;
        if (i < MonthDays) {
            monthAnswerBytes += answer;
            if (writeDayFile(monthFolder(), QLatin1String(Unid), QStringLiteral("SIGN"), day, busyDay(day, i)).isEmpty())
                return false;
        }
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

double lineMs(qint64 bytes)
{
    return bytes * LineBitsPerByte / LineBaudRate * 1000.0;
}

void importDays(benchmark::State &state, const char *name, const QString &chosen, int days, qint64 answerBytes)
{
    if (!QFile::exists(archive()) && !writeYear()) {
        state.SkipWithError("day files not written");
        return;
    }
    std::vector<double> times;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(database());
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        const QString outcome = runImport(chosen);
        times.push_back(timer.nsecsElapsed() / 1e6);
        if (!outcome.startsWith(QStringLiteral("Importation terminée"))) {
            static QByteArray message;
            message = outcome.toUtf8();
            state.SkipWithError(message.constData());
            return;
        }
    }
    std::sort(times.begin(), times.end());
    const double median = times.empty() ? 0.0 : times[times.size() / 2];
    importMs.insert(QLatin1String(name), median);
    const qint64 stored = storedVehicles();
    state.counters["vehicles"] = double(stored);
    state.counters["written"] = double(qint64(days) * VehiclesPerDay);
    state.counters["vehicles/s"] = benchmark::Counter(double(stored), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["ms_per_day"] = median / days;
    state.counters["line_ms"] = lineMs(answerBytes);
    state.counters["x_line"] = median > 0 ? lineMs(answerBytes) / median : 0.0;
}

void BM_ImportFolder(benchmark::State &state)
{
    importDays(state, "folder", folder() + QStringLiteral("/") + FirstDay.toString(QStringLiteral("yyyyMMdd")) + "235959.bin",
               Days, yearAnswerBytes);
}
BENCHMARK(BM_ImportFolder)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ImportArchive(benchmark::State &state)
{
    importDays(state, "archive", archive(), Days, yearAnswerBytes);
}
BENCHMARK(BM_ImportArchive)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ImportMonthFolder(benchmark::State &state)
{
    importDays(state, "30 days",
               monthFolder() + QStringLiteral("/") + FirstDay.toString(QStringLiteral("yyyyMMdd")) + "235959.bin",
               MonthDays, monthAnswerBytes);
}
BENCHMARK(BM_ImportMonthFolder)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("unknown");
}

void printSummary(const QByteArray &loadBefore)
{
    std::printf("\nImport, median of the imports (load average %s before, %s after); the line: %.0f baud, "
                "%.0f bits a byte, of the days' answers:\n",
                loadBefore.constData(), loadAverage().constData(), LineBaudRate, LineBitsPerByte);
    const struct {
        const char *name;
        int days;
        qint64 bytes;
    } cases[] = {{"folder", Days, yearAnswerBytes}, {"archive", Days, yearAnswerBytes}, {"30 days", MonthDays, monthAnswerBytes}};
    for (const auto &c : cases) {
        if (!importMs.contains(QLatin1String(c.name)))
            continue;
        const double ms = importMs.value(QLatin1String(c.name));
        const double ratio = ms > 0 ? lineMs(c.bytes) / ms : 0.0;
        std::printf("  %-8s %3d days %9.1f ms  %6.2f ms a day  line %9.1f ms  %5.1fx the line   goal: 40x or more   %s\n",
                    c.name, c.days, ms, ms / c.days, lineMs(c.bytes), ratio, ratio >= LineGoal ? "met" : "MISSED");
    }
    if (importMs.contains(QStringLiteral("folder")) && importMs.contains(QStringLiteral("30 days"))) {
        const double month = importMs.value(QStringLiteral("30 days")) / MonthDays;
        const double year = importMs.value(QStringLiteral("folder")) / Days;
        const double change = month > 0 ? year / month - 1.0 : 0.0;
        std::printf("  cost a day: %.2f ms at 30 days, %.2f ms at 365 days (%+.0f %%)   goal: within 20 %%   %s\n", month,
                    year, change * 100.0, std::abs(change) <= FlatnessGoal ? "met" : "MISSED");
    }
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray loadBefore = loadAverage();
    const int status = runWindowBenchmarks(argc, argv, window);
    printSummary(loadBefore);
    return status;
}
