// The window's statistics import: day files of a folder or an archive recorded into each
// sign's own database, the private temporary folder and cache, and what the outcome box says.
#include "mainwindow.h"

#include "apppaths.h"
#include "clock.h"
#include "damagedpage.h"
#include "filedialogchoice.h"
#include "importdayfiles.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "moderec.h"
#include "peakmemory.h"
#include "app/core/sqlitecheck.h"
#include "platform/model/foldercompressor.h"
#include "portmanager.h"
#include "simulatedsign.h"
#include "statistics/model/statsdaolayer.h"
#include "statsdayrecs.h"
#include "statsdownloadtest.h"
#include "statssconfrec.h"
#include "statstestdb.h"
#include "windowsign.h"
#include "windowtestmain.h"

#include <QDataStream>
#include <QDirIterator>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtEndian>

#include <sqlite3.h>

#include <memory>

struct MainWindowTestAccess
{
    static QorvFrame &frame(MainWindow &w) { return w.currentFrame; }
    static QToolButton *button(MainWindow &w, int index)
    {
        QToolButton *buttons[] = {w.gb59_toolButton_2, w.gb52_toolButton_4, w.gb51_toolButton_2};
        return buttons[index];
    }
};
using Access = MainWindowTestAccess;

namespace {

const QDate Today(2026, 12, 15);
const QDateTime Now(Today, QTime(18, 30));
const char Done[] = "Importation terminée";
const char Failed[] = "Erreur lors de l'enregistrement des statistiques";
const QFileDevice::Permissions Others = QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup
                                        | QFileDevice::WriteGroup;

// The sign's database: the statistics folder's one file named after the sign; empty when
// there is none.
QString databaseOf(const QString &unid)
{
    const QStringList files = QDir(QORV_STATSDIR()).entryList({unid + QStringLiteral("-*.db")}, QDir::Files);
    return files.size() == 1 ? QORV_STATSDIR() + files.first() : QString();
}

QStringList vehiclesIn(const QString &db)
{
    QStringList lines = RawStatsFile(db).column(
        QStringLiteral("SELECT meas_date || ' ' || meas_speed || ' ' || meas_direction FROM measure WHERE meas_date > 0"));
    lines.sort();
    return lines;
}

QStringList dayStatuses(const QString &db)
{
    return RawStatsFile(db).column(
        QStringLiteral("SELECT substr(cpd_date, 1, 10) || ' ' || cpd_status FROM campaign_details ORDER BY cpd_date"));
}

QStringList filesUnder(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// The sign's days up to `last`, each with a few vehicles.
SimulatedSign::TrafficDays trafficDays(const QDate &last, int count, int seed = 0)
{
    SimulatedSign::TrafficDays days;
    for (int i = count - 1; i >= 0; --i)
        days.insert(last.addDays(-i), recordedVehicles(last.addDays(-i), 6 + i, i + seed));
    return days;
}

// Day files of a sign in `folder`, complete days named 235959.
void writeDays(const QString &folder, const QString &unid, const SimulatedSign::TrafficDays &days)
{
    for (auto it = days.cbegin(); it != days.cend(); ++it)
        QVERIFY(!writeDayFile(folder, unid, QStringLiteral("SIGN"), it.key(), it.value()).isEmpty());
}

// The one box of a complete import; otherwise the box and the warnings of the run.
QString outcomeFailure(const BoxScript &boxes, const MessageCapture &log)
{
    if (boxes.boxes().size() == 1 && boxes.boxes().first().startsWith(QString::fromUtf8(Done)))
        return QString();
    QStringList lines = boxes.boxes();
    for (const QString &line : log.lines()) {
        if (!line.startsWith(QLatin1String("debug")) && !line.startsWith(QLatin1String("info")))
            lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// Commits made on any connection to a file named "*.db" of the statistics folder, counted
// from the moment SQLite opens the connection: every connection of the process gets the hook.
int &statisticsCommits()
{
    static int commits = 0;
    return commits;
}

int countCommit(void *)
{
    ++statisticsCommits();
    return 0; // the commit goes on
}

int hookStatisticsConnection(sqlite3 *connection, const char **, const void *)
{
    const char *file = sqlite3_db_filename(connection, "main");
    const QString path = file ? QString::fromUtf8(file) : QString();
    if (path.startsWith(QORV_STATSDIR()) && path.endsWith(QLatin1String(".db")))
        sqlite3_commit_hook(connection, countCommit, nullptr);
    return SQLITE_OK;
}

bool writeArchive(const QString &folder, const QString &archive)
{
    FolderCompressor compressor;
    return compressor.compressFolder(folder, archive);
}

// The folders of the system's temporary folder an archive import unpacks into.
QStringList unpackFolders()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("vyrcom-*")}, QDir::Dirs);
}

bool cancelShown(const QProgressDialog *progress)
{
    for (const QPushButton *button : progress->findChildren<QPushButton *>()) {
        if (button->isVisible())
            return true;
    }
    return false;
}

} // namespace

class TestStatsImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void downloadedFilesImport_data();
    void downloadedFilesImport();
    void twoSigns();
    void sameNameOfOneSign();
    void archiveEntryLeavingFolder();
    void archiveBeyondAFolderRefused();
    void archiveLyingSizeRefused();
    void archiveUnpackShown_data();
    void archiveUnpackShown();
    void mixedKindsRefused();
    void corruptFileCounted();
    void damagedDatabaseRefused_data();
    void damagedDatabaseRefused();
    void cancelledImport();
    void emptyArchiveSucceeds();
    void capitalSuffixRefusedSilently();
    void copiesStayPrivate_data();
    void copiesStayPrivate();
    void reimportAddsNothing();
    void refusedDayRowStoresNothing_data();
    void refusedDayRowStoresNothing();
    void importOverStoredDay_data();
    void importOverStoredDay();
    void oneCommitPerDay();
    void buttonsStartImport();

private:
    // Runs the import with `path` chosen in its file dialog (a BoxScript of the caller
    // answers the boxes); while the progress dialog shows, `duringImport` runs at each pass.
    void import(const QString &path, const std::function<void(QProgressDialog *)> &duringImport = {});

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<QTemporaryDir> m_work;
};

void TestStatsImport::initTestCase()
{
    VyrClock::setFixedNow(Now);
    VyrClock::setDelayScale(0.1);
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

void TestStatsImport::init()
{
    VyrClock::setFixedNow(Now);
    m_work.reset(new QTemporaryDir(QDir::tempPath() + QStringLiteral("/work-XXXXXX")));
    QVERIFY(m_work->isValid());
    for (const QString &name : QDir(QORV_STATSDIR()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (!QFile::remove(QORV_STATSDIR() + name))
            QDir(QORV_STATSDIR() + name).removeRecursively();
    }
    QDir(QORV_CACHEDIR()).removeRecursively();
    // The databases of the statistics folder are new ones: checked again.
    SqliteCheck::CheckedFiles::clear();
}

void TestStatsImport::cleanup()
{
    m_work.reset();
}

void TestStatsImport::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

void TestStatsImport::import(const QString &path, const std::function<void(QProgressDialog *)> &duringImport)
{
    ModalAnswer choice([path](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            chooseInFileDialog(dialog, path);
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    // A zero timer runs at every pass of the import's event processing.
    QTimer watch;
    bool seen = false;
    connect(&watch, &QTimer::timeout, [&] {
        auto *progress = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (progress && duringImport) {
            seen = true;
            duringImport(progress);
        }
    });
    watch.start(0);
    m_window->importStats();
    QVERIFY(choice.answered());
    if (duringImport)
        QVERIFY(seen);
}

void TestStatsImport::downloadedFilesImport_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("archive");
    QTest::newRow("V5 folder") << int(SimulatedSign::V5) << false;
    QTest::newRow("V5 archive") << int(SimulatedSign::V5) << true;
    QTest::newRow("older sign folder") << int(SimulatedSign::V4) << false;
    QTest::newRow("older sign archive") << int(SimulatedSign::V4) << true;
}

// The download's own day files give the download's rows: past days complete, today's
// capture-time file partial.
void TestStatsImport::downloadedFilesImport()
{
    QFETCH(int, model);
    QFETCH(bool, archive);
    const QString unid = QStringLiteral("0123456789AB");
    SimulatedSign sign{SimulatedSign::Model(model)};
    QVERIFY(sign.isValid());
    sign.setTrafficDays(trafficDays(Today, 3), 64);
    // The download names today's file by the sign's clock.
    sign.setSignTime(VyrClock::now());
    QString db;
    {
        MessageCapture quiet;
        QVERIFY(openSign(*m_window, sign));
        QorvFrame &frame = Access::frame(*m_window);
        prepareStatisticsFrame(frame, SimulatedSign::Model(model), false, unid);
        if (model == SimulatedSign::V5)
            QVERIFY(m_window->exchangeFrame(QorvFrame::STATS_LIST, &frame));
        db = statisticsDatabasePath(frame.getDeviceFileName());
        BoxScript boxes;
        m_window->getStats();
        QMetaObject::invokeMethod(m_window.get(), "closePort");
    }
    const QStringList downloaded = vehiclesIn(db);
    QCOMPARE(downloaded, vehicleLines(sign.trafficDays()));
    QCOMPARE(dayStatuses(db), (QStringList{"2026-12-13 0", "2026-12-14 0", "2026-12-15 2"}));
    const QString folder = QORV_STATSDIR() + unid;
    const QStringList files = QDir(folder).entryList({"*.bin"}, QDir::Files, QDir::Name);
    QCOMPARE(files, (QStringList{"20261213235959.bin", "20261214235959.bin", "20261215183000.bin"}));
    QVERIFY(QFile::remove(db));

    QString chosen = folder + QStringLiteral("/") + files.first();
    if (archive) {
        chosen = m_work->filePath(QStringLiteral("mobile.dbz1"));
        QVERIFY(writeArchive(folder, chosen));
        QVERIFY(QDir(folder).removeRecursively());
    }
    MessageCapture log;
    BoxScript boxes;
    import(chosen);
    QVERIFY2(outcomeFailure(boxes, log).isEmpty(), qPrintable(outcomeFailure(boxes, log)));
    QCOMPARE(vehiclesIn(db), downloaded);
    QCOMPARE(dayStatuses(db), (QStringList{"2026-12-13 0", "2026-12-14 0", "2026-12-15 2"}));
    QCOMPARE(RawStatsFile(db).column(QStringLiteral("SELECT COUNT(*) FROM campaign")), QStringList{"1"});
    // A complete import asks for the campaign's description once.
    QCOMPARE(boxes.dialogsCancelled(), 1);
    // A complete import leaves no copy in the cache, in any sub-folder.
    QCOMPARE(filesUnder(QORV_CACHEDIR()), QStringList());
}

// Picking a file of the folder imports its sub-folders too: two signs' files of the same
// days, with the same names, each sign's vehicles in its own database.
void TestStatsImport::twoSigns()
{
    SimulatedSign::TrafficDays first = trafficDays(Today.addDays(-1), 2, 0);
    const SimulatedSign::TrafficDays second = trafficDays(Today.addDays(-1), 2, 5);
    writeDays(m_work->filePath(QStringLiteral("a")), QStringLiteral("00000000A001"), first);
    writeDays(m_work->filePath(QStringLiteral("b")), QStringLiteral("00000000B002"), second);
    const QDate picked = Today.addDays(-3);
    first.insert(picked, recordedVehicles(picked, 3));
    const QString chosen = writeDayFile(m_work->path(), "00000000A001", "SIGN", picked, first.value(picked));
    MessageCapture log;
    BoxScript boxes;
    import(chosen);
    QVERIFY2(outcomeFailure(boxes, log).isEmpty(), qPrintable(outcomeFailure(boxes, log)));
    QVERIFY(log.contains(QStringLiteral("AJOUTER UNE MENTION DE SELECTION DES PERIPHERIQUES")));
    QCOMPARE(vehiclesIn(databaseOf("00000000A001")), vehicleLines(first));
    QCOMPARE(vehiclesIn(databaseOf("00000000B002")), vehicleLines(second));
    QCOMPARE(dayStatuses(databaseOf("00000000A001")), (QStringList{"2026-12-12 0", "2026-12-13 0", "2026-12-14 0"}));
    QCOMPARE(dayStatuses(databaseOf("00000000B002")), (QStringList{"2026-12-13 0", "2026-12-14 0"}));
}

// Two files of one sign with one name in two sub-folders: the one the walk finds last is the day.
void TestStatsImport::sameNameOfOneSign()
{
    const QDate day = Today.addDays(-1);
    const QList<SimulatedSign::Vehicle> early = recordedVehicles(day, 4, 1);
    const QList<SimulatedSign::Vehicle> late = recordedVehicles(day, 9, 2);
    const QString x = writeDayFile(m_work->filePath(QStringLiteral("x")), "00000000A001", "SIGN", day, early);
    const QString y = writeDayFile(m_work->filePath(QStringLiteral("y")), "00000000A001", "SIGN", day, late);
    SimulatedSign::TrafficDays expected;
    const QDate picked = day.addDays(-1);
    expected.insert(picked, recordedVehicles(picked, 3));
    const QString chosen = writeDayFile(m_work->path(), "00000000A001", "SIGN", picked, expected.value(picked));
    QVERIFY(!x.isEmpty() && !y.isEmpty() && !chosen.isEmpty());
    QString lastFound;
    QDirIterator walk(QDir(m_work->path(), QStringLiteral("*.bin"), QDir::NoSort, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot),
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = QFileInfo(walk.next()).absoluteFilePath();
        if (path == QFileInfo(x).absoluteFilePath() || path == QFileInfo(y).absoluteFilePath())
            lastFound = path;
    }
    MessageCapture log;
    BoxScript boxes;
    import(chosen);
    QVERIFY2(outcomeFailure(boxes, log).isEmpty(), qPrintable(outcomeFailure(boxes, log)));
    expected.insert(day, lastFound == QFileInfo(x).absoluteFilePath() ? early : late);
    QCOMPARE(vehiclesIn(databaseOf("00000000A001")), vehicleLines(expected));
}

// An entry naming a path outside the archive's folder fails the unpacking: nothing is
// written beside the folder, nothing is recorded, and the box says why.
void TestStatsImport::archiveEntryLeavingFolder()
{
    const QString day = writeDayFile(m_work->filePath(QStringLiteral("src")), "00000000A001", "SIGN", Today.addDays(-1),
                                     recordedVehicles(Today.addDays(-1), 3));
    QFile source(day);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString archive = m_work->filePath(QStringLiteral("evil.dbz1"));
    QFile file(archive);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out << QStringLiteral("../x.bin") << qCompress(source.readAll());
    file.close();
    const QStringList before = QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    MessageCapture log;
    BoxScript boxes;
    import(archive);
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY(boxes.boxes().first().contains(QStringLiteral("n'a pas pu être décompressée")));
    QVERIFY(!QFile::exists(QDir::tempPath() + QStringLiteral("/x.bin")));
    QCOMPARE(QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(databaseOf("00000000A001").isEmpty());
}

// An archive whose entries inflate far beyond any statistics file (a thousandfold) is
// refused before one byte is unpacked: the box says why, the temporary folder is gone.
void TestStatsImport::archiveBeyondAFolderRefused()
{
    const QString archive = m_work->filePath(QStringLiteral("bomb.dbz1"));
    QFile file(archive);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    const QByteArray block = qCompress(QByteArray(2 * 1024 * 1024, '\0'));
    for (int i = 0; i < 3; ++i)
        out << QStringLiteral("/2024010%1235959.bin").arg(i + 1) << block;
    file.close();
    const QStringList before = QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    MessageCapture log;
    BoxScript boxes;
    import(archive);
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY2(boxes.boxes().first().contains(QStringLiteral("plus qu'un dossier de statistiques")),
             qPrintable(boxes.boxes().first()));
    QVERIFY(log.contains(QStringLiteral("beyond a statistics file")));
    QCOMPARE(QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

// An entry whose stream inflates to far more than its block declares, within every bound
// the framing is checked against, is refused as it inflates: the import's box says the
// archive could not be unpacked, nothing of it is recorded or stays unpacked (the file
// unpacked before it included), and the unpack holds no more memory than the sizes declared.
void TestStatsImport::archiveLyingSizeRefused()
{
    const QString unid = QStringLiteral("00000000A001");
    const QString src = m_work->filePath(QStringLiteral("src"));
    writeDays(src, unid, trafficDays(Today.addDays(-1), 2));
    QStringList days = filesUnder(src);
    days.sort();
    QCOMPARE(days.size(), 2);
    const quint32 declared = 1024 * 1024;
    QByteArray lying = qCompress(QByteArray(128 * int(declared), '\0'));
    qToBigEndian(declared, lying.data());
    const QString archive = m_work->filePath(QStringLiteral("lying.dbz1"));
    {
        QFile file(archive);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        for (const QString &day : days) {
            QFile content(day);
            QVERIFY(content.open(QIODevice::ReadOnly));
            out << QStringLiteral("/") + QFileInfo(day).fileName() << qCompress(content.readAll());
            if (day == days.first())
                out << QStringLiteral("/20261201235959.bin") << lying;
        }
        QVERIFY(out.status() == QDataStream::Ok);
    }
    const qint64 archiveBytes = QFileInfo(archive).size();
    lying.clear();
    const QStringList before = QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    MessageCapture log;
    BoxScript boxes;
    // From the first file unpacked on: the lying entry is next.
    qint64 held = -1;
    import(archive, [&held](QProgressDialog *progress) {
        if (held < 0 && progress->value() == 1 && resetPeakMemory())
            held = peakMemory();
    });
    const qint64 grown = peakMemory() - held;
    QVERIFY2(held > 0, "the unpack of the first entry was not seen");
    QCOMPARE(boxes.boxes(), QStringList{"L'archive lying.dbz1 n'a pas pu être décompressée : aucune statistique n'a été "
                                        "importée."});
    QVERIFY2(log.contains(QStringLiteral("does not decompress to the %1 bytes it declares").arg(declared)),
             qPrintable(log.lines().join('\n')));
    // The declared content and the archive, with room for the reader's and the box's own.
    const qint64 bound = qint64(declared) + archiveBytes + 16 * 1024 * 1024;
    QVERIFY2(grown <= bound, qPrintable(QStringLiteral("%1 bytes more at the peak, bound %2").arg(grown).arg(bound)));
    QVERIFY(databaseOf(unid).isEmpty());
    QCOMPARE(QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QCOMPARE(filesUnder(QORV_CACHEDIR()), QStringList());
}

void TestStatsImport::archiveUnpackShown_data()
{
    QTest::addColumn<QString>("leave"); // how the dialog is left once the first entry is unpacked
    QTest::newRow("unpacked whole") << QString();
    QTest::newRow("Escape pressed") << QStringLiteral("escape");
    QTest::newRow("dialog closed") << QStringLiteral("close");
}

// The dialog moves through the archive's entries as each one is written, with no cancel
// offered while an unpack cannot stop; the import's own texts and cancel follow. A cancel
// that comes anyway (Escape, the dialog closed) is kept: the unpack ends, nothing of it is
// read into a database, and its folder goes.
void TestStatsImport::archiveUnpackShown()
{
    QFETCH(QString, leave);
    const QString unid = QStringLiteral("00000000A001");
    const int entries = 5;
    const SimulatedSign::TrafficDays days = trafficDays(Today.addDays(-1), entries);
    writeDays(m_work->filePath(QStringLiteral("src")), unid, days);
    const QString archive = m_work->filePath(QStringLiteral("mobile.dbz1"));
    QVERIFY(writeArchive(m_work->filePath(QStringLiteral("src")), archive));
    QMap<int, QString> shown; // value of the dialog during the unpack, with its label
    QStringList faults;
    bool cancelWhileUnpacking = false;
    bool cancelWhileRecording = false;
    bool recording = false;
    bool left = false;
    auto watch = [&](QProgressDialog *progress) {
        if (progress->labelText().startsWith(QStringLiteral("Décompression"))) {
            const QStringList folders = unpackFolders();
            const int unpacked =
                folders.size() == 1 ? filesUnder(QDir::tempPath() + QStringLiteral("/") + folders.first()).size() : -1;
            if (unpacked != progress->value() || progress->maximum() != entries)
                faults << QStringLiteral("value %1 of %2 with %3 files unpacked")
                              .arg(progress->value())
                              .arg(progress->maximum())
                              .arg(unpacked);
            shown.insert(progress->value(), progress->labelText());
            cancelWhileUnpacking = cancelWhileUnpacking || cancelShown(progress);
            if (!leave.isEmpty() && !left && progress->value() == 1) {
                left = true;
                if (leave == QLatin1String("escape"))
                    QTest::keyClick(progress, Qt::Key_Escape);
                else
                    progress->close();
            }
        } else if (progress->labelText().startsWith(QStringLiteral("Importation: "))) {
            recording = true;
            cancelWhileRecording = cancelWhileRecording || cancelShown(progress);
        }
    };
    MessageCapture log;
    BoxScript boxes;
    import(archive, watch);
    QCOMPARE(faults, QStringList());
    // Each entry was shown; the start, before the first one, may pass unseen.
    shown.remove(0);
    QCOMPARE(shown.keys(), (QList<int>{1, 2, 3, 4, 5}));
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        QCOMPARE(it.value(), QStringLiteral("Décompression : %1 fichier(s) sur %2").arg(it.key()).arg(entries));
    QVERIFY(!cancelWhileUnpacking);
    if (leave.isEmpty()) {
        QVERIFY2(outcomeFailure(boxes, log).isEmpty(), qPrintable(outcomeFailure(boxes, log)));
        QVERIFY(recording && cancelWhileRecording);
        QCOMPARE(vehiclesIn(databaseOf(unid)), vehicleLines(days));
    } else {
        QCOMPARE(boxes.boxes(), QStringList{"Importation annulée : 0 fichier(s) sur 5 enregistré(s)."});
        QVERIFY(!recording);
        QVERIFY(databaseOf(unid).isEmpty());
    }
    QCOMPARE(unpackFolders(), QStringList());
}

void TestStatsImport::mixedKindsRefused()
{
    const QDate day = Today.addDays(-1);
    QVERIFY(!writeDayFile(m_work->path(), "00000000A001", "SIGN", day, recordedVehicles(day, 3)).isEmpty());
    QVERIFY(!writeDayFile(m_work->path(), "00000000B002", "SIGN", day.addDays(-1), recordedVehicles(day.addDays(-1), 3),
                          QTime(23, 59, 59), false)
                 .isEmpty());
    MessageCapture log;
    BoxScript boxes;
    import(m_work->filePath(QStringLiteral("20261214235959.bin")));
    QVERIFY(log.contains(QStringLiteral("Cannot decode mixed archived")));
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY(boxes.boxes().first().startsWith(QLatin1String(Failed)));
    QVERIFY(databaseOf("00000000A001").isEmpty());
    QVERIFY(databaseOf("00000000B002").isEmpty());
}

// A file that does not read is counted in the box; the other files are recorded.
void TestStatsImport::corruptFileCounted()
{
    const SimulatedSign::TrafficDays days = trafficDays(Today.addDays(-1), 3);
    writeDays(m_work->path(), "00000000A001", days);
    QFile cut(m_work->filePath(QStringLiteral("20261201235959.bin")));
    QFile whole(m_work->filePath(QStringLiteral("20261214235959.bin")));
    QVERIFY(whole.open(QIODevice::ReadOnly) && cut.open(QIODevice::WriteOnly));
    cut.write(whole.read(whole.size() / 2));
    cut.close();
    MessageCapture log;
    BoxScript boxes;
    import(whole.fileName());
    QCOMPARE(boxes.boxes(), QStringList{QString(Failed) + "\n\n1 fichier(s) sur 4 n'ont pas pu être enregistrés."});
    QCOMPARE(boxes.dialogsCancelled(), 0);
    QCOMPARE(vehiclesIn(databaseOf("00000000A001")), vehicleLines(days));
}

void TestStatsImport::damagedDatabaseRefused_data()
{
    QTest::addColumn<bool>("v5");
    QTest::newRow("recent firmware") << true;
    QTest::newRow("older firmware") << false;
}

// The sign's database has a damaged page: nothing is written into it, and the box says why.
void TestStatsImport::damagedDatabaseRefused()
{
    QFETCH(bool, v5);
    // The file the import opens: the sign's name padded to 16 characters.
    const QString database = QORV_STATSDIR() + QStringLiteral("00000000A001-SIGN____________.db");
    {
        RawStatsFile raw(database);
        QVERIFY(raw.exec(QStringLiteral("CREATE TABLE measure (meas_id INTEGER PRIMARY KEY AUTOINCREMENT, meas_date "
                                        "INTEGER, meas_speed TINYINT, meas_direction TINYINT)")));
        QVERIFY(raw.exec(QStringLiteral("CREATE INDEX idx_date ON measure(meas_date)")));
        QVERIFY(raw.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                        "INSERT INTO measure (meas_date, meas_speed, meas_direction) "
                                        "SELECT 1700000000 + 7 * i, 50, 0 FROM n")));
    }
    QVERIFY(damageIndexPage(database, QStringLiteral("idx_date")));
    QFile file(database);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const QDate day = Today.addDays(-1);
    const QString dayFile = writeDayFile(m_work->path(), "00000000A001", "SIGN", day, recordedVehicles(day, 3),
                                         QTime(23, 59, 59), v5);
    QVERIFY(!dayFile.isEmpty());
    MessageCapture log;
    BoxScript boxes;
    import(dayFile);
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY2(boxes.boxes().first().startsWith(QLatin1String(Failed)), qPrintable(boxes.boxes().first()));
    QVERIFY2(boxes.boxes().first().contains(QStringLiteral("00000000A001-SIGN____________.db est endommagée")),
             qPrintable(boxes.boxes().first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == before);
}

void TestStatsImport::cancelledImport()
{
    const SimulatedSign::TrafficDays days = trafficDays(Today.addDays(-1), 4);
    writeDays(m_work->path(), "00000000A001", days);
    MessageCapture log;
    BoxScript boxes;
    // Cancel while the second file is read: it is still recorded, the others are not.
    import(m_work->filePath(QStringLiteral("20261214235959.bin")), [](QProgressDialog *progress) {
        if (progress->labelText() == QStringLiteral("Importation: 12/12/2026"))
            progress->cancel();
    });
    QCOMPARE(boxes.boxes(), QStringList{"Importation annulée : 2 fichier(s) sur 4 enregistré(s)."});
    SimulatedSign::TrafficDays recorded = days;
    recorded.remove(Today.addDays(-1));
    recorded.remove(Today.addDays(-2));
    QCOMPARE(vehiclesIn(databaseOf("00000000A001")), vehicleLines(recorded));
}

void TestStatsImport::emptyArchiveSucceeds()
{
    QDir().mkpath(m_work->filePath(QStringLiteral("empty")));
    QFile note(m_work->filePath(QStringLiteral("empty/readme.txt")));
    QVERIFY(note.open(QIODevice::WriteOnly));
    note.write("no statistics");
    note.close();
    const QString archive = m_work->filePath(QStringLiteral("empty.dbz"));
    QVERIFY(writeArchive(m_work->filePath(QStringLiteral("empty")), archive));
    MessageCapture log;
    BoxScript boxes;
    import(archive);
    QVERIFY2(outcomeFailure(boxes, log).isEmpty(), qPrintable(outcomeFailure(boxes, log)));
}

void TestStatsImport::capitalSuffixRefusedSilently()
{
    writeDays(m_work->filePath(QStringLiteral("src")), "00000000A001", trafficDays(Today.addDays(-1), 1));
    const QString archive = m_work->filePath(QStringLiteral("MOBILE.DBZ1"));
    QVERIFY(writeArchive(m_work->filePath(QStringLiteral("src")), archive));
    MessageCapture log;
    BoxScript boxes;
    import(archive);
    QVERIFY(log.contains(QStringLiteral("not archive format - abort")));
    QCOMPARE(boxes.boxes(), QStringList());
    QVERIFY(databaseOf("00000000A001").isEmpty());
}

void TestStatsImport::copiesStayPrivate_data()
{
    QTest::addColumn<bool>("archive");
    QTest::newRow("folder") << false;
    QTest::newRow("archive") << true;
}

// World-readable, read-only sources: the unpacked files, their folder and the cache copies
// are the user's alone while the import runs, and all go once it is complete.
void TestStatsImport::copiesStayPrivate()
{
    QFETCH(bool, archive);
    const QString src = m_work->filePath(QStringLiteral("src"));
    writeDays(src, "00000000A001", trafficDays(Today.addDays(-1), 2));
    const QStringList sources = filesUnder(src);
    for (const QString &path : sources)
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther));
    const QString chosen = archive ? m_work->filePath(QStringLiteral("mobile.dbz1")) : sources.first();
    if (archive)
        QVERIFY(writeArchive(src, chosen));
    QStringList seen;
    QStringList open;
    auto snapshot = [&](QProgressDialog *progress) {
        // While an archive unpacks, its folder keeps others out of the files it gets.
        if (progress->labelText().startsWith(QStringLiteral("Décompression"))) {
            for (const QString &name : unpackFolders()) {
                if (QFile::permissions(QDir::tempPath() + QStringLiteral("/") + name) & Others)
                    open << name;
            }
            return;
        }
        if (!seen.isEmpty())
            return;
        QStringList paths = filesUnder(QORV_CACHEDIR());
        paths << QORV_CACHEDIR() + QStringLiteral("00000000A001");
        const QStringList unpacked = QDir(QDir::tempPath()).entryList({"vyrcom-*"}, QDir::Dirs);
        QCOMPARE(unpacked.size(), archive ? 1 : 0);
        for (const QString &name : unpacked) {
            const QString folder = QDir::tempPath() + QStringLiteral("/") + name;
            paths << filesUnder(folder) << folder;
        }
        for (const QString &path : paths) {
            seen << path;
            if (QFile::permissions(path) & Others)
                open << path;
        }
    };
    MessageCapture log;
    BoxScript boxes;
    import(chosen, snapshot);
    QCOMPARE(open, QStringList());
    // Two copies and their folder, and from an archive two unpacked files and theirs.
    QCOMPARE(seen.size(), archive ? 6 : 3);
    QVERIFY2(outcomeFailure(boxes, log).isEmpty(), qPrintable(outcomeFailure(boxes, log)));
    QCOMPARE(filesUnder(QORV_CACHEDIR()), QStringList());
    QCOMPARE(QDir(QDir::tempPath()).entryList({"vyrcom-*"}, QDir::Dirs), QStringList());
}

void TestStatsImport::reimportAddsNothing()
{
    const SimulatedSign::TrafficDays days = trafficDays(Today, 3);
    writeDays(m_work->path(), "00000000A001", days);
    MessageCapture log;
    const QString chosen = m_work->filePath(QStringLiteral("20261214235959.bin"));
    QStringList rows;
    for (int run = 0; run < 2; ++run) {
        BoxScript boxes;
        import(chosen);
        QVERIFY2(outcomeFailure(boxes, log).isEmpty(), qPrintable(outcomeFailure(boxes, log)));
        RawStatsFile file(databaseOf("00000000A001"));
        const QStringList counts{file.column("SELECT COUNT(*) FROM measure").value(0),
                                 file.column("SELECT COUNT(*) FROM campaign_details").value(0),
                                 file.column("SELECT COUNT(*) FROM campaign").value(0)};
        if (run == 0) {
            rows = counts;
        } else {
            QCOMPARE(counts, rows);
            QVERIFY2(boxes.boxes().first().contains(QStringLiteral("3 fichier(s) n'ont ajouté aucun véhicule")),
                     qPrintable(boxes.boxes().first()));
        }
    }
    QCOMPARE(rows.value(2), QStringLiteral("1"));
    QCOMPARE(vehiclesIn(databaseOf("00000000A001")), vehicleLines(days));
}

void TestStatsImport::refusedDayRowStoresNothing_data()
{
    QTest::addColumn<bool>("v5");
    QTest::newRow("V5") << true;
    QTest::newRow("older sign") << false;
}

// A day file whose day row cannot be updated adds none of its vehicles: the file is counted
// failed, and once the row can be written the same file adds each missing vehicle once.
void TestStatsImport::refusedDayRowStoresNothing()
{
    QFETCH(bool, v5);
    const QString unid = QStringLiteral("00000000A001");
    const QDate day = Today.addDays(-2);
    const QList<SimulatedSign::Vehicle> first = recordedVehicles(day, 3);
    const QList<SimulatedSign::Vehicle> more = recordedVehicles(day, 5);
    MessageCapture log;
    {
        BoxScript boxes;
        import(writeDayFile(m_work->filePath(QStringLiteral("first")), unid, QStringLiteral("SIGN"), day, first,
                            QTime(23, 59, 59), v5));
        QVERIFY2(outcomeFailure(boxes, log).isEmpty(), qPrintable(outcomeFailure(boxes, log)));
    }
    const QString db = databaseOf(unid);
    QVERIFY(RawStatsFile(db).exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON campaign_details "
                                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    const QString again = writeDayFile(m_work->filePath(QStringLiteral("again")), unid, QStringLiteral("SIGN"), day, more,
                                       QTime(23, 59, 59), v5);
    {
        BoxScript boxes;
        import(again);
        QCOMPARE(boxes.boxes().size(), 1);
        QVERIFY2(boxes.boxes().first().startsWith(QString::fromUtf8(Failed)), qPrintable(boxes.boxes().first()));
        QCOMPARE(vehiclesIn(db), vehicleLines({{day, first}}));
    }
    QVERIFY(RawStatsFile(db).exec(QStringLiteral("DROP TRIGGER refuse")));
    BoxScript boxes;
    import(again);
    QVERIFY2(outcomeFailure(boxes, log).isEmpty(), qPrintable(outcomeFailure(boxes, log)));
    QCOMPARE(vehiclesIn(db), vehicleLines({{day, more}}));
}

// Each imported day costs one commit, its campaign row included, so one sync of the disk:
// three more days, three more commits, whatever the import's own fixed work.
void TestStatsImport::oneCommitPerDay()
{
    QCOMPARE(sqlite3_auto_extension(reinterpret_cast<void (*)()>(hookStatisticsConnection)), SQLITE_OK);
    QList<int> commits;
    for (int days : {3, 6}) {
        const QString unid = QStringLiteral("00000000A00%1").arg(days);
        const QString folder = m_work->filePath(unid);
        const SimulatedSign::TrafficDays traffic = trafficDays(Today.addDays(-1), days);
        writeDays(folder, unid, traffic);
        MessageCapture log;
        BoxScript boxes;
        statisticsCommits() = 0;
        import(QDir(folder).filePath(QDir(folder).entryList({"*.bin"}, QDir::Files, QDir::Name).first()));
        QVERIFY2(outcomeFailure(boxes, log).isEmpty(), qPrintable(outcomeFailure(boxes, log)));
        QCOMPARE(vehiclesIn(databaseOf(unid)), vehicleLines(traffic));
        commits << statisticsCommits();
    }
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(hookStatisticsConnection));
    QVERIFY2(commits.first() > 0, "no commit seen on the statistics database");
    QCOMPARE(commits.last() - commits.first(), 3);
}

void TestStatsImport::importOverStoredDay_data()
{
    QTest::addColumn<bool>("completeFirst");
    QTest::newRow("complete, then partial") << true;
    QTest::newRow("partial, then complete") << false;
}

// A V5 day imported from its complete file (235959) and from a capture of the same day at
// noon, in either order: the day keeps every vehicle and ends complete; a file that adds
// nothing is named in the box.
void TestStatsImport::importOverStoredDay()
{
    QFETCH(bool, completeFirst);
    const QDate day = Today.addDays(-1);
    const QList<SimulatedSign::Vehicle> whole = recordedVehicles(day, 8, 4);
    const QString complete = writeDayFile(m_work->filePath(QStringLiteral("complete")), "00000000A001", "SIGN", day, whole);
    const QString partial = writeDayFile(m_work->filePath(QStringLiteral("partial")), "00000000A001", "SIGN", day,
                                         whole.mid(0, 3), QTime(12, 0));
    QVERIFY(!complete.isEmpty() && !partial.isEmpty());
    const QStringList files = completeFirst ? QStringList{complete, partial} : QStringList{partial, complete};
    QStringList boxTexts;
    for (const QString &file : files) {
        MessageCapture log;
        BoxScript boxes;
        import(file);
        QVERIFY2(outcomeFailure(boxes, log).isEmpty(), qPrintable(outcomeFailure(boxes, log)));
        boxTexts << boxes.boxes().first();
        if (file == partial && !completeFirst) {
            QCOMPARE(vehiclesIn(databaseOf("00000000A001")), vehicleLines({{day, whole.mid(0, 3)}}));
            QCOMPARE(dayStatuses(databaseOf("00000000A001")), QStringList{day.toString(Qt::ISODate) + " 2"});
        }
    }
    QCOMPARE(vehiclesIn(databaseOf("00000000A001")), vehicleLines({{day, whole}}));
    QCOMPARE(dayStatuses(databaseOf("00000000A001")), QStringList{day.toString(Qt::ISODate) + " 0"});
    const QString note = QStringLiteral("1 fichier(s) n'ont ajouté aucun véhicule, la base les contenait déjà : %1")
                             .arg(QFileInfo(partial).fileName());
    QCOMPARE(boxTexts.at(0).contains(QStringLiteral("aucun véhicule")), false);
    QCOMPARE(boxTexts.at(1).endsWith(note), completeFirst);
    QCOMPARE(boxTexts.at(1).contains(QStringLiteral("aucun véhicule")), completeFirst);
}

void TestStatsImport::buttonsStartImport()
{
    for (int index = 0; index < 3; ++index) {
        MessageCapture log;
        ModalAnswer cancel([](QWidget *modal) {
            if (auto *dialog = qobject_cast<QFileDialog *>(modal))
                dialog->reject();
        });
        Access::button(*m_window, index)->click();
        QVERIFY(cancel.answered());
        QVERIFY2(log.contains(QStringLiteral("Source directory is empty - abort")), qPrintable(QString::number(index)));
    }
}

VYR_WINDOW_TEST_MAIN(TestStatsImport)
#include "tst_statsimport.moc"
