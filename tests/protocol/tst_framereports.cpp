/*
 * Checks how QorvFrame packs hardware settings into one configuration word and turns them into
 * French report lines, and how it keeps and formats luminosity curves. RemoteDownloadStatus is
 * tested beside it, for the codes it parses and the texts it gives back. Most tests put a raw
 * value in and compare the complete text or word that comes out, so a change of wording, field
 * order or bit position shows up here. Each test works on objects of its own and does not depend
 * on the order of the slots.
 */
#include "qorvframe.h"
#include "remotedownloadstatus.h"

#include "messagecapture.h"
#include "testmain.h"

// Hardware configuration word, identity report, remote download status, luminosity maps.
class TestFrameReports : public QObject
{
    Q_OBJECT

private slots:
    void identityReportOfWordZero();
    void bitFieldSettersKeepOtherBits();
    void fieldGetters();
    void configurationWordText();
    void modelNames();
    void antennaCompatibility_data();
    void antennaCompatibility();
    void luminosityLevelText();
    void simAndNetworkTexts();
    void flashStatus_data();
    void flashStatus();
    void downloadState();
    void luminosityDefaults();
    void luminosityRequest_data();
    void luminosityRequest();
    void luminosityCurveReplacement();
};

void TestFrameReports::identityReportOfWordZero()
{
    QorvFrame frame;
    // Zero is a valid configuration and still gives all seven lines, with the first name of each
    // field.
    frame.setConfigurationWord(0);
    const QStringList expected = {
        "Modem :GC864 / Auto", "Afficheur texte :Non", "Fabricant afficheur numérique :Vasktel",
        "Couleur afficheur numérique :Bicolore", "Symbole alternatif :Danger", "Fabricant afficheur texte :Inconnu",
        "Type de module radar :Vasktel",
    };
    QCOMPARE(frame.getIdentityReport(), expected);

    // Bits 0 and 1 hold the modem, bit 2 the text display, bits 3 and 4 the numeric display maker,
    // bit 5 monochrome, bit 6 the smiley, bits 8 and 9 the text display maker, and the radar
    // module starts at bit 10. The word is 0x66D here, and every line differs from the report of
    // word 0.
    frame.setConfigurationWord(0x1 | 0x4 | (1 << 3) | 0x20 | 0x40 | (2 << 8) | (1 << 10));
    const QStringList all = {
        "Modem :UC864", "Afficheur texte :Oui", "Fabricant afficheur numérique :Donartech",
        "Couleur afficheur numérique :Monochrone", "Symbole alternatif :Smiley", "Fabricant afficheur texte :Revuvig",
        "Type de module radar :AMG",
    };
    QCOMPARE(frame.getIdentityReport(), all);
}

void TestFrameReports::bitFieldSettersKeepOtherBits()
{
    QorvFrame frame;
    const uint others = 0xfffff0ffu & ~0x300u;
    // The field starts at 1 and is then set to 2. A setter that only added bits without clearing
    // the old ones would give 3.
    frame.setConfigurationWord(others | (1u << 8));
    frame.setTextDisplayMaker(2);
    QCOMPARE(frame.getTextDisplayMaker(), 2);
    QCOMPARE(frame.getConfigurationWord() & ~0x300u, others & ~0x300u);

    // Bit 7 and the bits from 12 up belong to none of the setters called below, so they must come
    // through unchanged. The final word is 0xFFFFF4F7.
    frame.setConfigurationWord(0x80u | 0xfffff000u);
    frame.setModemType(3);
    frame.setTextDisplayConnected(1);
    frame.setNumericDisplayMaker(2);
    frame.setNumericDisplayMonochrome(1);
    frame.setSmileySymbol(1);
    frame.setRadarModuleType(1);
    QCOMPARE(frame.getConfigurationWord(), 0xfffff000u | 0x80u | 0x3u | 0x4u | (2u << 3) | 0x20u | 0x40u | (1u << 10));
    frame.setSmileySymbol(0);
    QVERIFY(!frame.isSmileySymbol());
    QVERIFY(frame.getConfigurationWord() & 0x80u);
}

void TestFrameReports::fieldGetters()
{
    QorvFrame frame;
    // These values have no name in the report. The getters still return the raw numbers, and only
    // the text falls back to "Inconnu".
    frame.setConfigurationWord(0x2 | (3 << 3) | (3 << 8) | (2 << 10));
    QCOMPARE(frame.getModemType(), 2);
    QCOMPARE(frame.getNumericDisplayMaker(), 3);
    QVERIFY(frame.isNumericDisplayBicolor());
    QCOMPARE(frame.getTextDisplayMaker(), 3);
    QCOMPARE(frame.getRadarModuleType(), 2);
    QVERIFY(!frame.isConfigurationWordEmpty());
    const QStringList report = frame.getIdentityReport();
    QCOMPARE(report.at(0), QString("Modem :Inconnu"));
    QCOMPARE(report.at(2), QString("Fabricant afficheur numérique :Inconnu"));
    QCOMPARE(report.at(6), QString("Type de module radar :Inconnu"));
}

void TestFrameReports::configurationWordText()
{
    QorvFrame frame;
    QVERIFY(frame.setConfigurationWordText("1A4"));
    QCOMPARE(frame.getConfigurationWord(), 0x1a4u);
    // Text that is not hexadecimal returns false and also resets the word to 0, so the 0x1a4 read
    // before is lost.
    QVERIFY(!frame.setConfigurationWordText("XYZ"));
    QCOMPARE(frame.getConfigurationWord(), 0u);
    QVERIFY(frame.isConfigurationWordEmpty());
}

void TestFrameReports::modelNames()
{
    QorvFrame frame;
    QCOMPARE(frame.getMemoryModuleName(), QString("inconnu"));
}

void TestFrameReports::antennaCompatibility_data()
{
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("remote");
    QTest::addColumn<bool>("compatible");
    // The local antenna comes first and the relation is not symmetric: a local RM1 accepts a
    // remote RM3, but a local RM3 refuses a remote RM1. RM2 accepts RM4 in the same way, and the
    // other accepted rows have equal names.
    QTest::newRow("RM1 RM3") << "RM1" << "RM3" << true;
    QTest::newRow("RM1 RM1") << "RM1" << "RM1" << true;
    QTest::newRow("RM3 RM1") << "RM3" << "RM1" << false;
    QTest::newRow("RM2 RM4") << "RM2" << "RM4" << true;
    QTest::newRow("RM2 RM3") << "RM2" << "RM3" << false;
    QTest::newRow("RM RM") << "RM" << "RM" << true;
    QTest::newRow("RM1 RM") << "RM1" << "RM" << false;
    QTest::newRow("RM5 RM5") << "RM5" << "RM5" << true;
    QTest::newRow("AMG equal") << "AMG12" << "AMG12" << true;
    QTest::newRow("AMG differ") << "AMG12" << "AMG13" << false;
}

void TestFrameReports::antennaCompatibility()
{
    QFETCH(QString, local);
    QFETCH(QString, remote);
    QFETCH(bool, compatible);
    MessageCapture capture;
    QCOMPARE(QorvFrame::isAntennaCompatible(local, remote), compatible);
    // One of the two messages is logged in either case, and it has to agree with the returned
    // value.
    QVERIFY(capture.contains(compatible ? "Local and remote antenna characteristics identical"
                                        : "Local antenna parameter differs with device characteristics"));
}

void TestFrameReports::luminosityLevelText()
{
    // The arguments are display, energy and colour, but the text puts colour in the middle. A
    // colour of 3 is written as 0, a display other than 0 gives "N", and an energy other than 1
    // gives "L".
    QCOMPARE(QorvFrame::getLuminosityLevelText(1, 1, 2), QString("N-2-H"));
    QCOMPARE(QorvFrame::getLuminosityLevelText(0, 0, 3), QString("T-0-L"));
    QCOMPARE(QorvFrame::getLuminosityLevelText(2, 5, 1), QString("N-1-L"));
}

void TestFrameReports::simAndNetworkTexts()
{
    QorvFrame frame;
    QCOMPARE(frame.getSimStatusText(), QString("Carte SIM OK"));
    QCOMPARE(frame.getNetworkTypeText(), QString("Pas de réseau"));
    QCOMPARE(frame.getNetworkLevelText(), QString());
}

void TestFrameReports::flashStatus_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    // The position in this array is the index that parseFlashStatus must return, so codes and
    // texts have to stay in step and the loop count must follow their length.
    const char *codes[] = {"00", "01", "02", "12", "13", "14", "15", "16", "35", "37", "3A"};
    const char *texts[] = {
        "Aucune requete enregistree", "Requete enregistree", "Telechargement commencé et mis en pause",
        "Erreur de connexion au serveur FTP", "Fichier corrompu", "Probleme de memoire flash",
        "Nombre de cycle R/W sur Flash externe trop grand", "limite consommation GPRS atteinte",
        "Fichier telecharge en attente d'analyse/conversion", "Fichier verifie, en attente de conversion",
        "Fichier pret pour ecriture en memoire externe",
    };
    for (int i = 0; i < 11; ++i)
        QTest::newRow(codes[i]) << QString(codes[i]) << i << QString(texts[i]);
    // Codes are case-sensitive: "3A" is index 10 but "3a" is unknown. An unknown code gives 255,
    // which is stored like a valid index.
    QTest::newRow("lower case") << "3a" << 255 << "Status inconnu";
    QTest::newRow("empty") << "" << 255 << "Status inconnu";
}

void TestFrameReports::flashStatus()
{
    QFETCH(QString, field);
    QFETCH(int, index);
    QFETCH(QString, text);
    RemoteDownloadStatus status;
    MessageCapture capture;
    QCOMPARE(int(status.parseFlashStatus(field)), index);
    QCOMPARE(int(status.getFlashStatus()), index);
    QCOMPARE(status.getStatusText(ushort(index)), text);
    QCOMPARE(capture.contains("Unknown ?"), index == 255);
}

void TestFrameReports::downloadState()
{
    RemoteDownloadStatus status;
    QCOMPARE(int(status.parseDownloadState("0")), 0);
    // The state is not the digit itself: "1" gives 2 and "2" gives 3, so no input here yields 1.
    // An unknown digit gives 65535, and that value is also what the getter returns afterwards.
    QCOMPARE(int(status.parseDownloadState("1")), 2);
    QCOMPARE(int(status.parseDownloadState("2")), 3);
    QCOMPARE(int(status.parseDownloadState("3")), 65535);
    QCOMPARE(int(status.getDownloadState()), 65535);
    // 11 is the first index past the eleven known texts.
    QCOMPARE(status.getStatusText(11), QString("Status inconnu"));
    status.setSimIdentification("S");
    status.setModemIdentification("M");
    status.clear();
    QVERIFY(status.getSimIdentification().isEmpty());
    QVERIFY(status.getModemIdentification().isEmpty());
}

void TestFrameReports::luminosityDefaults()
{
    QorvFrame frame;
    const QList<int> keys = {10, 50, 100, 500, 1000, 10000, 99990};
    for (int display : {0, 1}) {
        for (int energy : {0, 1}) {
            for (int colour = 0; colour < 3; ++colour) {
                const QorvFrame::LuminosityCurve curve = frame.getAdvancedLuminosity(display, energy, colour);
                QCOMPARE(curve.keys(), keys);
                // The curve is ordered by key, so first and last are the values at 10 and 99990.
                // Energy 1 has twice the values of energy 0, and neither display nor colour
                // changes the defaults.
                QCOMPARE(curve.first(), energy == 1 ? 10 : 5);
                QCOMPARE(curve.last(), energy == 1 ? 70 : 35);
            }
        }
    }
}

void TestFrameReports::luminosityRequest_data()
{
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("energy");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("fields");
    // Each point is written as the key divided by ten on four digits, then the value on at least
    // two: key 10 with value 10 becomes "0001:10", and key 99990 becomes "9999".
    QTest::newRow("numeric high 2") << 1 << 1 << 2 << "N-2-H-0001:10-0005:20-0010:30-0050:40-0100:50-1000:60-9999:70";
    QTest::newRow("text low 1") << 0 << 0 << 1 << "T-0-L-0001:05-0005:10-0010:15-0050:20-0100:25-1000:30-9999:35";
    QTest::newRow("text high 2") << 0 << 1 << 2 << "T-0-H-0001:10-0005:20-0010:30-0050:40-0100:50-1000:60-9999:70";
    QTest::newRow("numeric low 0") << 1 << 0 << 0 << "N-0-L-0001:05-0005:10-0010:15-0050:20-0100:25-1000:30-9999:35";
    // Without a curve only the prefix is returned, with no trailing hyphen. The colour stays 5
    // here, whereas getLuminosityLevelText turns 3 into 0.
    QTest::newRow("missing colour") << 1 << 0 << 5 << "N-5-L";
}

void TestFrameReports::luminosityRequest()
{
    QFETCH(int, display);
    QFETCH(int, energy);
    QFETCH(int, colour);
    QFETCH(QString, fields);
    QorvFrame frame;
    QCOMPARE(frame.getAdvancedLuminosityRequest(display, energy, colour), fields);
}

void TestFrameReports::luminosityCurveReplacement()
{
    QorvFrame frame;
    // The new curve replaces the seven default points instead of merging with them, and colour 0
    // of the same display and energy keeps its own. In the request, key 5 divides down to 0000 and
    // a value of 100 takes three digits.
    frame.setAdvancedLuminosity(1, 1, 1, {{5, 5}, {20, 100}, {99990, 7}});
    QCOMPARE(frame.getAdvancedLuminosity(1, 1, 1).size(), 3);
    QCOMPARE(frame.getAdvancedLuminosityRequest(1, 1, 1), QString("N-1-H-0000:05-0002:100-9999:07"));
    QCOMPARE(frame.getAdvancedLuminosity(1, 1, 0).size(), 7);
    // Reading an unknown colour twice gives an empty curve both times, so a read does not fill in
    // defaults.
    frame.getAdvancedLuminosity(0, 0, 5);
    QVERIFY(frame.getAdvancedLuminosity(0, 0, 5).isEmpty());
    // Colour 9 has no default curve but is accepted and stored, so the setter does not limit
    // colours to 0 to 2.
    frame.setAdvancedLuminosity(0, 1, 9, {{10, 1}});
    QCOMPARE(frame.getAdvancedLuminosity(0, 1, 9).size(), 1);
}

VYR_TEST_CORE_MAIN(TestFrameReports)
#include "tst_framereports.moc"
