/*
 * Checks two power records: the three battery thresholds of PowrRec and the 17 charger parameters
 * of ChgcRec. Both are built through makeRecord, filled by setters or parse, and compared with
 * their defaults, their request text and their messages. They treat a bad field differently:
 * PowrRec puts all three thresholds back to the defaults, while ChgcRec resets just the parameter
 * concerned.
 */
#include "chgcrec.h"
#include "powrrec.h"

#include "recordfactory.h"
#include "testmain.h"

namespace {
// The order is that of ChgcRec::Parameter, which chargerValues walks from 0. The texts are plain
// decimal numbers without leading zeros, unlike the request, which writes 4 as 04.
const QStringList kChargerDefaults = {"10", "40", "10", "1100", "1215", "1450", "1365", "18", "24",
                                      "50", "45", "18", "15", "10", "4",    "2",    "7"};

ChgcRec makeCharger(DeviceRevision *revision)
{
    return makeRecord<ChgcRec>(revision, QorvFrame::GCHGC, QorvFrame::GCHGC);
}

QStringList chargerValues(const ChgcRec &record)
{
    QStringList values;
    for (int i = 0; i < ChgcRec::ParameterCount; ++i)
        values << QString::number(record.value(ChgcRec::Parameter(i)));
    return values;
}
} // namespace

class TestPowerRecs : public QObject
{
    Q_OBJECT

private slots:
    void powerRequest_data();
    void powerRequest();
    void powerParse_data();
    void powerParse();
    void chargerDefaults();
    void chargerParse_data();
    void chargerParse();
    void chargerSetters();
};

void TestPowerRecs::powerRequest_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QList<int>>("thresholds");
    QTest::addColumn<QString>("request");
    // The firmware decides the command word: 499 still needs the ADMIN$ prefix, 500 does not. An
    // empty list leaves the default thresholds in place.
    QTest::newRow("defaults 499") << "499" << QList<int>() << "ADMIN$SPOWR-120-113-112";
    QTest::newRow("defaults 500") << "500" << QList<int>() << "SPOWR-120-113-112";
    // Thresholds are padded to three digits but never cut: 5 becomes 005 and 1200 keeps its four
    // digits.
    QTest::newRow("widths are a minimum") << "424" << QList<int>{5, 1200, 99} << "ADMIN$SPOWR-005-1200-099";
    QTest::newRow("widths V5") << "509" << QList<int>{5, 1200, 99} << "SPOWR-005-1200-099";
}

void TestPowerRecs::powerRequest()
{
    QFETCH(QString, firmware);
    QFETCH(QList<int>, thresholds);
    QFETCH(QString, request);
    DeviceRevision revision;
    revision.setRevision(firmware);
    // The record gets the ADMIN_SPOWR code for old and new firmware alike, so the prefix must be
    // dropped by setRequest itself.
    PowrRec record = makeRecord<PowrRec>(&revision, QorvFrame::ADMIN_SPOWR, QorvFrame::GPOWR);
    QCOMPARE(record.getExpectedTokenCount(), 5);
    if (!thresholds.isEmpty()) {
        record.setGoodThreshold(ushort(thresholds[0]));
        record.setLowThreshold(ushort(thresholds[1]));
        record.setShutdownThreshold(ushort(thresholds[2]));
    }
    QCOMPARE(record.setRequest(), request);
    QCOMPARE(record.getLastRequest(), request);
    QCOMPARE(record.getRequest(), QString("GPOWR"));
}

void TestPowerRecs::powerParse_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QList<int>>("thresholds");
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("read") << "OK-POWR-125-115-110" << true << QList<int>{125, 115, 110} << QStringList();
    QTest::newRow("no range check") << "OK-POWR-1-0-999" << true << QList<int>{1, 0, 999} << QStringList();
    // One unreadable threshold discards the two good ones as well: 125 and 110 are not kept, and
    // all three become 120, 113 and 112.
    QTest::newRow("bad low") << "OK-POWR-125-x-110" << false << QList<int>{120, 113, 112}
                             << QStringList{"3 Incorrect low battery threshold encoding x [Continue]"};
    QTest::newRow("bad good and shutdown")
        << "OK-POWR-g-115-s" << false << QList<int>{120, 113, 112}
        << QStringList{"3 Incorrect good battery threshold encoding g [Continue]",
                       "3 Incorrect shutdown battery threshold encoding s [Continue]"};
    // The absent token is read as an empty text and reported like a wrong number, hence the two
    // spaces in the message.
    QTest::newRow("missing field") << "OK-POWR-125-115" << false << QList<int>{120, 113, 112}
                                   << QStringList{"3 Incorrect shutdown battery threshold encoding  [Continue]"};
}

void TestPowerRecs::powerParse()
{
    QFETCH(QString, answer);
    QFETCH(bool, valid);
    QFETCH(QList<int>, thresholds);
    QFETCH(QStringList, warnings);
    DeviceRevision revision;
    PowrRec record = makeRecord<PowrRec>(&revision, QorvFrame::ADMIN_SPOWR, QorvFrame::GPOWR);
    // These start values differ from the defaults and from the answers, so the test can tell a
    // reset from a field that was left alone.
    record.setGoodThreshold(130);
    record.setLowThreshold(131);
    record.setShutdownThreshold(132);
    QCOMPARE(record.parse(VyrPacket::tokenize(answer)), valid);
    QCOMPARE(record.isValid(), valid);
    QCOMPARE((QList<int>{record.getGoodThreshold(), record.getLowThreshold(), record.getShutdownThreshold()}),
             thresholds);
    QCOMPARE(errorTexts(record), warnings);
}

void TestPowerRecs::chargerDefaults()
{
    DeviceRevision revision;
    ChgcRec record = makeCharger(&revision);
    // Two leading tokens, OK and CHGC, and the 17 parameters.
    QCOMPARE(record.getExpectedTokenCount(), 19);
    QCOMPARE(record.getSetWord(), QString("GCHGC"));
    QCOMPARE(chargerValues(record), kChargerDefaults);
    QCOMPARE(record.getRequest(), QString("GCHGC"));
    QCOMPARE(record.setRequest(), QString("GCHGC-10-40-10-1100-1215-1450-1365-18-24-50-45-18-15-10-04-02-07"));
}

void TestPowerRecs::chargerParse_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("warning");
    QTest::newRow("all in range") << 0 << "12" << "12" << QString();
    QTest::newRow("charge current 60") << 1 << "60" << "40" << "4 Courant de charge nominal : incorrect value 60 [20..50]";
    // Both ends of a range count as valid. 19 is one below the limit, and the default 40 is stored
    // instead.
    QTest::newRow("charge current 19") << 1 << "19" << "40" << "4 Courant de charge nominal : incorrect value 19 [20..50]";
    QTest::newRow("boost voltage no number")
        << 5 << "14x0" << "1450" << "3 Incorrect Tension nominale de charge boost en état CV encoding 14x0";
    QTest::newRow("precondition current range")
        << 0 << "21" << "10" << "4 Courant de préconditionnement (CC) : incorrect value 21 [8..20]";
    QTest::newRow("last parameter") << 16 << "11" << "7"
                                    << "4 Temps maximum passé quotidiennement dans l'état CV : incorrect value 11 [3..10]";
    // The message shows the full 70000. Cut to 16 bits it would be 70000 - 65536 = 4464, so the
    // number is checked before it is narrowed.
    QTest::newRow("past 16 bits") << 3 << "70000" << "1100"
                                  << "4 Tension nécessaire au courant de préconditionnement : incorrect value 70000 [1000..1200]";
}

void TestPowerRecs::chargerParse()
{
    QFETCH(int, index);
    QFETCH(QString, field);
    QFETCH(QString, stored);
    QFETCH(QString, warning);
    // Every other parameter differs from its default, so a fallback shows.
    QStringList fields = {"9",  "21", "9",  "1001", "1181", "1401", "1341", "6", "6",
                          "36", "31", "11", "6",    "6",    "3",    "3",    "4"};
    fields[index] = field;
    DeviceRevision revision;
    ChgcRec record = makeCharger(&revision);
    const bool valid = warning.isEmpty();
    QCOMPARE(record.parse(VyrPacket::tokenize("OK-CHGC-" + fields.join('-'))), valid);
    QCOMPARE(record.isValid(), valid);
    QStringList expected = fields;
    // Just the faulty parameter may fall back to its default. Comparing the rest as text works
    // because the fields above have no leading zeros.
    expected[index] = stored;
    QCOMPARE(chargerValues(record), expected);
    QCOMPARE(errorTexts(record), valid ? QStringList() : QStringList{warning});
}

void TestPowerRecs::chargerSetters()
{
    DeviceRevision revision;
    ChgcRec record = makeCharger(&revision);
    // A setter ignores a value out of range and keeps the present one, here the default 40,
    // whereas the limit 50 itself is accepted.
    record.setChargeCurrent(51);
    QCOMPARE(int(record.getChargeCurrent()), 40);
    record.setChargeCurrent(50);
    QCOMPARE(int(record.getChargeCurrent()), 50);
    record.setColdResumeTemperature(4);
    QCOMPARE(int(record.getColdResumeTemperature()), 15);
    // The precondition current has no range check of its own.
    record.setPreconditionCurrent(99);
    QCOMPARE(int(record.getPreconditionCurrent()), 99);
    // Setters refuse silently: the rejected 51 and 4 leave no error, unlike the same kind of fault
    // in parse.
    QVERIFY(record.getErrors().isEmpty());
    // setDefaults also replaces the 99, which parse would have refused because its limits there
    // are 8 to 20.
    record.setDefaults();
    QCOMPARE(chargerValues(record), kChargerDefaults);
}

VYR_TEST_CORE_MAIN(TestPowerRecs)
#include "tst_powerrecs.moc"
