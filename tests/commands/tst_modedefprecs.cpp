/*
 * Checks how two settings records turn their fields into dash-separated request words and read
 * device answers back into the same fields. Each _data() method fills a table, and Qt Test runs
 * the method of the same name once per row, fetching the columns by name. Every run builds its own
 * DeviceRevision and record, so nothing carries over between rows. The answer tests load known
 * values before parsing, which shows whether a rejected answer changes a field or leaves it alone.
 */
#include "defprec.h"
#include "moderec.h"

#include "recordfactory.h"
#include "testmain.h"

class TestModeDefpRecs : public QObject
{
    Q_OBJECT

private slots:
    void smodeRequest_data();
    void smodeRequest();
    void gmodeAnswer_data();
    void gmodeAnswer();
    void answerKeepsTheBlinkingFlag();
    void defpRequestsAndAnswers_data();
    void defpRequestsAndAnswers();
};

void TestModeDefpRecs::smodeRequest_data()
{
    QTest::addColumn<int>("reference");
    QTest::addColumn<int>("displayMode");
    QTest::addColumn<bool>("flash");
    QTest::addColumn<bool>("scheduled");
    QTest::addColumn<bool>("blinking");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("request");
    QTest::newRow("defaults") << 0 << 0 << false << false << false << 0 << "SMODE-ABS-SML-PRM-KM";
    // With flash off the third word is PRM even though the scheduled and blinking flags are both
    // true. The words come in the order reference, display mode, flash, unit.
    QTest::newRow("flash off ignores the flags") << 1 << 4 << false << true << true << 1 << "SMODE-DIF-NON-PRM-ML";
    // With flash on, two flags pick one word: scheduled gives PHS when steady and CLS when
    // blinking, unscheduled gives PHA when steady and CLA when blinking.
    QTest::newRow("scheduled steady") << 0 << 1 << true << true << false << 2 << "SMODE-ABS-PTS-PHS-NO";
    QTest::newRow("scheduled blinking") << 0 << 2 << true << true << true << 0 << "SMODE-ABS-CSG-CLS-KM";
    QTest::newRow("always blinking") << 0 << 3 << true << false << true << 0 << "SMODE-ABS-SMH-CLA-KM";
    QTest::newRow("always steady") << 0 << 0 << true << false << false << 0 << "SMODE-ABS-SML-PHA-KM";
    // An index past its list falls back to the first word, so 7, 7 and 5 give ABS, SML and KM, and
    // the request is still built.
    QTest::newRow("out of the lists") << 7 << 7 << false << false << false << 5 << "SMODE-ABS-SML-PRM-KM";
}

void TestModeDefpRecs::smodeRequest()
{
    QFETCH(int, reference);
    QFETCH(int, displayMode);
    QFETCH(bool, flash);
    QFETCH(bool, scheduled);
    QFETCH(bool, blinking);
    QFETCH(int, unit);
    QFETCH(QString, request);
    // The request must be the same on both sides of the V5 boundary. This includes PTS, which a V5
    // record refuses in an answer but still writes in a request.
    for (const QString firmware : {"499", "500"}) {
        DeviceRevision revision;
        revision.setRevision(firmware);
        auto record = makeRecord<ModeRec>(&revision, QorvFrame::SMODE, QorvFrame::GMODE);
        record.setSpeedReference(ushort(reference));
        record.setDisplayMode(ushort(displayMode));
        record.setFlashEnabled(flash);
        record.setFlashScheduled(scheduled);
        record.setFlashBlinking(blinking);
        record.setUnit(ushort(unit));
        QCOMPARE(record.setRequest(), request);
        // setRequest() also remembers what it built, while getRequest() is the bare query word and
        // does not depend on the fields.
        QCOMPARE(record.getLastRequest(), request);
        QCOMPARE(record.getRequest(), QString("GMODE"));
    }
}

void TestModeDefpRecs::gmodeAnswer_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QStringList>("tokens");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QList<int>>("values"); // reference, display mode, flash, scheduled, unit
    QTest::addColumn<QStringList>("errors");
    QTest::newRow("all fields") << "499" << QStringList{"OK", "MODE", "DIF", "SMH", "PHS", "ML"} << true
                                << QList<int>{1, 3, 1, 1, 1} << QStringList();
    // CLA means flash on but not scheduled, hence 1 and 0 in the third and fourth values.
    QTest::newRow("PTS before V5") << "499" << QStringList{"OK", "MODE", "ABS", "PTS", "CLA", "NO"} << true
                                   << QList<int>{0, 1, 1, 0, 2} << QStringList();
    // The refused mode ends as 0, neither the 1 that PTS stands for nor the 2 loaded beforehand.
    QTest::newRow("PTS on V5") << "500" << QStringList{"OK", "MODE", "ABS", "PTS", "PRM", "KM"} << false
                               << QList<int>{0, 0, 0, 0, 0}
                               << QStringList{"7 Display mode PTS not supported by V5 firmware"};
    // A bad keyword leaves its field at the loaded value and parsing goes on, so one answer can
    // report four errors. Matching is case-sensitive: abs is refused where ABS is accepted.
    QTest::newRow("every bad keyword named")
        << "499" << QStringList{"OK", "MODE", "abs", "XXX", "PHX", "MI"} << false << QList<int>{1, 2, 1, 1, 1}
        << QStringList{"4 Incorrect field abs", "4 Incorrect field XXX", "4 Incorrect field PHX",
                       "4 Incorrect field MI"};
    // The expected 6 counts OK and MODE too. A short answer is invalid, yet ABS and NON are stored
    // as 0 and 4, and only the absent flash and unit words leave the loaded values.
    QTest::newRow("short answer keeps what was read")
        << "499" << QStringList{"OK", "MODE", "ABS", "NON"} << false << QList<int>{0, 4, 1, 1, 1}
        << QStringList{"1 Incorrect field number=4 expected 6"};
    QTest::newRow("no field") << "500" << QStringList{"OK", "MODE"} << false << QList<int>{1, 2, 1, 1, 1}
                              << QStringList{"1 Incorrect field number=2 expected 6"};
}

void TestModeDefpRecs::gmodeAnswer()
{
    QFETCH(QString, firmware);
    QFETCH(QStringList, tokens);
    QFETCH(bool, valid);
    QFETCH(QList<int>, values);
    QFETCH(QStringList, errors);
    DeviceRevision revision;
    revision.setRevision(firmware);
    auto record = makeRecord<ModeRec>(&revision, QorvFrame::SMODE, QorvFrame::GMODE);
    // These starting values are the 1, 2, 1, 1, 1 that the rows expect wherever an answer must not
    // touch a field.
    record.setSpeedReference(1);
    record.setDisplayMode(2);
    record.setFlashEnabled(true);
    record.setFlashScheduled(true);
    record.setUnit(1);
    QCOMPARE(record.parse(QVariantList(tokens.cbegin(), tokens.cend())), valid);
    QCOMPARE(record.isValid(), valid);
    QCOMPARE(errorTexts(record), errors);
    const QList<int> stored{record.getSpeedReference(), record.getDisplayMode(), record.getFlashEnabled(),
                            record.getFlashScheduled(), record.getUnit()};
    QCOMPARE(stored, values);
}

// CLS switches flash and scheduling on but does not touch the blinking flag. That flag was set to
// false, so the next request says PHS; a caller that wants CLS again has to set blinking itself.
void TestModeDefpRecs::answerKeepsTheBlinkingFlag()
{
    DeviceRevision revision;
    auto record = makeRecord<ModeRec>(&revision, QorvFrame::SMODE, QorvFrame::GMODE);
    record.setFlashBlinking(false);
    QVERIFY(record.parse(VyrPacket::tokenize("OK-MODE-ABS-SML-CLS-KM")));
    QCOMPARE(record.setRequest(), QString("SMODE-ABS-SML-PHS-KM"));
}

void TestModeDefpRecs::defpRequestsAndAnswers_data()
{
    QTest::addColumn<QStringList>("tokens");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QStringList>("errors");
    // The period is padded to two digits in the request, so 7 becomes 07.
    QTest::newRow("7") << QStringList{"OK", "DEFP", "7"} << true << "SDEFP-07" << QStringList();
    QTest::newRow("99") << QStringList{"OK", "DEFP", "99"} << true << "SDEFP-99" << QStringList();
    // 0 and 100 lie just outside the accepted range, whose upper end is 99. A refused value leaves
    // the earlier 5 in place, and the request still carries it.
    QTest::newRow("0") << QStringList{"OK", "DEFP", "0"} << false << "SDEFP-05"
                       << QStringList{"4 Incorrect Default period value 0 [Continue]"};
    QTest::newRow("100") << QStringList{"OK", "DEFP", "100"} << false << "SDEFP-05"
                         << QStringList{"4 Incorrect Default period value 100 [Continue]"};
    // 65541 is 65536 + 5, so cutting it to 16 bits before the range check would let it pass as 5.
    // The request would look the same either way; only the validity and the error show the
    // difference.
    QTest::newRow("65541 is no 5") << QStringList{"OK", "DEFP", "65541"} << false << "SDEFP-05"
                                   << QStringList{"4 Incorrect Default period value 65541 [Continue]"};
    // Unreadable text is error 3, a number out of range is error 4 and a wrong token count is
    // error 1.
    QTest::newRow("not a number") << QStringList{"OK", "DEFP", "X"} << false << "SDEFP-05"
                                  << QStringList{"3 Incorrect Default period encoding X [Continue]"};
    QTest::newRow("short") << QStringList{"OK", "DEFP"} << false << "SDEFP-05"
                           << QStringList{"1 Incorrect field number=2 expected 3"};
}

void TestModeDefpRecs::defpRequestsAndAnswers()
{
    QFETCH(QStringList, tokens);
    QFETCH(bool, valid);
    QFETCH(QString, request);
    QFETCH(QStringList, errors);
    DeviceRevision revision;
    auto record = makeRecord<DefpRec>(&revision, QorvFrame::SDEFP, QorvFrame::GDEFP);
    // Gives the record a valid 5 first, so that the failing rows can prove it survives.
    QVERIFY(record.parse(VyrPacket::tokenize("OK-DEFP-5")));
    QCOMPARE(record.parse(QVariantList(tokens.cbegin(), tokens.cend())), valid);
    QCOMPARE(record.isValid(), valid);
    QCOMPARE(errorTexts(record), errors);
    QCOMPARE(record.setRequest(), request);
    QCOMPARE(record.getRequest(), QString("GDEFP"));
}

// The test class is declared in a .cpp file, so its moc output must be included here for the
// Q_OBJECT code to be compiled.
VYR_TEST_CORE_MAIN(TestModeDefpRecs)
#include "tst_modedefprecs.moc"
