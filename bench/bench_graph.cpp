// A year of a busy road in Vyrgraph, each figure beside the sqlite3 program's bare aggregate
// scan of the same rows timed in the same run:
// - load and every figure of a year, three months and one month (model only), each a first
//   open: no verdict of the file's integrity check known, in this run or an earlier one;
// - first open of the year in the real window, to charts and measure table shown;
// - peak memory of open, build, interval export and raw-measure export, one process a case.
#include "app/core/sqlitecheck.h"
#include "campaignsynopsis.h"
#include "graphpaths.h"
#include "localtimezone.h"
#include "lstcampaign.h"
#include "mainwindow.h"
#include "speedareadefaults.h"
#include "statisticsset.h"
#include "statsdbgenerator.h"
#include "temporaryhome.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QThreadPool>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace vyrgraph;

namespace {

const int days = 365;
const int vehiclesPerDay = 10000;

// One campaign per period, with the generator's ids 1, 2 and 3.
struct Period
{
    const char *name;
    QDate first;
    QDate last;
    QDateTime from() const { return QDateTime(first, QTime(0, 0)); }
    QDateTime to() const { return QDateTime(last, QTime(23, 59, 59)); }
};
const Period periods[] = {{"year", QDate(2023, 1, 1), QDate(2023, 12, 31)},
                          {"3 months", QDate(2023, 4, 1), QDate(2023, 6, 30)},
                          {"1 month", QDate(2023, 6, 1), QDate(2023, 6, 30)}};

// Kept in the system's temporary folder between runs; the processes of one run share it.
QString fixturePath()
{
    const QString shared = qEnvironmentVariable("VYR_BENCH_FIXTURE");
    return shared.isEmpty() ? QDir::tempPath() + "/vyrgraph-bench-year-3campaigns.db" : shared;
}

// Written by a child process so that no measuring process carries the generator's memory.
bool ensureFixture()
{
    if (QFileInfo(fixturePath()).size() > 0)
        return true;
    QElapsedTimer timer;
    timer.start();
    const int code = QProcess::execute(QCoreApplication::applicationFilePath(), {"--generate", fixturePath()});
    std::printf("fixture: %d days x %d vehicles written in %.1f s\n", days, vehiclesPerDay, timer.elapsed() / 1000.0);
    return code == 0;
}

QString dayText(const QDate &day, const QTime &time)
{
    return QDateTime(day, time).toString("yyyy-MM-dd hh:mm:ss");
}

int generate(const QString &path)
{
    StatsDbGenerator gen(path);
    gen.setUnitsMarker(StatsDbGenerator::Kmh).setIndexDate(true);
    gen.addBusyRoad(periods[0].from(), days, vehiclesPerDay);
    for (const Period &period : periods) {
        StatsDbGenerator::Campaign campaign;
        campaign.begin = dayText(period.first, QTime(0, 0));
        campaign.end = dayText(period.last, QTime(23, 59, 59));
        campaign.created = dayText(period.last.addDays(2), QTime(8, 0));
        campaign.title = QString::fromLatin1(period.name);
        const int id = gen.addCampaign(campaign);
        for (QDate day = period.first; day <= period.last; day = day.addDays(1))
            gen.addDetail({id, dayText(day, QTime(0, 0)), 0, 1, campaign.end, dayText(day, QTime(23, 59, 59))});
    }
    if (!gen.write()) {
        std::fprintf(stderr, "%s\n", qPrintable(gen.errorText()));
        return 1;
    }
    std::printf("fixture: %lld measures\n", static_cast<long long>(gen.measureCount()));
    return 0;
}

SpeedBandMap zone50()
{
    SpeedBandMap classes;
    const BuiltInAreas table = builtInAreas(0);
    for (int i = 0; i < table.count; ++i) {
        if (QByteArray(table.bands[i].zone) != "Zone 50 km/h")
            continue;
        SpeedClass band;
        band.low = table.bands[i].low;
        band.high = table.bands[i].high;
        classes.insert(classes.size(), band);
    }
    return classes;
}

// Seconds the sqlite3 program takes for the period's aggregate, or -1.
double sqliteScan(const Period &period)
{
    const QString sql = QString("SELECT meas_direction, count(*), avg(meas_speed), max(meas_speed) FROM measure "
                                "WHERE meas_date >= %1 AND meas_date <= %2 AND meas_speed > 15 GROUP BY "
                                "meas_direction;")
                            .arg(period.from().toSecsSinceEpoch())
                            .arg(period.to().toSecsSinceEpoch());
    QElapsedTimer timer;
    timer.start();
    QProcess sqlite;
    sqlite.start("sqlite3", {fixturePath(), sql});
    if (!sqlite.waitForFinished(-1) || sqlite.exitCode() != 0)
        return -1;
    sqlite.readAllStandardOutput();
    return timer.nsecsElapsed() / 1e9;
}

qint64 loadAndEveryFigure(const Period &period)
{
    StatisticsSet set;
    set.setFixedDivider(false);
    const SpeedBandMap classes = zone50();
    set.setSpeedClasses(classes, 0);
    set.setSpeedClasses(classes, 1);
    const qint64 measures = set.loadStatistics(fixturePath(), period.from(), period.to());
    bool stepped = false;
    benchmark::DoNotOptimize(set.build(period.from(), period.to(), stepped));
    for (int direction : {0, 1}) {
        int lowest = 0, highest = 0;
        benchmark::DoNotOptimize(set.vehicleNumber(period.from(), period.to(), direction));
        set.xmSpeed(period.from(), period.to(), direction, lowest, highest);
        benchmark::DoNotOptimize(set.mean(period.from(), period.to(), direction, 0));
        benchmark::DoNotOptimize(set.getV85(direction));
    }
    return measures;
}

// Answers the window's dialogs as a user would, at once: the file dialogs with a path, the
// campaign list by ticking one campaign, message boxes with OK. Keeps the time the dialogs
// stood waiting for that answer, which is the user's and not the program's.
class DialogDriver : public QObject
{
public:
    DialogDriver(int campaignId, QStringList files) : m_campaignId(campaignId), m_files(std::move(files))
    {
        m_clock.start();
        connect(&m_timer, &QTimer::timeout, this, &DialogDriver::poll);
        m_timer.start(1);
    }
    double waitedSeconds() const { return m_waited / 1e9; }
    QStringList boxes;

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        const qint64 now = m_clock.nsecsElapsed();
        if (modal != m_current) {
            if (m_current && m_counted)
                m_waited += now - m_since;
            m_current = modal;
            m_since = now;
            m_counted = modal && !qobject_cast<QProgressDialog *>(modal);
        }
        if (!modal)
            return;
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            // The dialog reads its folder in the background: offer the name until it takes it.
            if (m_lastFile != dialog) {
                m_lastFile = dialog;
                m_fileName = m_files.isEmpty() ? QString() : m_files.takeFirst();
            }
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(m_fileName);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        } else if (auto *list = qobject_cast<LstCampaign *>(modal)) {
            for (CampaignSynopsis *row : list->rows())
                row->setChecked(row->id() == m_campaignId);
            list->accept();
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxes << box->text();
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->accept();
        }
    }

    int m_campaignId;
    QStringList m_files;
    QString m_fileName;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QPointer<QWidget> m_current;
    QPointer<QWidget> m_lastFile;
    qint64 m_since = 0;
    qint64 m_waited = 0;
    bool m_counted = false;
};

// Opens the campaign in the window through its own dialogs; seconds of program time (the
// dialogs' waits taken out) until the charts and the measure table are shown.
double openInWindow(MainWindow &window, int campaignId)
{
    DialogDriver driver(campaignId, {fixturePath()});
    QElapsedTimer timer;
    timer.start();
    QMetaObject::invokeMethod(&window, "dataLoad");
    QCoreApplication::processEvents();
    const double seconds = timer.nsecsElapsed() / 1e9 - driver.waitedSeconds();
    for (const QString &box : driver.boxes)
        std::fprintf(stderr, "box: %s\n", qPrintable(box));
    return seconds;
}

// The ratio to the sqlite3 program of each interleaved pair, by period.
std::map<int, std::vector<double>> &pairRatios()
{
    static std::map<int, std::vector<double>> ratios;
    return ratios;
}

// Nothing known of the file: the verdicts of this run and the remembered ones forgotten.
void forgetVerdicts()
{
    SqliteCheck::CheckedFiles::clear();
    QFile::remove(SqliteCheck::CheckedFiles::storeFile());
}

void setRatio(benchmark::State &state, double ours, double sqlite)
{
    state.counters["ours_ms"] = ours * 1000.0 / state.iterations();
    if (sqlite > 0) {
        state.counters["sqlite3_ms"] = sqlite * 1000.0 / state.iterations();
        state.counters["ratio_to_sqlite3"] = ours / sqlite;
    }
}

void BM_LoadAndEveryFigure(benchmark::State &state)
{
    const Period &period = periods[state.range(0)];
    state.SetLabel(period.name);
    sqliteScan(period); // both sides start from the same cached file
    double ours = 0.0;
    double sqlite = 0.0;
    qint64 measures = 0;
    for (auto _ : state) {
        const double scan = sqliteScan(period);
        if (scan < 0) {
            state.SkipWithError("sqlite3 failed");
            break;
        }
        sqlite += scan;
        state.PauseTiming();
        forgetVerdicts();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        measures = loadAndEveryFigure(period);
        const double seconds = timer.nsecsElapsed() / 1e9;
        ours += seconds;
        pairRatios()[int(state.range(0))].push_back(seconds / scan);
        // The check still running beside the figures ends before the next pair is timed.
        state.PauseTiming();
        QThreadPool::globalInstance()->waitForDone();
        state.ResumeTiming();
    }
    state.counters["measures"] = double(measures);
    setRatio(state, ours, sqlite);
}

void BM_FirstOpenToShown(benchmark::State &state)
{
    double ours = 0.0;
    double sqlite = 0.0;
    for (auto _ : state) {
        sqlite += sqliteScan(periods[0]);
        MainWindow window;
        window.show();
        QCoreApplication::processEvents();
        ours += openInWindow(window, 1);
    }
    setRatio(state, ours, sqlite);
}

// In a process of its own: the window opens the period's campaign, builds, exports the
// interval file (with its min-max-mean file) and the raw-measure file; prints the peak
// resident size in KiB.
int peakOfCase(int index, const QString &folder)
{
    MainWindow window;
    window.show();
    openInWindow(window, index + 1);
    const QString intervals = folder + "/intervals.csv";
    const QString raw = folder + "/raw.csv";
    for (const QString &file : {intervals, raw, folder + "/minmaxavg.csv"})
        QFile::remove(file);
    {
        DialogDriver driver(0, {intervals});
        QMetaObject::invokeMethod(&window, "exportCsv");
    }
    {
        DialogDriver driver(0, {raw});
        QMetaObject::invokeMethod(&window, "exportAll");
    }
    if (QFileInfo(intervals).size() == 0 || QFileInfo(raw).size() == 0) {
        std::fprintf(stderr, "exports missing\n");
        return 1;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld %lld\n", usage.ru_maxrss, static_cast<long long>(QFileInfo(raw).size()));
    return 0;
}

void BM_PeakMemoryOpenBuildExports(benchmark::State &state)
{
    const Period &period = periods[state.range(0)];
    state.SetLabel(period.name);
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--peak", QString::number(state.range(0)), QDir::tempPath()});
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            state.SkipWithError("the measuring process failed");
            break;
        }
        const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
        state.counters["peak_MiB"] = fields.value(0).toDouble() / 1024.0;
        state.counters["raw_file_MiB"] = fields.value(1).toDouble() / (1024.0 * 1024.0);
    }
}

} // namespace

BENCHMARK(BM_LoadAndEveryFigure)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FirstOpenToShown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_PeakMemoryOpenBuildExports)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    pinLocalTimeZone();
    // The window's settings and folders go to a home of the run's own, which the measuring
    // processes inherit.
    std::unique_ptr<TemporaryHome> home;
    if (qEnvironmentVariableIsEmpty("VYR_BENCH_HOME")) {
        qputenv("VYR_BENCH_FIXTURE", fixturePath().toLocal8Bit());
        home.reset(new TemporaryHome);
        qputenv("VYR_BENCH_HOME", home->root().toLocal8Bit());
    }
    if (!setGraphRoots())
        return 1;
    createDirectories();
    QApplication app(argc, argv);
    // The statistics trace lines are a debug aid; they would dominate the timing.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    if (argc == 3 && QByteArray(argv[1]) == "--generate")
        return generate(QString::fromLocal8Bit(argv[2]));
    if (argc == 4 && QByteArray(argv[1]) == "--peak")
        return peakOfCase(QByteArray(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]));
    if (!ensureFixture())
        return 1;
    QFile load("/proc/loadavg");
    if (load.open(QIODevice::ReadOnly))
        std::printf("load average: %s", load.readAll().constData());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The goals of a first open against the sqlite3 program, judged on the median pair.
    const double goals[] = {0.85, 0.95, 1.0};
    for (const auto &period : pairRatios()) {
        std::vector<double> ratios = period.second;
        if (ratios.empty())
            continue;
        std::sort(ratios.begin(), ratios.end());
        const double median = ratios[ratios.size() / 2];
        const double goal = goals[period.first];
        std::printf("first open, load and every figure, %s: goal <= %.2fx sqlite3, ratio %.2fx (min %.2fx, median "
                    "of %zu pairs) %s\n",
                    periods[period.first].name, goal, median, ratios.front(), ratios.size(),
                    median <= goal ? "met" : "NOT met");
    }
    return 0;
}
