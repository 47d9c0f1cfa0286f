/*
 * Checks the two records that tell what a device is: IdenRec, with an identification text and a
 * revision, and FwrvRec, with a revision, a beta mark and a GPRS profile. IdenRec brings its text
 * into the form the frame needs as soon as it is set, so setters, answers and requests share one
 * stored form. FwrvRec asks by indice and reads the answer field by field; a wrong token count or
 * indice refuses it, while other unreadable fields are only noted. Both depend on a
 * DeviceRevision, whose radar flag sets the width of the identification.
 */
#include "fwrvrec.h"
#include "idenrec.h"

#include "messagecapture.h"
#include "recordfactory.h"
#include "testmain.h"

class TestIdentityRecs : public QObject
{
    Q_OBJECT

private slots:
    void initialIdentificationFollowsTheDeviceType();
    void setIdentification_data();
    void setIdentification();
    void setRevision_data();
    void setRevision();
    void gidenAnswer_data();
    void gidenAnswer();
    void sidenRequest();
    void gfwrvRequest();
    void gfwrvAnswer_data();
    void gfwrvAnswer();
    void gfwrvOtherIndiceIsLogged();
};

void TestIdentityRecs::initialIdentificationFollowsTheDeviceType()
{
    DeviceRevision revision;
    // The flag must be set before the record is made, because the constructor already fills the
    // identification with blanks: 16 for a radar, 32 otherwise.
    revision.setRadarDevice(true);
    const auto radar = makeRecord<IdenRec>(&revision, QorvFrame::SIDEN, QorvFrame::GIDEN);
    QCOMPARE(radar.getIdentification(), QString(16, ' '));
    QCOMPARE(radar.getRevision(), QString());
    QCOMPARE(radar.getMinorRevision(), QString("0"));
    revision.setRadarDevice(false);
    const auto display = makeRecord<IdenRec>(&revision, QorvFrame::SIDEN, QorvFrame::GIDEN);
    QCOMPARE(display.getIdentification(), QString(32, ' '));
}

// Text is trimmed, its dashes become underscores, and it is then cut or filled with blanks to the
// full width. "RADAR-12" has 8 characters, so 8 blanks follow for a radar and 24 for a display.
// Dashes must go because they separate the tokens of a frame.
void TestIdentityRecs::setIdentification_data()
{
    QTest::addColumn<bool>("radar");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    // Forty characters exceed both widths, so each kind of device has something to cut.
    const QString forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
    QTest::newRow("radar trim and dash") << true << "  RADAR-12  " << "RADAR_12" + QString(8, ' ');
    QTest::newRow("display trim and dash") << false << "  RADAR-12  " << "RADAR_12" + QString(24, ' ');
    QTest::newRow("radar cut") << true << forty << forty.left(16);
    QTest::newRow("display cut") << false << forty << forty.left(32);
    QTest::newRow("every dash") << true << "-A--B-" << "_A__B_" + QString(10, ' ');
    QTest::newRow("inner spaces kept") << true << "SIGN 1" << "SIGN 1" + QString(10, ' ');
}

void TestIdentityRecs::setIdentification()
{
    QFETCH(bool, radar);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    DeviceRevision revision;
    revision.setRadarDevice(radar);
    auto record = makeRecord<IdenRec>(&revision, QorvFrame::SIDEN, QorvFrame::GIDEN);
    record.setIdentification(text);
    QCOMPARE(record.getIdentification(), stored);
}

// The text is split at a comma if there is one, else at a dot; without either, the minor part is
// "0". A major part that starts with 0 gets a 5 in place of that first character. Thus "012"
// becomes "512", and "0,12" becomes major "5" with minor "12".
void TestIdentityRecs::setRevision_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("major");
    QTest::addColumn<QString>("minor");
    QTest::addColumn<bool>("corrected");
    QTest::newRow("211") << "211" << "211" << "0" << false;
    QTest::newRow("comma") << "5,12" << "5" << "12" << false;
    QTest::newRow("comma wins over dot") << "2.11,3" << "2.11" << "3" << false;
    // The minor part stays text, so its leading zero is kept.
    QTest::newRow("dot") << "4.07" << "4" << "07" << false;
    QTest::newRow("leading zero") << "012" << "512" << "0" << true;
    QTest::newRow("zero major") << "0,12" << "5" << "12" << true;
    QTest::newRow("only the first zero") << "0012" << "5012" << "0" << true;
    // The parts are not checked for being numbers.
    QTest::newRow("no number kept") << "abc" << "abc" << "0" << false;
}

void TestIdentityRecs::setRevision()
{
    QFETCH(QString, text);
    QFETCH(QString, major);
    QFETCH(QString, minor);
    QFETCH(bool, corrected);
    DeviceRevision revision;
    auto record = makeRecord<IdenRec>(&revision, QorvFrame::SIDEN, QorvFrame::GIDEN);
    MessageCapture capture;
    record.setRevision(text);
    QCOMPARE(record.getRevision(), major);
    QCOMPARE(record.getMinorRevision(), minor);
    // Compared with the column instead of only being required, so a correction logged without need
    // fails too.
    QCOMPARE(capture.contains("Major revision corrected"), corrected);
}

void TestIdentityRecs::gidenAnswer_data()
{
    QTest::addColumn<QStringList>("tokens");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("major");
    QTest::addColumn<QString>("identification");
    QTest::addColumn<QStringList>("errors");
    QTest::newRow("answer") << QStringList{"OK", "IDEN", "511", "SIGN 1"} << true << "511"
                            << "SIGN 1" + QString(10, ' ') << QStringList();
    // An answer passes through the same rules as the setters: the zero becomes 5 and the dash an
    // underscore. "S-2" can reach the record as one token only because the list is given
    // ready-made; splitting a frame would cut it in two.
    QTest::newRow("V5 leading zero") << QStringList{"OK", "IDEN", "0,12", "S-2"} << true << "5"
                                     << "S_2" + QString(13, ' ') << QStringList();
    // The revision is taken before the token count is checked, so 499 is stored although the
    // answer is refused. The identification still holds the earlier text.
    QTest::newRow("short answer keeps the revision read")
        << QStringList{"OK", "IDEN", "499"} << false << "499" << "OLD" + QString(13, ' ')
        << QStringList{"1 Incorrect field number=3 expected 4"};
}

void TestIdentityRecs::gidenAnswer()
{
    QFETCH(QStringList, tokens);
    QFETCH(bool, valid);
    QFETCH(QString, major);
    QFETCH(QString, identification);
    QFETCH(QStringList, errors);
    DeviceRevision revision;
    auto record = makeRecord<IdenRec>(&revision, QorvFrame::SIDEN, QorvFrame::GIDEN);
    // Gives the record a known text, so that a refused answer can be seen to leave it alone.
    record.setIdentification("OLD");
    QCOMPARE(record.parse(QVariantList(tokens.cbegin(), tokens.cend())), valid);
    QCOMPARE(record.isValid(), valid);
    QCOMPARE(record.getRevision(), major);
    QCOMPARE(record.getIdentification(), identification);
    QCOMPARE(errorTexts(record), errors);
}

void TestIdentityRecs::sidenRequest()
{
    DeviceRevision revision;
    auto record = makeRecord<IdenRec>(&revision, QorvFrame::SIDEN, QorvFrame::GIDEN);
    record.setIdentification("SIGN 1");
    MessageCapture capture;
    // The blanks are sent as well, making 6 + 16 = 22 characters. The width is 16 although no flag
    // was set, so a fresh DeviceRevision counts as a radar here.
    const QString expected = "SIDEN-SIGN 1" + QString(10, ' ');
    QCOMPARE(record.setRequest(), expected);
    QCOMPARE(record.getLastRequest(), expected);
    QVERIFY(capture.contains("Packet=[" + expected + "]"));
    QCOMPARE(record.getRequest(), QString("GIDEN"));
}

void TestIdentityRecs::gfwrvRequest()
{
    DeviceRevision revision;
    auto record = makeRecord<FwrvRec>(&revision, QorvFrame::GFWRV, QorvFrame::GFWRV);
    QCOMPARE(record.getExpectedTokenCount(), 5);
    // The indice starts at 0, and the text is built anew at each call, so a changed indice shows
    // in the next request at once.
    QCOMPARE(record.setRequest(), QString("GFWRV-0"));
    record.setIndice(12);
    QCOMPARE(record.setRequest(), QString("GFWRV-12"));
    QCOMPARE(record.getLastRequest(), QString("GFWRV-12"));
}

// The major part is decimal and the minor part hexadecimal, so "5.1A" gives 5 and 26, and "4,12"
// gives 4 and 18. A sixth token, if present, is the profile; otherwise that is 0. The beta mark is
// 1 until one is read, which is why refused rows expect 1.
void TestIdentityRecs::gfwrvAnswer_data()
{
    QTest::addColumn<QStringList>("tokens");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("beta");
    QTest::addColumn<int>("profile");
    QTest::addColumn<QString>("revisionToken");
    QTest::addColumn<QStringList>("errors");
    QTest::newRow("hexadecimal minor") << QStringList{"OK", "FWRV", "0", "5.1A", "0"} << true << 5 << 26 << 0 << 0
                                       << "5.1A" << QStringList();
    QTest::newRow("12 is 18") << QStringList{"OK", "FWRV", "0", "4,12", "1", "3"} << true << 4 << 18 << 1 << 3
                              << "4,12" << QStringList();
    QTest::newRow("no separator") << QStringList{"OK", "FWRV", "0", "211", "1"} << true << 211 << 0 << 1 << 0
                                  << "211" << QStringList();
    // A revision that cannot be read does not refuse the answer. The major part read so far is
    // kept, the revision token stays empty, and the fields behind it are still read, here the
    // profile 2.
    QTest::newRow("bad minor keeps the major") << QStringList{"OK", "FWRV", "0", "5.G1", "0", "2"} << true << 5 << 0
                                               << 0 << 2 << ""
                                               << QStringList{"3 Incorrect revision encoding 5.G1 - [Continue]"};
    QTest::newRow("bad major") << QStringList{"OK", "FWRV", "0", "X.1", "0"} << true << 0 << 0 << 0 << 0 << ""
                               << QStringList{"3 Incorrect revision encoding X.1 - [Continue]"};
    // Unreadable marks fall back to their starting values, beta 1 and profile 0, and each adds its
    // own entry.
    QTest::newRow("bad beta and profile") << QStringList{"OK", "FWRV", "0", "5.1", "b", "p"} << true << 5 << 1 << 1
                                          << 0 << "5.1"
                                          << QStringList{"3 Incorrect beta mark encoding b - [Continue]",
                                                         "3 Incorrect gprs profil encoding p - [Continue]"};
    // A bad indice ends the reading before the revision, so all later fields keep their starting
    // values and the answer is invalid.
    QTest::newRow("bad indice") << QStringList{"OK", "FWRV", "X", "5.1A", "0"} << false << 0 << 0 << 1 << 0 << ""
                                << QStringList{"3 Incorrect indice encoding X [continue]"};
    QTest::newRow("four tokens") << QStringList{"OK", "FWRV", "0", "5.1A"} << false << 0 << 0 << 1 << 0 << ""
                                 << QStringList{"1 Incorrect field number=4 expected 5 (or 6)"};
    QTest::newRow("seven tokens") << QStringList{"OK", "FWRV", "0", "5.1A", "0", "1", "2"} << false << 0 << 0 << 1
                                  << 0 << "" << QStringList{"1 Incorrect field number=7 expected 5 (or 6)"};
}

void TestIdentityRecs::gfwrvAnswer()
{
    QFETCH(QStringList, tokens);
    QFETCH(bool, valid);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, beta);
    QFETCH(int, profile);
    QFETCH(QString, revisionToken);
    QFETCH(QStringList, errors);
    DeviceRevision revision;
    // The first answer parsed below leaves 7, 255, 5 and 9 in the record, values no row expects,
    // so a field that is not reset shows up.
    auto record = makeRecord<FwrvRec>(&revision, QorvFrame::GFWRV, QorvFrame::GFWRV);
    // A previous answer must not leak into this one.
    QVERIFY(record.parse(VyrPacket::tokenize("OK-FWRV-0-7.FF-5-9")));
    QCOMPARE(record.parse(QVariantList(tokens.cbegin(), tokens.cend())), valid);
    QCOMPARE(record.isValid(), valid);
    QCOMPARE(record.getMajor(), major);
    QCOMPARE(record.getMinor(), minor);
    QCOMPARE(record.getBetaMark(), beta);
    QCOMPARE(record.getGprsProfile(), profile);
    QCOMPARE(record.getRevisionToken(), revisionToken);
    QCOMPARE(errorTexts(record), errors);
}

void TestIdentityRecs::gfwrvOtherIndiceIsLogged()
{
    DeviceRevision revision;
    auto record = makeRecord<FwrvRec>(&revision, QorvFrame::GFWRV, QorvFrame::GFWRV);
    MessageCapture capture;
    // The record asked for indice 0 and the answer carries 3. It is accepted and the new indice
    // stored; the mismatch goes to the log, not to the record's error list.
    QVERIFY(record.parse(VyrPacket::tokenize("OK-FWRV-3-5.01-0")));
    QCOMPARE(record.getIndice(), 3);
    QVERIFY(capture.contains("Indice command 3 possibly corrupted - [Ignore]"));
    QVERIFY(record.getErrors().isEmpty());
}

VYR_TEST_CORE_MAIN(TestIdentityRecs)
#include "tst_identityrecs.moc"
