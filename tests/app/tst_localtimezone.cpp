/*
 * Checks pinLocalTimeZone() from two sides: what it leaves in TZ for each starting state, and that
 * the value it writes does not shift local time. TZ belongs to the whole process, so both tests
 * save it on entry and write it back as they finish.
 */
#include "localtimezone.h"
#include "testmain.h"

#include <QDateTime>
#include <QTimeZone>

class TestLocalTimeZone : public QObject
{
    Q_OBJECT

private slots:
    void pinsOnlyAnUnsetZone_data();
    void pinsOnlyAnUnsetZone();
    void systemZoneKept();
};

void TestLocalTimeZone::pinsOnlyAnUnsetZone_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("unset") << false << QByteArray() << QByteArray(":/etc/localtime");
    // A TZ that is set but empty is pinned just like a missing one. The first column tells these
    // two rows apart, as both carry an empty QByteArray.
    QTest::newRow("empty") << true << QByteArray() << QByteArray(":/etc/localtime");
    QTest::newRow("user's zone") << true << QByteArray("America/Montreal") << QByteArray("America/Montreal");
}

void TestLocalTimeZone::pinsOnlyAnUnsetZone()
{
    QFETCH(bool, set);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QByteArray pinned = qgetenv("TZ");
    if (set)
        qputenv("TZ", before);
    else
        qunsetenv("TZ");
    pinLocalTimeZone();
    QCOMPARE(qgetenv("TZ"), after);
    qputenv("TZ", pinned);
}

// The pinned value names the system's own zone: the local time of an instant is the one the
// system gives without TZ.
void TestLocalTimeZone::systemZoneKept()
{
    const QByteArray pinned = qgetenv("TZ");
    qunsetenv("TZ");
    // The C library caches the zone, so it must notice that TZ is gone before the reference id and
    // text are taken.
    tzset();
    const QByteArray systemId = QTimeZone::systemTimeZoneId();
    // 10 July 2023, 14:40 UTC: in July a zone with northern summer time has its shifted offset in
    // force, so a pin that lost the summer rule would show.
    const QDateTime summer = QDateTime::fromSecsSinceEpoch(1689000000);
    const QString systemText = summer.toString(Qt::ISODate);
    pinLocalTimeZone();
    QCOMPARE(QTimeZone::systemTimeZoneId(), systemId);
    QCOMPARE(QDateTime::fromSecsSinceEpoch(1689000000).toString(Qt::ISODate), systemText);
    qputenv("TZ", pinned);
    tzset();
}

VYR_TEST_CORE_MAIN(TestLocalTimeZone)
#include "tst_localtimezone.moc"
