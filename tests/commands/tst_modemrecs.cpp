/*
 * Checks how records for modem state, server address, connection time and GPS data read answers,
 * and how they build the matching requests. Most tests split an answer text with
 * VyrPacket::tokenize(), pass it to parse(), then compare the getters and the error list with the
 * row. The records treat bad input differently: the server record falls back to its defaults, the
 * connection time keeps its old value when the text is no number, and GPS numbers become 0.
 * Refused settings show up as an empty request. Apart from the static table lookups, each test
 * creates its own DeviceRevision and record.
 */
#include "conhrec.h"
#include "gpsrec.h"
#include "srvrec.h"
#include "tgsmrec.h"

#include "messagecapture.h"
#include "recordfactory.h"
#include "testmain.h"

namespace {
// The record gets the revision by pointer. Callers declare the revision before the record, so it
// is destroyed after it.
TgsmRec makeModem(DeviceRevision *revision)
{
    return makeRecord<TgsmRec>(revision, QorvFrame::GTGSM, QorvFrame::GTGSM);
}

SrvRec makeMainServer(DeviceRevision *revision)
{
    return makeRecord<SrvRec>(revision, QorvFrame::SSERV, QorvFrame::GSERV);
}

// The 15 tokens are the two header words, state, flag, two date and time pairs, two texts,
// latitude, longitude and three values. A dash separates fields, so a negative number is written
// with M: M1.553 is -1.553.
const QString kGpsAnswer = QStringLiteral("OK-SGPS-3-1-150326-0942-290200-2359-FIX-3D-M1.553-47.2-7-8-9");
} // namespace

class TestModemRecs : public QObject
{
    Q_OBJECT

private slots:
    void modemParse_data();
    void modemParse();
    void modemTables_data();
    void modemTables();
    void serverWords();
    void serverParse_data();
    void serverParse();
    void serverRequest();
    void serverRefusesHost_data();
    void serverRefusesHost();
    void serverSetServer();
    void connectionRequest_data();
    void connectionRequest();
    void connectionRefusesNullTime();
    void connectionParse_data();
    void connectionParse();
    void gpsParse();
    void gpsDates_data();
    void gpsDates();
    void gpsResetKeepsPosition();
};

void TestModemRecs::modemParse_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("status");
    QTest::addColumn<int>("stateIndex");
    QTest::addColumn<int>("modelIndex");
    // The order is SIM, PIN, ICCID, matching the list built in modemParse().
    QTest::addColumn<QList<bool>>("checks");
    QTest::addColumn<QStringList>("warnings");
    const QList<bool> none{false, false, false};
    QTest::newRow("working before V5") << "424" << "OK-TGSM-1" << true << true << 0 << 0 << none << QStringList();
    // Before V5 the long form is accepted, but only the status is read: VALD and 2 are ignored, so
    // the state and model indexes stay 0.
    QTest::newRow("8 tokens before V5 read token 2 only")
        << "424" << "OK-TGSM-0-VALD-2-1-1-1" << true << false << 0 << 0 << none << QStringList();
    QTest::newRow("status 2 before V5") << "424" << "OK-TGSM-2" << false << false << 0 << 0 << none
                                        << QStringList{"3 Incorrect modem status 2 [Continue]"};
    QTest::newRow("status no number") << "424" << "OK-TGSM-y" << false << false << 0 << 0 << none
                                      << QStringList{"3 Incorrect modem status encoding y [Continue]"};
    // On V5 the status follows the state word and not the number before it. Here 1 with ERRO gives
    // false, and in the next row 0 with VALD gives true.
    QTest::newRow("V5 error state") << "500" << "OK-TGSM-1-ERRO-20-1-1-1" << true << false << 3 << 10
                                    << QList<bool>{true, true, true} << QStringList();
    QTest::newRow("V5 valid state") << "500" << "OK-TGSM-0-VALD-2-1-0-1" << true << true << 2 << 1
                                    << QList<bool>{true, false, true} << QStringList();
    // An unknown state word is no error. It gets index 4, one past ERRO at 3, and the status is
    // false.
    QTest::newRow("V5 unknown word") << "500" << "OK-TGSM-1-OKAY-35-0-0-0" << true << false << 4 << 17 << none
                                     << QStringList();
    // V5 insists on 8 tokens. Before V5 both 3 and 8 pass, and other counts such as 4 are reported
    // against 3.
    QTest::newRow("V5 three tokens") << "500" << "OK-TGSM-1" << false << false << 0 << 0 << none
                                     << QStringList{"1 Incorrect field number=3 expected 8"};
    QTest::newRow("four tokens") << "424" << "OK-TGSM-1-VALD" << false << false << 0 << 0 << none
                                 << QStringList{"1 Incorrect field number=4 expected 3"};
    // A PIN status other than 0 or 1 makes the record invalid, but the fields after it are still
    // read: ICCID ends true. Model 99 is not listed and gets index 18 without a warning.
    QTest::newRow("V5 PIN 2") << "500" << "OK-TGSM-1-VALD-99-1-2-1" << false << true << 2 << 18
                              << QList<bool>{true, false, true} << QStringList{"3 Incorrect PIN status 2 [Continue]"};
    // Each unreadable field adds its own warning, and reading continues past it. The model index
    // stays 0 while SIM and PIN are stored.
    QTest::newRow("V5 bad model and ICCID")
        << "500" << "OK-TGSM-1-VALD-m-1-1-i" << false << true << 2 << 0 << QList<bool>{true, true, false}
        << QStringList{"3 Incorrect modem model encoding m [Continue]", "3 Incorrect ICCID encoding i [Continue]"};
}

void TestModemRecs::modemParse()
{
    QFETCH(QString, firmware);
    QFETCH(QString, answer);
    QFETCH(bool, valid);
    QFETCH(bool, status);
    QFETCH(int, stateIndex);
    QFETCH(int, modelIndex);
    QFETCH(QList<bool>, checks);
    QFETCH(QStringList, warnings);
    DeviceRevision revision;
    revision.setRevision(firmware);
    TgsmRec record = makeModem(&revision);
    QCOMPARE(record.parse(VyrPacket::tokenize(answer)), valid);
    QCOMPARE(record.isValid(), valid);
    QCOMPARE(record.getModemStatus(), status);
    QCOMPARE(record.getModemStateIndex(), stateIndex);
    QCOMPARE(record.getModelIndex(), modelIndex);
    // The extra parentheses are needed because QCOMPARE is a macro: the commas inside the braces
    // would otherwise split the list into several arguments.
    QCOMPARE((QList<bool>{record.getSimStatus(), record.getPinStatus(), record.getIccidStatus()}), checks);
    QCOMPARE(errorTexts(record), warnings);
}

void TestModemRecs::modemTables_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    // Code 0 is a listed entry named unknown, at index 0. That differs from a code that is not
    // listed, which gets index 18 and an empty name.
    QTest::newRow("0") << 0 << 0 << "unknown";
    QTest::newRow("2") << 2 << 1 << "HL6528";
    // The index is a position in the list, not the code. Gaps between codes are closed up, so 10
    // maps to 9, 21 to 11 and 30 to 12.
    QTest::newRow("10") << 10 << 9 << "HL7588";
    QTest::newRow("21") << 21 << 11 << "HL7802";
    QTest::newRow("30") << 30 << 12 << "RC7611";
    QTest::newRow("35") << 35 << 17 << "RC7630_1";
    QTest::newRow("99") << 99 << 18 << "";
    // -1 must give the same result as an unlisted code such as 99, so an end mark in the list must
    // never count as a match.
    QTest::newRow("-1 sentinel is no model") << -1 << 18 << "";
}

void TestModemRecs::modemTables()
{
    QFETCH(int, code);
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(TgsmRec::modelIndexOf(code), index);
    QCOMPARE(TgsmRec::modelNameOf(code), name);
    // These lookups do not depend on the row. They also fix that state words are case-sensitive:
    // vald gets 4, the index for unknown words.
    QCOMPARE(TgsmRec::stateIndexOf("NONE"), 0);
    QCOMPARE(TgsmRec::stateIndexOf("ERRO"), 3);
    QCOMPARE(TgsmRec::stateIndexOf("vald"), 4);
}

void TestModemRecs::serverWords()
{
    DeviceRevision revision;
    SrvRec main = makeMainServer(&revision);
    // The main server declares no fixed token count. An answer that is too short is therefore
    // reported as a missing server field, as serverParse() checks, and not as a wrong count.
    QCOMPARE(main.getExpectedTokenCount(), 0);
    QCOMPARE(main.getRequest(), QString("GSERV"));
    SrvRec secondary = makeRecord<SrvRec>(&revision, QorvFrame::SSRVD, QorvFrame::GSRVD_SECONDARY);
    QCOMPARE(secondary.getExpectedTokenCount(), 3);
    QCOMPARE(secondary.getRequest(), QString("GSRVD"));
    // Only the name is set, so the request shows the default port 8025, padded to five digits.
    secondary.setServerName("b.c");
    QCOMPARE(secondary.setRequest(), QString("SSRVD-b.c:08025"));
}

void TestModemRecs::serverParse_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("port");
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("host and port") << "OK-SERV-a.b:8025" << true << "a.b" << 8025 << QStringList();
    QTest::newRow("other port") << "OK-SERV-10.0.0.1:80" << true << "10.0.0.1" << 80 << QStringList();
    // The field must split at the colon into exactly two parts. After a failure the name is empty
    // and the port is 8025, so the old.host and 9 set before parsing are both dropped.
    QTest::newRow("no port") << "OK-SERV-a.b" << false << "" << 8025
                             << QStringList{"3 Incorrect Secondary server encoding a.b"};
    // The host part was readable, yet it is not kept either: a parsed address is taken whole or
    // not at all.
    QTest::newRow("port no number") << "OK-SERV-a.b:x" << false << "" << 8025
                                    << QStringList{"3 Incorrect Secondary port number a.b:x"};
    QTest::newRow("three parts") << "OK-SERV-a:b:1" << false << "" << 8025
                                 << QStringList{"3 Incorrect Secondary server encoding a:b:1"};
    QTest::newRow("two tokens") << "OK-SERV" << false << "" << 8025 << QStringList{"1 Missing server field"};
}

void TestModemRecs::serverParse()
{
    QFETCH(QString, answer);
    QFETCH(bool, valid);
    QFETCH(QString, server);
    QFETCH(int, port);
    QFETCH(QStringList, warnings);
    DeviceRevision revision;
    SrvRec record = makeMainServer(&revision);
    // Both values differ from the defaults, so the failing rows show that parse() resets them.
    record.setServerName("old.host");
    record.setPort(9);
    QCOMPARE(record.parse(VyrPacket::tokenize(answer)), valid);
    QCOMPARE(record.isValid(), valid);
    QCOMPARE(record.getServer(), server);
    QCOMPARE(record.getPort(), port);
    QCOMPARE(errorTexts(record), warnings);
}

void TestModemRecs::serverRequest()
{
    DeviceRevision revision;
    SrvRec record = makeMainServer(&revision);
    QVERIFY(record.setServerName("a.b"));
    QCOMPARE(record.getAddress(), QString("a.b:08025"));
    QCOMPARE(record.setRequest(), QString("SSERV-a.b:08025"));
    record.setPort(80);
    QCOMPARE(record.setRequest(), QString("SSERV-a.b:00080"));
    QCOMPARE(record.getLastRequest(), QString("SSERV-a.b:00080"));
    // Padding to five digits sets a minimum width and cuts nothing, so six digits go out as they
    // are.
    record.setPort(123456);
    QCOMPARE(record.setRequest(), QString("SSERV-a.b:123456"));
    // A negative port would carry a field separator.
    record.setPort(-1);
    // The port is checked when the request is built, not by the setter. A refusal returns an empty
    // string and adds error 6.
    QCOMPARE(record.setRequest(), QString());
    QCOMPARE(record.getErrors().last().code, 6);
}

void TestModemRecs::serverRefusesHost_data()
{
    QTest::addColumn<QString>("host");
    // A dash separates fields, so this host would be read as two tokens, my and server.example.
    QTest::newRow("dash") << "my-server.example";
    QTest::newRow("CR") << "a.b\rSIDEN";
    QTest::newRow("LF") << "a.b\n";
    // The NUL is appended as a QChar because a QString built from a C string stops at the first
    // NUL and would lose it.
    QTest::newRow("NUL") << QString("a.b") + QChar(0);
}

void TestModemRecs::serverRefusesHost()
{
    QFETCH(QString, host);
    DeviceRevision revision;
    SrvRec record = makeMainServer(&revision);
    QVERIFY(record.setServerName("good.host"));
    MessageCapture capture;
    QVERIFY(!record.setServerName(host));
    // The earlier name is still readable after a refusal, but that does not mean it can be sent,
    // as the empty requests below show.
    QCOMPARE(record.getServer(), QString("good.host"));
    QCOMPARE(record.getErrors().size(), 1);
    QCOMPARE(record.getErrors()[0].code, 7);
    QVERIFY(capture.contains("warning\tGSERV/SSERV : Incorrect server name"));
    // Nothing is sent until a host the request can carry is set.
    QCOMPARE(record.setRequest(), QString());
    QCOMPARE(record.getLastRequest(), QString());
    // setServer() applies the same host check, so adding a valid port does not get the name
    // accepted or lift the block.
    QVERIFY(!record.setServer(host + ":80"));
    QCOMPARE(record.setRequest(), QString());
    // Setting an acceptable name is enough to lift the block; no reset() is needed.
    QVERIFY(record.setServerName("good.host"));
    QCOMPARE(record.setRequest(), QString("SSERV-good.host:08025"));
}

void TestModemRecs::serverSetServer()
{
    DeviceRevision revision;
    SrvRec record = makeMainServer(&revision);
    MessageCapture capture;
    QVERIFY(record.setServer("c.d:1234"));
    QCOMPARE(record.getServer(), QString("c.d"));
    QCOMPARE(record.getPort(), 1234);
    // The host is stored before the port is read. The call fails, yet the server is already e.f
    // while the port stays 1234, so a false result does not mean that nothing changed.
    QVERIFY(!record.setServer("e.f:x"));
    QCOMPARE(record.getServer(), QString("e.f"));
    QCOMPARE(record.getPort(), 1234);
    QVERIFY(capture.contains("critical\tIncorrect Secondary port number x"));
    // Without a colon the text is refused before anything is stored, so e.f remains.
    QVERIFY(!record.setServer("g.h"));
    QCOMPARE(record.getServer(), QString("e.f"));
    QVERIFY(capture.contains("critical\tIncorrect Secondary server encoding g.h"));
    // setServer() reports these failures to the log only, unlike parse(), which adds them to the
    // record's error list.
    QVERIFY(record.getErrors().isEmpty());
    // reset() gives an empty name and port 8025, the same state a failed parse leaves.
    record.reset();
    QCOMPARE(record.getServer(), QString());
    QCOMPARE(record.getPort(), 8025);
}

void TestModemRecs::connectionRequest_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("request");
    // The time is sent as minutes since midnight, padded to four digits: 8 * 60 = 480 becomes
    // 0480, and 23:59 gives 23 * 60 + 59 = 1439.
    QTest::newRow("08:00") << QTime(8, 0) << "SCONH-0480";
    QTest::newRow("23:59") << QTime(23, 59) << "SCONH-1439";
    QTest::newRow("00:05") << QTime(0, 5) << "SCONH-0005";
    // 1 * 60 + 15 = 75; the 59 seconds are dropped, not rounded up.
    QTest::newRow("seconds ignored") << QTime(1, 15, 59) << "SCONH-0075";
}

void TestModemRecs::connectionRequest()
{
    QFETCH(QTime, time);
    QFETCH(QString, request);
    DeviceRevision revision;
    ConhRec record = makeRecord<ConhRec>(&revision, QorvFrame::SCONH, QorvFrame::GCONH);
    QCOMPARE(record.getExpectedTokenCount(), 3);
    QCOMPARE(record.getRequest(), QString("GCONH"));
    record.setConnectionTime(time);
    QCOMPARE(record.setRequest(), request);
    QCOMPARE(record.getLastRequest(), request);
    QVERIFY(record.isValid());
}

void TestModemRecs::connectionRefusesNullTime()
{
    DeviceRevision revision;
    ConhRec record = makeRecord<ConhRec>(&revision, QorvFrame::SCONH, QorvFrame::GCONH);
    record.setConnectionTime(QTime(8, 0));
    // Builds a good request first, so that the empty last request checked below proves that the
    // refusal cleared it.
    record.setRequest();
    record.setConnectionTime(QTime());
    QCOMPARE(record.setRequest(), QString());
    QCOMPARE(record.getLastRequest(), QString());
    // The refusal also makes the record invalid, not just the returned request empty.
    QVERIFY(!record.isValid());
    QCOMPARE(errorTexts(record), QStringList{"6 Incorrect Time value - packet creation [Blocked]"});
}

void TestModemRecs::connectionParse_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("0075") << "OK-CONH-0075" << true << QTime(1, 15) << QStringList();
    QTest::newRow("1439") << "OK-CONH-1439" << true << QTime(23, 59) << QStringList();
    // A day has 1440 minutes, so 1439 is the last one that gives a time. From 1440 on the answer
    // still counts as valid and adds no warning, but the time becomes null, and setRequest()
    // refuses a null time.
    QTest::newRow("1440 null") << "OK-CONH-1440" << true << QTime() << QStringList();
    QTest::newRow("1500 null") << "OK-CONH-1500" << true << QTime() << QStringList();
    // Text that is no number does the opposite: the record is invalid and the 6:30 set before
    // parsing is kept.
    QTest::newRow("no number keeps") << "OK-CONH-8h" << false << QTime(6, 30)
                                     << QStringList{"3 Incorrect Time connect encoding 8h [Continue]"};
}

void TestModemRecs::connectionParse()
{
    QFETCH(QString, answer);
    QFETCH(bool, valid);
    QFETCH(QTime, time);
    QFETCH(QStringList, warnings);
    DeviceRevision revision;
    ConhRec record = makeRecord<ConhRec>(&revision, QorvFrame::SCONH, QorvFrame::GCONH);
    record.setConnectionTime(QTime(6, 30));
    QCOMPARE(record.parse(VyrPacket::tokenize(answer)), valid);
    QCOMPARE(record.getConnectionTime(), time);
    QCOMPARE(errorTexts(record), warnings);
}

void TestModemRecs::gpsParse()
{
    DeviceRevision revision;
    GpsRec record = makeRecord<GpsRec>(&revision, QorvFrame::GSGPS, QorvFrame::GSGPS);
    QCOMPARE(record.getExpectedTokenCount(), 15);
    QCOMPARE(record.getRequest(), QString("GSGPS"));
    // There is nothing to set in this record, so both request methods return the same query word.
    QCOMPARE(record.setRequest(), QString("GSGPS"));
    QVERIFY(record.parse(VyrPacket::tokenize(kGpsAnswer)));
    QVERIFY(record.isValid());
    QCOMPARE(int(record.getGpsState()), 3);
    QVERIFY(record.getGpsFlag());
    // Dates are day, month, two-digit year: 150326 is 15 March 2026. The second pair is a leap
    // day, 29 February 2000.
    QCOMPARE(record.getFirstDateTime(), QDateTime(QDate(2026, 3, 15), QTime(9, 42)));
    QCOMPARE(record.getSecondDateTime(), QDateTime(QDate(2000, 2, 29), QTime(23, 59)));
    QCOMPARE(record.getTexts(), qMakePair(QString("FIX"), QString("3D")));
    QCOMPARE(record.getLatitude(), -1.553);
    QCOMPARE(record.getLongitude(), 47.2);
    QCOMPARE(record.getPosition(), qMakePair(-1.553, 47.2));
    QCOMPARE((QList<int>{record.getGpsValue1(), record.getGpsValue2(), record.getGpsValue3()}), (QList<int>{7, 8, 9}));

    // Unreadable numbers give 0 without a warning.
    QVERIFY(record.parse(VyrPacket::tokenize("OK-SGPS-s-0-150326-0942-150326-0942-a-b-x-M-v-w-z")));
    // The same record held 3, true and -1.553 from the first answer, so these zeros show that
    // unreadable fields overwrite old values instead of keeping them.
    QCOMPARE(int(record.getGpsState()), 0);
    QVERIFY(!record.getGpsFlag());
    QCOMPARE(record.getLatitude(), 0.0);
    QCOMPARE(record.getLongitude(), 0.0);
    QCOMPARE(int(record.getGpsValue1()), 0);
    QVERIFY(record.getErrors().isEmpty());
}

void TestModemRecs::gpsDates_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QDateTime>("expected");
    QTest::newRow("epoch") << "010170" << "0000" << QDateTime(QDate(1970, 1, 1), QTime(0, 0));
    // Two-digit years from 70 to 99 belong to the 1900s and lower ones to the 2000s: 99 is 1999,
    // while 69 in the next row is 2069.
    QTest::newRow("1999") << "311299" << "2359" << QDateTime(QDate(1999, 12, 31), QTime(23, 59));
    QTest::newRow("2069") << "010169" << "1200" << QDateTime(QDate(2069, 1, 1), QTime(12, 0));
    QTest::newRow("month 13") << "011326" << "1200" << QDateTime();
    QTest::newRow("hour 24") << "010126" << "2400" << QDateTime();
    QTest::newRow("short date") << "01016" << "1200" << QDateTime();
    // This text has the right length of six, and a number reader that accepts signs would take +1
    // as day 1. The setter therefore has to insist on digits.
    QTest::newRow("sign in date") << "+10126" << "1200" << QDateTime();
    QTest::newRow("empty") << "" << "" << QDateTime();
}

void TestModemRecs::gpsDates()
{
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QDateTime, expected);
    DeviceRevision revision;
    GpsRec record = makeRecord<GpsRec>(&revision, QorvFrame::GSGPS, QorvFrame::GSGPS);
    // A new record starts at 1 January 1970, 00:00, so a null result means that the bad pair
    // replaced that value.
    record.setFirstDateTime(date, time);
    QCOMPARE(record.getFirstDateTime(), expected);
    // An invalid QDateTime may still hold a valid date or time. isNull() makes sure that a refused
    // pair leaves neither half behind.
    QCOMPARE(record.getFirstDateTime().isNull(), !expected.isValid());
}

// reset() is only partial: the position and the first value survive it, while the second value,
// the texts and the dates go back to their starting state. Code that reuses a record must not take
// the remaining position for a fresh one.
void TestModemRecs::gpsResetKeepsPosition()
{
    DeviceRevision revision;
    GpsRec record = makeRecord<GpsRec>(&revision, QorvFrame::GSGPS, QorvFrame::GSGPS);
    // Checks the starting state before any answer: the date is the epoch and the flag is already
    // true.
    QCOMPARE(record.getFirstDateTime(), QDateTime(QDate(1970, 1, 1), QTime(0, 0)));
    QVERIFY(record.getGpsFlag());
    QVERIFY(record.parse(VyrPacket::tokenize(kGpsAnswer)));
    record.reset();
    QCOMPARE(record.getPosition(), qMakePair(-1.553, 47.2));
    QCOMPARE(int(record.getGpsValue1()), 7);
    QCOMPARE(int(record.getGpsValue2()), 0);
    QCOMPARE(record.getTexts(), qMakePair(QString(), QString()));
    QCOMPARE(record.getSecondDateTime(), QDateTime(QDate(1970, 1, 1), QTime(0, 0)));
}

// The moc output is included after the class because it holds the meta-object code for the
// Q_OBJECT class declared in this .cpp file.
VYR_TEST_CORE_MAIN(TestModemRecs)
#include "tst_modemrecs.moc"
