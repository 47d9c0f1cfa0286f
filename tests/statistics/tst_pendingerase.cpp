// An erase request noted in the sign's database before it goes out, and settled by the
// sign's answer: confirmed, it becomes the erase row at the request's moment; refused or
// never sent, it goes; an answer that tells nothing leaves it waiting. Only the request's
// own note is settled.
#include "statistics/model/pendingerase.h"
#include "statistics/model/signerasedao.h"
#include "statistics/model/statsdaolayer.h"

#include "app/core/checkedfiles.h"
#include "messagecapture.h"
#include "statstestdb.h"
#include "testmain.h"

#include <QFile>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(PendingErase::Answer)
Q_DECLARE_METATYPE(PendingErase::Outcome)

namespace {

const QDateTime RequestedAt(QDate(2026, 12, 15), QTime(18, 33, 12, 640));
const char Held[] = "L|2026-12-14:1|2026-12-15:1";

// A statistics database holding 20 vehicles.
bool writeSignFile(const QString &path)
{
    {
        MessageCapture quiet;
        const StatsDaoLayer layer(path, QStringLiteral("QSQLITE"), QString(), QString());
        if (!layer.isValid())
            return false;
    }
    const RawStatsFile file(path);
    const qint64 morning = QDateTime(RequestedAt.date(), QTime(6, 0)).toSecsSinceEpoch();
    for (int i = 0; i < 20; ++i) {
        if (!file.exec(QStringLiteral("INSERT INTO measure (meas_date, meas_speed, meas_direction) VALUES (%1, %2, 1)")
                           .arg(morning + 60 * i)
                           .arg(30 + i)))
            return false;
    }
    return true;
}

enum class Before { Nothing, Settled, Replaced, FileGone };

} // namespace

class TestPendingErase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void settledByItsAnswer_data();
    void settledByItsAnswer();
    void writtenAheadIntoANewFile();

private:
    QString m_path;
    QTemporaryDir m_dir;
    int m_round = 0;
};

void TestPendingErase::init()
{
    SqliteCheck::CheckedFiles::clear();
    m_path = m_dir.filePath(QStringLiteral("sign%1.db").arg(++m_round));
}

void TestPendingErase::settledByItsAnswer_data()
{
    QTest::addColumn<int>("before"); // what happened to the note before the answer
    QTest::addColumn<PendingErase::Answer>("answer");
    QTest::addColumn<PendingErase::Outcome>("outcome");
    QTest::addColumn<int>("erases"); // erase rows afterwards
    QTest::addColumn<int>("notes");  // notes waiting afterwards
    using A = PendingErase::Answer;
    using O = PendingErase::Outcome;
    const int nothing = int(Before::Nothing), settled = int(Before::Settled), replaced = int(Before::Replaced),
              gone = int(Before::FileGone);
    QTest::newRow("confirmed") << nothing << A::Done << O::Settled << 1 << 0;
    QTest::newRow("refused") << nothing << A::Refused << O::Settled << 0 << 0;
    QTest::newRow("untold") << nothing << A::Untold << O::Kept << 0 << 1;
    QTest::newRow("confirmed once the next contact settled it") << settled << A::Done << O::NoteGone << 0 << 0;
    QTest::newRow("refused once another request replaced it") << replaced << A::Refused << O::NoteGone << 0 << 1;
    QTest::newRow("confirmed once another request replaced it") << replaced << A::Done << O::NoteGone << 0 << 1;
    QTest::newRow("confirmed once the file is gone") << gone << A::Done << O::NoteGone << 0 << 0;
}

void TestPendingErase::settledByItsAnswer()
{
    QFETCH(int, before);
    QFETCH(PendingErase::Answer, answer);
    QFETCH(PendingErase::Outcome, outcome);
    QFETCH(int, erases);
    QFETCH(int, notes);
    QVERIFY(writeSignFile(m_path));
    MessageCapture quiet;
    PendingErase request;
    QVERIFY(request.writeAhead(m_path, RequestedAt, QString::fromLatin1(Held)));
    QVERIFY(request.isWritten());
    QCOMPARE(request.requestedAt(), QDateTime(RequestedAt.date(), QTime(18, 33, 12)));
    QCOMPARE(RawStatsFile(m_path).column(QStringLiteral("SELECT seu_date || ' ' || seu_held FROM sign_erase_unconfirmed")),
             QStringList{QStringLiteral("2026-12-15 18:33:12 ") + QString::fromLatin1(Held)});
    switch (Before(before)) {
    case Before::Nothing:
        break;
    case Before::Settled: {
        StatsDaoLayer layer(m_path, QStringLiteral("QSQLITE"), QString(), QString());
        QVERIFY(SignEraseDao(layer.database()).settleUnconfirmed(false));
        break;
    }
    case Before::Replaced: {
        StatsDaoLayer layer(m_path, QStringLiteral("QSQLITE"), QString(), QString());
        SignEraseDao erases(layer.database());
        QVERIFY(erases.settleUnconfirmed(false));
        QVERIFY(erases.noteUnconfirmed(RequestedAt.addSecs(3600), QStringLiteral("L")));
        break;
    }
    case Before::FileGone:
        QVERIFY(QFile::remove(m_path));
        break;
    }
    QCOMPARE(request.settle(answer), outcome);
    if (Before(before) == Before::FileGone) {
        QVERIFY(!QFile::exists(m_path));
        return;
    }
    const RawStatsFile file(m_path);
    QCOMPARE(file.column(QStringLiteral("SELECT COUNT(*) FROM sign_erase_unconfirmed")).value(0).toInt(), notes);
    // Done: at the request's own moment, after every row stored before it.
    const QStringList rows = file.column(QStringLiteral("SELECT se_date || ' ' || se_last_measure FROM sign_erase"));
    QCOMPARE(rows.size(), erases);
    if (erases > 0)
        QCOMPARE(rows.constFirst(), QStringLiteral("2026-12-15 18:33:12 20"));
}

// No database yet: the note is made with the file, the sign may erase what it held.
void TestPendingErase::writtenAheadIntoANewFile()
{
    MessageCapture quiet;
    PendingErase request;
    QVERIFY(request.writeAhead(m_path, RequestedAt, QString::fromLatin1(Held)));
    QCOMPARE(RawStatsFile(m_path).column(QStringLiteral("SELECT COUNT(*) FROM sign_erase_unconfirmed")).value(0).toInt(),
             1);
    QCOMPARE(request.settle(PendingErase::Answer::Done), PendingErase::Outcome::Settled);
    QCOMPARE(RawStatsFile(m_path).column(QStringLiteral("SELECT se_last_measure FROM sign_erase")),
             QStringList{QStringLiteral("0")});
    // A sign whose name gives no file: nothing is noted, and the request must not go out.
    PendingErase unnamed;
    QVERIFY(!unnamed.writeAhead(QString(), RequestedAt, QString::fromLatin1(Held)));
    QVERIFY(!unnamed.isWritten());
}

VYR_TEST_MAIN(TestPendingErase)
#include "tst_pendingerase.moc"
