// Reading all parameters, sending all parameters and the single-command service, against
// the simulated sign.
#include "mainwindowaccess.h"

#include "apppaths.h"
#include "clock.h"
#include "latereleaseonmessage.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "modalboxes.h"
#include "requestwords.h"
#include "samepicture.h"
#include "simulatedsignrules.h"
#include "windowtestmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>

#include <memory>

using Access = MainWindowTestAccess;
Q_DECLARE_METATYPE(SimulatedSign::Model)
Q_DECLARE_METATYPE(QorvFrame::FunctionCode)

namespace {

constexpr double kDelayScale = 0.2;
// Small enough that the 45 s and 25 s waits last a fraction of a second.
constexpr double kWaitScale = 0.05;

const char kSuccessText[] = "Le matériel a été correctement configuré";
const char kErrorText[] =
    "Des erreurs de transmission se sont produites,\nle matériel n'est peut-être pas correctement configuré.";

const char kLineLost[] = "La liaison avec le radar a été perdue.";
const char kWorks[] = "Votre matériel fonctionne correctement";
const char kFaults[] = "Votre matériel présente des erreurs";

// What a failed read says, with the number of records it could not read and their names.
QString readErrorText(const QStringList &unread)
{
    QString text = QString::fromUtf8(kErrorText);
    if (unread.size() == 1)
        text += QString::fromUtf8("\n\n1 paramètre du matériel n'a pas pu être lu.");
    else if (unread.size() > 1)
        text += QString::fromUtf8("\n\n%1 paramètres du matériel n'ont pas pu être lus.").arg(unread.size());
    for (const QString &name : unread)
        text += QStringLiteral("\n- ") + name;
    return text;
}

const Words kCurves = {"GAFTB-T-0-L", "GAFTB-T-0-H", "GAFTB-N-0-L", "GAFTB-N-1-L",
                       "GAFTB-N-2-L", "GAFTB-N-0-H", "GAFTB-N-1-H", "GAFTB-N-2-H"};

} // namespace

class TestParameterExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void readSequence_data();
    void readSequence();
    void readResult_data();
    void readResult();
    void readWithoutDisplay();
    void deviceDiscovery_data();
    void deviceDiscovery();
    void zeroGainHoldsAntennaStep();
    void refusedGainEndsAntennaStep_data();
    void refusedGainEndsAntennaStep();
    void headerAfterUnreadRecord_data();
    void headerAfterUnreadRecord();
    void chargerStateFile_data();
    void chargerStateFile();
    void sendSequence_data();
    void sendSequence();
    void refusedCommandStopsReadBack();
    void frameRequest();
    void detectionReadsAll_data();
    void detectionReadsAll();
    void slowRecordLeftUnread_data();
    void slowRecordLeftUnread();
    void dropEndsRead();
    void dropEndsSend();

private:
    QorvFrame &frame() { return Access::frame(*m_window); }
    void startSign(SimulatedSign::Model model, int revision);

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SimulatedSign> m_sign;
};

void TestParameterExchange::initTestCase()
{
    VyrClock::setFixedNow(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

void TestParameterExchange::init()
{
    VyrClock::setDelayScale(kDelayScale);
    VyrClock::advance(60000);
    MessageCapture quiet;
    // A fresh model shown on the pages: each read starts from the same values.
    frame().init();
    m_window->mapFrameToGui(&frame());
}

void TestParameterExchange::cleanup()
{
    MessageCapture quiet;
    closeSign(m_window.get(), m_sign);
    VyrClock::setDelayScale(kDelayScale);
}

void TestParameterExchange::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
    VyrClock::setDelayScale(1.0);
}

// A sign answering every command of the read and the send for `revision`, the port open,
// the model on that revision and the antenna known from an earlier discovery.
void TestParameterExchange::startSign(SimulatedSign::Model model, int revision)
{
    m_sign.reset(new SimulatedSign(model));
    QVERIFY(m_sign->isValid());
    SimulatedSignRules::load(*m_sign, model);
    SimulatedSignRules::setRevision(*m_sign, revision);
    MessageCapture quiet;
    QVERIFY(openSign(*m_window, *m_sign));
    frame().setFirmwareRevision(QString::number(revision));
    frame().setAntennaDetected(true);
    m_sign->clearRecords();
}

void TestParameterExchange::readSequence_data()
{
    QTest::addColumn<SimulatedSign::Model>("model");
    QTest::addColumn<int>("revision");
    QTest::addColumn<Words>("requests");

    // Firmware 211: five-digit revision range checks, modes 1 to 7, no GDISC (the antenna
    // flag of an earlier read stands), statistics summary of the old firmware.
    QTest::newRow("211") << SimulatedSign::V4 << 211
                         << (Words{"GAFTY", "GTRIC", "GETV1", "GETV2", "GETV3", "GETV4", "GETV5", "GETV6", "GETV7",
                                   "GCOMM", "GPOWR", "GAFPW", "GMODE", "GTIME", "GAFDL", "GIDEN", "GPLHR", "GPNTS",
                                   "GAFLM", "GANLM", "GOFST", "GUNID", "GRDRM", "GDFLT", "GRADR", "GAFCL", "GMEMT",
                                   "STATS-GCF", "STATS-GDR", "GFEAT", "STATS-INF", "GMSPY"}
                             + kCurves + Words{"GAFNE-G", "GAFTE-G", "GTEMP", "GBATT", "GTGSM", "GSERV"});
    // Firmware 137: five display modes, nothing from 140 on.
    QTest::newRow("137") << SimulatedSign::V4 << 137
                         << Words{"GETV1", "GETV2", "GETV3", "GETV4", "GETV5", "GCOMM", "GPOWR", "GMODE",
                                  "GTIME", "GAFDL", "GIDEN", "GPLHR", "GPNTS", "GAFLM", "GANLM", "GOFST",
                                  "GRADR", "GAFCL", "GMEMT", "STATS-GCF", "STATS-INF"};
    // Firmware 512: V5 speed requests, GDISC answered with the antenna, the statistics store,
    // the charger state, no V4-only command.
    QTest::newRow("512") << SimulatedSign::V5 << 512
                         << (Words{"GAFTY", "GDYNA", "GCFGW", "GFLSH", "GTRIC", "GETVI-01", "GETVI-02", "GETVI-03",
                                   "GETVI-04", "GETVI-05", "GETVI-06", "GETVI-07", "GPOWR", "GAFPW", "GMODE",
                                   "GTIME", "GAFDL", "GIDEN", "GFWRV-0", "GPLHR", "GAFLM", "GOFST", "GUNID",
                                   "GDISC", "GRDRM", "GDFLT", "GRADR", "GRDEX", "GAMBR", "STATS-GCONF",
                                   "STATS-INFO", "STATS-LIST-08", "GSTCH", "PSTAT-LIST-08", "STATS-INFO", "GMSPY"}
                             + kCurves
                             + Words{"GAFNE-G", "GAFTE-G", "GTEMP", "GBATT", "GTGSM", "GMOLT", "GSERV", "GSMID",
                                     "GREVM"});
}

void TestParameterExchange::readSequence()
{
    QFETCH(SimulatedSign::Model, model);
    QFETCH(int, revision);
    QFETCH(Words, requests);
    startSign(model, revision);
    ModalBoxes boxes;
    MessageCapture quiet;
    m_window->getFrame(true);
    QCOMPARE(m_sign->requests(), requests);
    // Every counted step succeeded: the history window says so and nothing was shown.
    QCOMPARE(Access::audit(*m_window)->gb55_label_2->text(), QString::fromUtf8("Acquisition des paramètres matériels effectuée"));
    QVERIFY(boxes.boxes().isEmpty());
    QCOMPARE(boxes.historyShown(), 0);
    QVERIFY(!Access::progressDialog(*m_window));
}

void TestParameterExchange::readResult_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("record"); // the name of the record left unread
    // Counted steps make the result false; the statistics list, the charger state and the
    // luminosity curves never do.
    QTest::newRow("counted GMODE") << QByteArray("GMODE") << QByteArray("NO\r") << false << "Mode d'affichage";
    QTest::newRow("counted speed mode 3") << QByteArray("GETVI-03") << QByteArray("NO\r") << false
                                          << "Seuils de vitesse (mode 3)";
    QTest::newRow("counted GAFTY") << QByteArray("GAFTY") << QByteArray("NO\r") << false
                                   << "Configuration des afficheurs";
    QTest::newRow("statistics list") << QByteArray("STATS-LIST-08") << QByteArray("NO\r") << true << QString();
    QTest::newRow("statistics configuration") << QByteArray("STATS-GCONF") << QByteArray("NO\r") << true << QString();
    QTest::newRow("charger state") << QByteArray("GSTCH") << QByteArray("NO\r") << true << QString();
    QTest::newRow("luminosity curve") << QByteArray("GAFTB-N-1-H") << QByteArray("NO\r") << true << QString();
}

void TestParameterExchange::readResult()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    QFETCH(bool, success);
    QFETCH(QString, record);
    startSign(SimulatedSign::V5, 512);
    m_sign->addRule(request, answer);
    ModalBoxes boxes;
    MessageCapture quiet;
    m_window->getFrame(true);
    // A counted step refused leaves its record unread, and the window says which.
    QCOMPARE(Access::audit(*m_window)->gb55_label_2->text(), success ? QString::fromUtf8("Acquisition des paramètres matériels effectuée")
                                                                      : readErrorText({record}));
    // A failed read shows the history window, never a box while the window exists.
    QCOMPARE(boxes.historyShown(), success ? 0 : 1);
    QVERIFY(boxes.boxes().isEmpty());
}

void TestParameterExchange::readWithoutDisplay()
{
    startSign(SimulatedSign::V5, 512);
    m_sign->addRule("GMODE", "NO\r");
    Access::audit(*m_window)->setStatusText(QStringLiteral("before"));
    ModalBoxes boxes;
    MessageCapture quiet;
    m_window->getFrame(false);
    QCOMPARE(Access::audit(*m_window)->gb55_label_2->text(), QStringLiteral("before"));
    QCOMPARE(boxes.historyShown(), 0);
    QVERIFY(boxes.boxes().isEmpty());
}

void TestParameterExchange::deviceDiscovery_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QByteArray>("discovery");
    QTest::addColumn<bool>("firstAnswerEnds");
    QTest::addColumn<bool>("warning");
    // Without GDISC the model never learns of the antenna: the wait lasts its 45 s.
    QTest::newRow("no GDISC") << 211 << QByteArray() << false << false;
    QTest::newRow("antenna at once") << 512 << QByteArray("OK-DISC-1-1-1\r") << true << false;
    QTest::newRow("antenna missing") << 512 << QByteArray("OK-DISC-0-1-1\r") << false << true;
}

void TestParameterExchange::deviceDiscovery()
{
    QFETCH(int, revision);
    QFETCH(QByteArray, discovery);
    QFETCH(bool, firstAnswerEnds);
    QFETCH(bool, warning);
    startSign(revision > 499 ? SimulatedSign::V5 : SimulatedSign::V4, revision);
    if (!discovery.isEmpty())
        m_sign->addRule("GDISC", discovery);
    frame().setAntennaDetected(false);
    VyrClock::setDelayScale(kWaitScale);
    ModalBoxes boxes;
    MessageCapture quiet;
    QElapsedTimer read;
    read.start();
    m_window->getFrame(false);
    const int discoveries = m_sign->requests().count("GDISC");
    if (firstAnswerEnds) {
        QCOMPARE(discoveries, 1);
    } else {
        // The wait cannot end before 45 s (through the seam) from the start of the read.
        QVERIFY(read.elapsed() >= VyrClock::delay(45000));
        QCOMPARE(discoveries > 0, !discovery.isEmpty());
    }
    const QString antennaWarning = QString::fromUtf8("Défaut sur l'antenne radar\nle matériel n'est peut-être pas correctement configuré.");
    QCOMPARE(boxes.boxes().contains(antennaWarning), warning);
}

void TestParameterExchange::zeroGainHoldsAntennaStep()
{
    startSign(SimulatedSign::V5, 512);
    m_sign->addRule("GRADR", "OK-RADR-000-130\r");
    VyrClock::setDelayScale(kWaitScale);
    ModalBoxes boxes;
    MessageCapture capture;
    QElapsedTimer read;
    read.start();
    m_window->getFrame(true);
    QVERIFY(read.elapsed() >= VyrClock::delay(25000));
    QVERIFY(m_sign->requests().count("GRADR") > 1);
    QVERIFY(capture.contains(QStringLiteral("Antenna initialization in progress ...")));
    QCOMPARE(Access::audit(*m_window)->gb55_label_2->text(), QString::fromUtf8(kErrorText));
    // The antenna step ends by itself: the read goes on to its last command.
    QCOMPARE(m_sign->requests().last(), QByteArray("GREVM"));
}

void TestParameterExchange::refusedGainEndsAntennaStep_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QByteArray>("answer"); // empty: answers that come only after all three attempts
    QTest::newRow("refused") << 511 << QByteArray("NO\r");
    QTest::newRow("refused, older firmware") << 450 << QByteArray("NO\r");
    // V5 firmware gives two gains: one alone does not decode.
    QTest::newRow("answer that does not decode") << 511 << QByteArray("OK-RADR-008\r");
    QTest::newRow("answer too late") << 511 << QByteArray();
}

// Only a zero gain is an antenna starting: an answer refused, undecodable or too late ends
// the antenna step after the engine's three attempts, and the read goes on to its end. Too
// late: the sign answers the three attempts only once it gets the next request, ahead of that
// one's own answer.
void TestParameterExchange::refusedGainEndsAntennaStep()
{
    QFETCH(int, revision);
    QFETCH(QByteArray, answer);
    startSign(revision > 499 ? SimulatedSign::V5 : SimulatedSign::V4, revision);
    if (answer.isEmpty())
        m_sign->answerLate("GRADR", 3, SimulatedSign::LateUntil::OtherRequest);
    else
        m_sign->addRule("GRADR", answer);
    ModalBoxes boxes;
    MessageCapture capture;
    m_window->getFrame(true);

    QCOMPARE(m_sign->requests().count("GRADR"), 3);
    QCOMPARE(capture.lines().filter(QStringLiteral("Error with Radar antenna gain packet")).size(), 1);
    QVERIFY(!capture.contains(QStringLiteral("Antenna initialization in progress")));
    const Words requests = m_sign->requests();
    QVERIFY(requests.contains("GSERV"));
    QVERIFY(requests.lastIndexOf("GRADR") < requests.indexOf("GSERV"));
    const QList<ParameterSources::Record> gain{{qint32(QorvFrame::GRADR), 0}};
    QCOMPARE(frame().parameterSources().unreadRecords(), gain);
    // The read says which record it could not read.
    QCOMPARE(Access::audit(*m_window)->gb55_label_2->text(), readErrorText({QStringLiteral("Gain du radar")}));
    QCOMPARE(boxes.historyShown(), 1);
}

void TestParameterExchange::headerAfterUnreadRecord_data()
{
    QTest::addColumn<QByteArray>("refused");
    QTest::addColumn<bool>("works");
    QTest::newRow("every record read") << QByteArray() << true;
    QTest::newRow("gain refused") << QByteArray("GRADR") << false;
    QTest::newRow("intermediate speed refused") << QByteArray("GTRIC") << false;
    // A curve does not make the read fail, but it is a record the sign did not give.
    QTest::newRow("luminosity curve refused") << QByteArray("GAFTB-N-1-H") << false;
    // The statistics list is no record of the parameters.
    QTest::newRow("statistics list refused") << QByteArray("STATS-LIST-08") << true;
}

// The headers of the summary and statistics pages: a sign that left records unread is not
// said to work correctly, also when the read counts the record as no failure.
void TestParameterExchange::headerAfterUnreadRecord()
{
    QFETCH(QByteArray, refused);
    QFETCH(bool, works);
    startSign(SimulatedSign::V5, 512);
    if (!refused.isEmpty())
        m_sign->addRule(refused, "NO\r");
    ModalBoxes boxes;
    MessageCapture quiet;
    m_window->getFrame(true);
    const QString picture = QString::fromLatin1(works ? ":/images/48x48/emblem-default.png"
                                                      : ":/images/48x48/emblem-important-red.png");
    for (QLabel *label : {m_window->gb45_label_3, m_window->gb52_label_3})
        QCOMPARE(label->text(), QString::fromUtf8(works ? kWorks : kFaults));
    for (QLabel *label : {m_window->gb45_label_1, m_window->gb52_label_1})
        QVERIFY(samePicture(label->pixmap(Qt::ReturnByValue), picture));
}

void TestParameterExchange::chargerStateFile_data()
{
    QTest::addColumn<QByteArray>("unid");
    QTest::addColumn<bool>("written");
    QTest::newRow("sign identifier") << QByteArray("0123456789AB") << true;
    QTest::newRow("identifier leaving the folder") << QByteArray("../x") << false;
}

void TestParameterExchange::chargerStateFile()
{
    QFETCH(QByteArray, unid);
    QFETCH(bool, written);
    startSign(SimulatedSign::V5, 512);
    m_sign->addRule("GUNID", "OK-UNID-" + unid + "\r");
    const QDir share(QORV_SHAREDIR());
    const QString name = QString::fromLatin1(unid) + QStringLiteral("-loader_state.txt");
    QFile::remove(share.filePath(name));
    ModalBoxes boxes;
    MessageCapture capture;
    m_window->getFrame(false);
    QCOMPARE(frame().getUnid(), QString::fromLatin1(unid));
    QVERIFY(m_sign->requests().contains("GSTCH"));
    QCOMPARE(QFile::exists(share.filePath(name)), written);
    // Nothing lands beside the share folder either.
    QVERIFY(!QFile::exists(share.absoluteFilePath(QStringLiteral("../x-loader_state.txt"))));
    if (written) {
        QFile file(share.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("CHARGE_CV"));
    }
}

void TestParameterExchange::sendSequence_data()
{
    QTest::addColumn<SimulatedSign::Model>("model");
    QTest::addColumn<int>("revision");
    QTest::addColumn<Words>("words");
    QTest::addColumn<QByteArray>("readBackStart");

    const Words curves = repeated("SAFTB", 8);
    // Modes 4 and 5 always use SETV, V5 firmware takes every mode with it; the bus levels,
    // points and light thresholds are V4's.
    QTest::newRow("211") << SimulatedSign::V4 << 211
                         << (Words{"GIDEN", "ADMIN$SETV1", "ADMIN$SETV2", "ADMIN$SETV3", "SETV4", "SETV5",
                                   "ADMIN$SETV6", "ADMIN$SETV7", "STRIC", "ADMIN$SCOMM", "ADMIN$SPOWR", "SAFPW", "SMODE", "STIME",
                                   "SRADR", "SAFDL", "SIDEN", "SPLHR", "SPNTS", "SAFLM", "SANLM", "SOFST",
                                   "STATS-SDR"}
                             + curves + Words{"SMSPY", "SSERV"})
                         << QByteArray("GAFTY");
    // Five modes, and neither curves nor flash nor the V5 statistics configuration.
    QTest::newRow("137") << SimulatedSign::V4 << 137
                         << Words{"GIDEN", "ADMIN$SETV1", "ADMIN$SETV2", "ADMIN$SETV3", "SETV4", "SETV5", "ADMIN$SCOMM",
                                  "ADMIN$SPOWR", "SMODE", "STIME", "SRADR", "SAFDL", "SIDEN", "SPLHR", "SPNTS",
                                  "SAFLM", "SANLM", "SOFST"}
                         << QByteArray("GETV1");
    QTest::newRow("512") << SimulatedSign::V5 << 512
                         << (Words{"GIDEN", "GFWRV"} + repeated("SETVI", 7)
                             + Words{"STRIC", "SPOWR", "SAFPW", "SMODE", "STIME", "SRADR", "SAFDL", "SIDEN", "SPLHR",
                                     "SAFLM", "SOFST"}
                             + curves
                             + Words{"SMSPY", "SDYNA", "SFLSH", "SAFTM", "SAFTM", "SAFTM", "SSERV", "SAMBR",
                                     "STATS-GCONF", "STATS-SCONF"})
                         << QByteArray("GAFTY");
}

void TestParameterExchange::sendSequence()
{
    QFETCH(SimulatedSign::Model, model);
    QFETCH(int, revision);
    QFETCH(Words, words);
    QFETCH(QByteArray, readBackStart);
    startSign(model, revision);
    {
        // The model and the pages hold what the sign stores, as after a detection.
        ModalBoxes boxes;
        MessageCapture quiet;
        m_window->getFrame(false);
    }
    const Words read = m_sign->requests();
    m_sign->clearRecords();

    ModalBoxes boxes;
    MessageCapture quiet;
    m_window->transmitData();
    const Words sent = m_sign->requests();
    QCOMPARE(commandWords(sent.mid(0, words.size())), words);
    // All accepted: the whole sign is read back, then the success box.
    QCOMPARE(sent.mid(words.size()), read);
    QCOMPARE(sent.value(words.size()), readBackStart);
    QCOMPARE(boxes.boxes(), QStringList{QString::fromUtf8(kSuccessText)});
    QCOMPARE(Access::audit(*m_window)->gb55_label_2->text(), QString::fromUtf8(kSuccessText));
}

void TestParameterExchange::refusedCommandStopsReadBack()
{
    startSign(SimulatedSign::V4, 211);
    {
        ModalBoxes boxes;
        MessageCapture quiet;
        m_window->getFrame(false);
    }
    m_sign->clearRecords();
    // An offset outside -9..9 cannot be built: the engine's box once, the send fails.
    frame().setSpeedOffset(20);
    ModalBoxes boxes;
    MessageCapture quiet;
    m_window->transmitData();
    const Words words = commandWords(m_sign->requests());
    QVERIFY(!words.contains("SOFST"));
    QCOMPARE(words.last(), QByteArray("SSERV"));
    QVERIFY(!words.contains("GAFTY"));
    QCOMPARE(boxes.boxes(), QStringList{QString::fromUtf8("Erreur interne - contactez votre revendeur")});
    QCOMPARE(boxes.historyShown(), 1);
    QCOMPARE(Access::audit(*m_window)->gb55_label_2->text(), QString::fromUtf8(kErrorText));
}

void TestParameterExchange::frameRequest()
{
    qRegisterMetaType<QorvFrame::FunctionCode>("QorvFrame::FunctionCode");
    QSignalSpy done(m_window.get(), SIGNAL(transmissionDone(QorvFrame::FunctionCode, int)));
    {
        ModalAnswer answer(QMessageBox::Ok);
        MessageCapture quiet;
        m_window->frameRequest(QorvFrame::GRDEX);
        QVERIFY(answer.answered());
        QCOMPARE(answer.text(), QString::fromUtf8("Opération impossible, aucun matériel n'est connecté"));
    }
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.at(0).at(1).toInt(), -1);

    startSign(SimulatedSign::V5, 512);
    MessageCapture quiet;
    m_window->frameRequest(QorvFrame::GRDEX);
    QCOMPARE(m_sign->requests(), Words{"GRDEX"});
    QCOMPARE(done.size(), 2);
    QCOMPARE(done.at(1).at(0).value<QorvFrame::FunctionCode>(), QorvFrame::GRDEX);
    QCOMPARE(done.at(1).at(1).toInt(), 0);

    // A failed exchange answers nothing.
    m_sign->addRule("GRDEX", "NO\r");
    m_window->frameRequest(QorvFrame::GRDEX);
    QCOMPARE(done.size(), 2);
}

void TestParameterExchange::detectionReadsAll_data()
{
    QTest::addColumn<bool>("basic");
    QTest::newRow("detection with the full read") << true;
    QTest::newRow("detection alone") << false;
}

void TestParameterExchange::detectionReadsAll()
{
    QFETCH(bool, basic);
    startSign(SimulatedSign::V4, 450);
    MessageCapture quiet;
    QMetaObject::invokeMethod(m_window.get(), "closePort");
    ModalBoxes boxes;
    m_window->detectPort({m_sign->portName()}, PortInfo::SerialType, basic, false);
    const Words requests = m_sign->requests();
    QCOMPARE(requests.value(0), QByteArray("GTIME"));
    QCOMPARE(requests.contains("GAFTY"), basic);
    if (basic) {
        // The read runs to its end on the model the detection initialised.
        QCOMPARE(requests.last(), QByteArray("GREVM"));
        QVERIFY(requests.contains("GDISC"));
        QCOMPARE(Access::audit(*m_window)->gb55_label_2->text(),
                 QString::fromUtf8("Acquisition des paramètres matériels effectuée"));
    }
    QVERIFY(boxes.boxes().isEmpty());
}

void TestParameterExchange::slowRecordLeftUnread_data()
{
    QTest::addColumn<bool>("slow"); // false: the sign answers only once it gets the next request
    QTest::newRow("answered after all its attempts") << false;
    // A slow sign is slow, not silent: an answer past the time-out, nothing sent since, is the
    // request's own.
    QTest::newRow("answered past its time-out") << true;
}

// A record whose three attempts are answered only once the sign gets the next request: the
// late answers are thrown away, the record stays unread and the read says so; the records after
// it get their own answers. A record answered past its time-out is read at its first attempt.
void TestParameterExchange::slowRecordLeftUnread()
{
    QFETCH(bool, slow);
    startSign(SimulatedSign::V4, 137);
    // A slow answer is held until the engine's time-out has passed by its own count.
    if (slow)
        m_sign->answerLate("GMODE", 1, SimulatedSign::LateUntil::Released);
    else
        m_sign->answerLate("GMODE", 3, SimulatedSign::LateUntil::OtherRequest);
    ModalBoxes boxes;
    MessageCapture capture;
    {
        std::unique_ptr<LateReleaseOnMessage> release;
        if (slow)
            release.reset(new LateReleaseOnMessage(*m_sign, capture, QStringLiteral("No answer within the time-out")));
        m_window->getFrame(true);
    }
    const Words requests = m_sign->requests();
    QCOMPARE(requests.count("GMODE"), slow ? 1 : 3);
    QCOMPARE(requests.count("GTIME"), 1);
    QCOMPARE(requests.size(), slow ? 21 : 23); // the 21 commands of the read, GMODE twice more
    QCOMPARE(capture.lines().filter(QStringLiteral("Late answer discarded")).size(), slow ? 0 : 3);
    QCOMPARE(frame().getDeviceDateTime(), QDateTime(QDate(2026, 12, 15), QTime(14, 30)));
    if (slow) {
        QCOMPARE(frame().parameterSources().unreadCount(), 0);
        QCOMPARE(boxes.historyShown(), 0);
        return;
    }
    QCOMPARE(frame().parameterSources().unreadCount(), 1);
    QCOMPARE(frame().parameterSources().unreadRecords().value(0).first, qint32(QorvFrame::GMODE));
    QCOMPARE(Access::audit(*m_window)->gb55_label_2->text(), readErrorText({QStringLiteral("Mode d'affichage")}));
    QCOMPARE(boxes.historyShown(), 1);
}

// The line hangs up in the middle of the read: the read ends there, with one message and
// neither the history window nor the antenna warning.
void TestParameterExchange::dropEndsRead()
{
    startSign(SimulatedSign::V5, 512);
    m_sign->hangUpOn("GMODE");
    ModalBoxes boxes;
    MessageCapture capture;
    m_window->getFrame(true);
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY2(boxes.boxes().constFirst().startsWith(QString::fromUtf8(kLineLost)), qPrintable(boxes.boxes().join('|')));
    QCOMPARE(boxes.historyShown(), 0);
    QCOMPARE(m_sign->requests().last(), QByteArray("GMODE"));
    QVERIFY(!capture.contains(QStringLiteral("Fin de trame manquante")));
    QVERIFY(!capture.contains(QStringLiteral("Write error packet lost")));
    QVERIFY(!capture.contains(QStringLiteral("Antenna initialization in progress")));
    QVERIFY(frame().parameterSources().unreadCount() > 30);
}

// The line hangs up in the middle of a send of all parameters: the send ends there, with one
// message that the line was lost, and no "no sign connected" before it.
void TestParameterExchange::dropEndsSend()
{
    startSign(SimulatedSign::V5, 512);
    {
        ModalBoxes boxes;
        MessageCapture quiet;
        m_window->getFrame(false);
    }
    m_sign->clearRecords();
    m_sign->hangUpAt(5);
    ModalBoxes boxes;
    MessageCapture capture;
    m_window->transmitData();
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY2(boxes.boxes().constFirst().startsWith(QString::fromUtf8(kLineLost)), qPrintable(boxes.boxes().join('|')));
    QCOMPARE(boxes.historyShown(), 0);
    QCOMPARE(m_sign->requests().size(), 6);
    QVERIFY(!capture.contains(QStringLiteral("Fin de trame manquante")));
    QVERIFY(!capture.contains(QStringLiteral("Write error packet lost")));
}

VYR_WINDOW_TEST_MAIN(TestParameterExchange)
#include "tst_parameterexchange.moc"
