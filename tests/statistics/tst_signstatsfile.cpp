// The sign's statistics database opened once, and why it could not be: no file yet, a file
// that is no statistics database, one another program holds locked, one whose pages are
// damaged. None of those is ever written into, and none says "no erase waiting".
#include "statistics/model/databasemanager.h"
#include "statistics/model/signerasedao.h"
#include "statistics/model/signstatsfile.h"

#include "app/core/checkedfiles.h"
#include "damagedpage.h"
#include "messagecapture.h"
#include "sqliteshell.h"
#include "statstestdb.h"
#include "testmain.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

// These nested enums are used as test columns, so they are declared as metatypes here, at global
// scope and ahead of the first addColumn that names them.
Q_DECLARE_METATYPE(SignStatsFile::Outcome)
Q_DECLARE_METATYPE(SignStatsFile::Opening)
Q_DECLARE_METATYPE(SignStatsFile::EraseNote)

namespace {

// Written into the file as the time of the erase request and expected back unchanged; its date is
// also the day of the stored vehicles.
const QDateTime RequestedAt(QDate(2026, 12, 15), QTime(18, 33));

// A file that cannot be opened gives a marker text, so it does not compare equal to an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

// A statistics database as vyrcom leaves it, a day of vehicles in it; with an erase request
// that no answer confirmed when `noted`.
bool writeSignFile(const QString &path, bool noted)
{
    MessageCapture quiet;
    // The layer is local to this function, so it is gone before the caller damages or locks the
    // file.
    StatsDaoLayer layer(path, QStringLiteral("QSQLITE"), QString(), QString());
    if (!layer.isValid())
        return false;
    MeasureBuffer in;
    const qint64 morning = QDateTime(RequestedAt.date(), QTime(6, 0)).toSecsSinceEpoch();
    // 200 vehicles one minute apart, from 6:00 to 9:19, with speeds running from 30 to 79 and then
    // over again.
    for (int i = 0; i < 200; ++i)
        in.append(quint32(morning + 60 * i), quint8(30 + i % 50), 1);
    layer.measureDao.setRecords(in, 0);
    // The request is noted only once vehicles were stored; a failure of either step returns false
    // and fails the row.
    return layer.measureDao.store() > 0
           && (!noted || SignEraseDao(layer.database()).noteUnconfirmed(RequestedAt, QStringLiteral("L")));
}

} // namespace

class TestSignStatsFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void outcome_data();
    void outcome();
    void unnamedSignGetsNoFile();

private:
    QTemporaryDir m_dir;
    // Numbers the files, since all rows share one folder: each row gets a path that no earlier row
    // has created.
    int m_round = 0;
};

void TestSignStatsFile::init()
{
    // Drops what is remembered of files already checked, so that no row depends on the rows run
    // before it.
    SqliteCheck::CheckedFiles::clear();
}

void TestSignStatsFile::outcome_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<SignStatsFile::Opening>("opening");
    QTest::addColumn<SignStatsFile::Outcome>("outcome");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<SignStatsFile::EraseNote>("note");
    using O = SignStatsFile::Outcome;
    using N = SignStatsFile::EraseNote;
    const SignStatsFile::Opening existing = SignStatsFile::Opening::Existing;
    const SignStatsFile::Opening made = SignStatsFile::Opening::CreateWhenMissing;
    // No file means no erase was ever noted, so the answer is None; a file that is there but
    // cannot be read gives Unknown.
    QTest::newRow("no file yet") << "missing" << existing << O::Missing << "" << N::None;
    QTest::newRow("no file yet, made") << "missing" << made << O::Open << "" << N::None;
    QTest::newRow("sound, nothing waits") << "sound" << existing << O::Open << "" << N::None;
    QTest::newRow("sound, an erase waits") << "noted" << existing << O::Open << "" << N::Waiting;
    QTest::newRow("refused: no database at all") << "text" << existing << O::Refused
                                                 << "n'est pas une base de données" << N::Unknown;
    // CreateWhenMissing applies to a missing file only: the text file already there is refused,
    // not replaced.
    QTest::newRow("refused, not made over") << "text" << made << O::Refused << "n'est pas une base de données"
                                            << N::Unknown;
    // Unlike the text, this is a genuine SQLite file, refused for the table it contains.
    QTest::newRow("refused: another program's tables") << "foreign" << existing << O::Refused
                                                       << "contient la table customer" << N::Unknown;
    QTest::newRow("busy: another program holds a lock") << "locked" << existing << O::Busy
                                                        << "utilisée par un autre programme" << N::Unknown;
    QTest::newRow("damaged page") << "damaged" << existing << O::Damaged << "endommagée" << N::Unknown;
}

void TestSignStatsFile::outcome()
{
    QFETCH(QString, kind);
    QFETCH(SignStatsFile::Opening, opening);
    QFETCH(SignStatsFile::Outcome, outcome);
    QFETCH(QString, reason);
    QFETCH(SignStatsFile::EraseNote, note);
    const QString path = m_dir.filePath(QStringLiteral("sign-%1.db").arg(++m_round));
    // Declared outside the inner block so that its lock lasts for as long as the file under test
    // is open.
    SqliteShell other;
    if (kind == QLatin1String("text")) {
        // The QFile closes at the end of this branch, so the text is on disk before its bytes are
        // read below.
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write(QByteArray("timestamp;speed;cat\n").repeated(200));
    } else if (kind == QLatin1String("foreign")) {
        QVERIFY(RawStatsFile(path).exec(QStringLiteral("CREATE TABLE customer (id INTEGER PRIMARY KEY, name TEXT)")));
    } else if (kind != QLatin1String("missing")) {
        // The damaged and locked files do hold a noted request. Answering None for them would be
        // false, hence the Unknown expected in their rows.
        QVERIFY(writeSignFile(path, kind == QLatin1String("noted") || kind == QLatin1String("damaged")
                                        || kind == QLatin1String("locked")));
        if (kind == QLatin1String("damaged"))
            QVERIFY(damageIndexPage(path, QStringLiteral("idx_date")));
        if (kind == QLatin1String("locked"))
            QVERIFY(other.holdExclusiveLock(path));
    }
    // Taken after the damage is done, so the later comparison shows only what opening the file
    // changed.
    const QByteArray before = fileBytes(path);
    {
        MessageCapture quiet;
        const SignStatsFile file(path, opening);
        QCOMPARE(file.outcome(), outcome);
        QCOMPARE(file.path(), path);
        QCOMPARE(file.isOpen(), outcome == SignStatsFile::Outcome::Open);
        // Unavailable covers Refused, Busy and Damaged: a file is there but cannot be used. A
        // missing file is not unavailable.
        QCOMPARE(file.isUnavailable(), !file.isOpen() && !file.isMissing());
        QCOMPARE(file.layer() != nullptr, file.isOpen());
        if (reason.isEmpty()) {
            QVERIFY2(file.reason().isEmpty(), qPrintable(file.reason()));
        } else {
            QVERIFY2(file.reason().contains(reason), qPrintable(file.reason()));
            // The reason also has to name the file, not just say what is wrong with it.
            QVERIFY(file.reason().contains(QFileInfo(path).fileName()));
        }
        SignEraseDao::Unconfirmed request;
        QCOMPARE(file.unconfirmedErase(&request), note);
        // The request is filled in only when an erase waits; for None and Unknown alike its time
        // stays null.
        QCOMPARE(request.requestedAt, note == SignStatsFile::EraseNote::Waiting ? RequestedAt : QDateTime());
        // Runs a real query through the layer. Zero is accepted, as a file just made holds no
        // vehicle.
        if (file.isOpen())
            QVERIFY(file.layer()->measureDao.count() >= 0);
    }
    // The lock is released before the bytes are read again, as it could keep the file from being
    // read.
    other.end();
    // A file that did not open is left as it was; a missing one stays missing.
    if (outcome == SignStatsFile::Outcome::Missing)
        QVERIFY(!QFile::exists(path));
    else if (outcome != SignStatsFile::Outcome::Open)
        QCOMPARE(fileBytes(path), before);
    else
        QVERIFY(QFile::exists(path));
    // The connection name is the same for every file, so one left registered by this row would be
    // in the way of the next. The block above has to end first, as it owns the file object.
    QVERIFY(!QSqlDatabase::contains(StatsDaoLayer::connectionName()));
}

// A sign whose name gives no file inside the statistics folder has no database: none is
// read, none is made.
void TestSignStatsFile::unnamedSignGetsNoFile()
{
    MessageCapture quiet;
    QVERIFY(statisticsDatabasePath(QStringLiteral("../outside")).isEmpty());
    // Braces are needed: with parentheses this line would declare a function. Left without an
    // opening mode, the object reports Missing for an empty path, and so no erase waiting.
    const SignStatsFile existing{QString()};
    QCOMPARE(existing.outcome(), SignStatsFile::Outcome::Missing);
    QCOMPARE(existing.unconfirmedErase(), SignStatsFile::EraseNote::None);
    // Asked to make a file for the same empty path, it answers Refused instead of Missing and
    // gives no layer to write through.
    const SignStatsFile made(QString(), SignStatsFile::Opening::CreateWhenMissing);
    QCOMPARE(made.outcome(), SignStatsFile::Outcome::Refused);
    QVERIFY(made.layer() == nullptr);
}

VYR_TEST_CORE_MAIN(TestSignStatsFile)
#include "tst_signstatsfile.moc"
