// The summary and diagnostics pages: tiles and rows from a device model filled by hand, the
// clock synchronisation and the sign's GPRS test against the simulated sign.
#include "mainwindowaccess.h"

#include "clock.h"
#include "databasemanager.h"
#include "messagecapture.h"
#include "modalboxes.h"
#include "modeflags.h"
#include "powrrec.h"
#include "progresstasks.h"
#include "samepicture.h"
#include "simulatedsignrules.h"
#include "tgsmrec.h"
#include "windowtestmain.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QSqlDatabase>
#include <QToolButton>

#include <memory>

using Access = MainWindowTestAccess;
using Statuses = QList<int>;
// Makes the list of row statuses known to Qt's meta-type system, through which addColumn and
// QFETCH pass the values of a column.
Q_DECLARE_METATYPE(Statuses)

namespace {

// Factor given to the clock before each test. headersAfterFailedDetection lowers it further for
// its own run, and init() puts this value back for the next one.
constexpr double kDelayScale = 0.2;
// The moment taken as the computer's time. The clock is fixed on it, and clockDrift places the
// sign's time relative to it, so results do not depend on the day of the run.
const QDateTime kReference(QDate(2026, 12, 15), QTime(9, 0));

// An icon has no single picture of its own, so the comparison is made at a stated size, 48 by 48.
bool shows(const QToolButton *button, const char *image)
{
    return samePicture(button->icon(), QString::fromLatin1(image), QSize(48, 48));
}

// Overload for labels, which hold a plain pixmap and need no size. A label without a picture gives
// a null pixmap here.
bool shows(const QLabel *label, const char *image)
{
    return samePicture(label->pixmap(Qt::ReturnByValue), QString::fromLatin1(image));
}

// Indexed by the status numbers of the GPRS tables: 0 not tested, 1 still running, 2 passed, 3
// failed. The order of the pictures must follow these numbers, because the tests use a status
// directly as the index.
const char *const kStepPictures[] = {":/images/dialog-question-2.png", ":/images/reload.png",
                                     ":/images/dialog-accept-2.png", ":/images/dialog-close-2.png"};

// Same picture as the header constant below, named apart because one stands for a reading not yet
// known and the other for a sign not connected.
const char kUnknownTile[] = ":/images/48x48/emblem-question.png";
const char kQuestionHeader[] = ":/images/48x48/emblem-question.png";
// Holds accented letters, so it is compared through fromUtf8; fromLatin1 would turn each accent
// into two wrong characters.
const char kNoVerdict[] = "Veuillez connecter votre matériel et lancer une détection";

// The readings of the tiles and rows, as a read of the sign gives them.
void markReadingsRead(QorvFrame &frame)
{
    // Marks each of these readings as given by the sign. Without the marks the tiles show the
    // question mark instead of the model's values, which is what nothingKnownBeforeRead checks
    // after a bare frame().init().
    for (QorvFrame::FunctionCode code : {QorvFrame::GBATT, QorvFrame::GTEMP, QorvFrame::GTIME, QorvFrame::GTGSM,
                                         QorvFrame::GNLUX_AMBIENT, QorvFrame::GDFLT})
        frame.parameterSources().setSource(code, 0, ParameterSources::Sign);
}

} // namespace

// Qt Test runs the private slots in the order declared here, with init() and cleanup() around
// every data row. One window serves all the tests, so a test must not count on a fresh window:
// what it changes either is reset by those two slots or must be put back by the test itself. Most
// tests write straight into the window's frame, refresh a page and read the widgets; the others
// exchange real requests with a simulated sign.
class TestSummaryDiagnostics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void clockDrift_data();
    void clockDrift();
    void batteryTile_data();
    void batteryTile();
    void temperatureTile_data();
    void temperatureTile();
    void gprsTile_data();
    void gprsTile();
    void serverTile();
    void bluetoothTile_data();
    void bluetoothTile();
    void headerWithoutPort_data();
    void headerWithoutPort();
    void headersAfterFailedDetection();
    void headersAfterLanguageChange_data();
    void headersAfterLanguageChange();
    void nothingKnownBeforeRead_data();
    void nothingKnownBeforeRead();
    void synchronizeClock();
    void componentRows();
    void gprsRows_data();
    void gprsRows();
    void gprsDiagnostic_data();
    void gprsDiagnostic();
    void screenshots();

private:
    // Gives the window's own frame by reference, so what a test sets here is what the pages
    // display at their next refresh.
    QorvFrame &frame() { return Access::frame(*m_window); }
    void startSign(SimulatedSign::Model model);
    QList<QLabel *> gprsPictures() const;
    QList<QLabel *> gprsValues() const;

    std::unique_ptr<MainWindow> m_window;
    // Stays null in the tests that only fill the model; startSign or the detection tests create
    // it.
    std::unique_ptr<SimulatedSign> m_sign;
};

// The clock is fixed before the window is built, so the window never sees the real time. The
// language is French because the expected texts in the tables are French.
void TestSummaryDiagnostics::initTestCase()
{
    VyrClock::setFixedNow(kReference);
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

// Gives each data row the same start: a newly initialised model, revision 560, hardware 3 and
// readings marked as read. The marks must come after frame().init(), which drops them.
void TestSummaryDiagnostics::init()
{
    VyrClock::setDelayScale(kDelayScale);
    MessageCapture quiet;
    frame().init();
    frame().setFirmwareRevision(QStringLiteral("560"));
    markReadingsRead(frame());
    m_window->setHardware(3);
}

// Runs after each row, also when a check failed and left the test early. That is why the debug
// flag and the internet state are put back here and not at the end of the tests that change them.
void TestSummaryDiagnostics::cleanup()
{
    MessageCapture quiet;
    QORV_DEBUGMODE() = false;
    m_window->setInternet(false);
    closeSign(m_window.get(), m_sign);
}

// Deletes the window as the last step of the run instead of leaving it to the destructor of the
// test object.
void TestSummaryDiagnostics::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

// Creates a simulated sign, loads its rules and opens it in the window. The rules are loaded
// before the opening, since the sign may be asked something as soon as the port opens.
void TestSummaryDiagnostics::startSign(SimulatedSign::Model model)
{
    m_sign.reset(new SimulatedSign(model));
    QVERIFY(m_sign->isValid());
    SimulatedSignRules::load(*m_sign, model);
    MessageCapture quiet;
    QVERIFY(openSign(*m_window, *m_sign));
    // Replaces the revision 560 set by init(): a V5 sign is given 511, another model 450.
    frame().setFirmwareRevision(model == SimulatedSign::V5 ? QStringLiteral("511") : QStringLiteral("450"));
    // As after a read: the pages filled, the buttons that need a sign enabled.
    m_window->mapFrameToGui(&frame());
    // Forgets the requests made while opening, so that a test can compare requests() with the
    // exact list its own action caused. synchronizeClock, for example, expects exactly three.
    m_sign->clearRecords();
}

// In the order in which the sign reports its steps: modem, SIM card, network mode, reception
// level, GPRS connection, server. The status lists of the tables use the same positions.
QList<QLabel *> TestSummaryDiagnostics::gprsPictures() const
{
    return {m_window->gb53_label_17, m_window->gb53_label_18, m_window->gb53_label_19,
            m_window->gb53_label_20, m_window->gb53_label_21, m_window->gb53_label_22};
}

// The texts beside the pictures above, at the same positions. A text is empty when its step has
// nothing to tell.
QList<QLabel *> TestSummaryDiagnostics::gprsValues() const
{
    return {m_window->gb53_label_23, m_window->gb53_label_24, m_window->gb53_label_25,
            m_window->gb53_label_26, m_window->gb53_label_27, m_window->gb53_label_28};
}

// The drift is in seconds. The text is cut toward zero and not rounded: -119 s gives -1m, and
// -3700 s is one hour and 100 s, hence -1h1m.
void TestSummaryDiagnostics::clockDrift_data()
{
    QTest::addColumn<int>("drift");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("caution");
    QTest::newRow("within a minute") << 59 << "0m" << false;
    QTest::newRow("-90 s") << -90 << "-1m" << false;
    QTest::newRow("-119 s truncates") << -119 << "-1m" << false;
    // First row with the caution picture. The limit lies somewhere between 119 s and 300 s; the
    // table does not fix it more closely.
    QTest::newRow("five minutes") << 300 << "5m" << true;
    QTest::newRow("one hour") << 3600 << "1h0m" << true;
    QTest::newRow("-3700 s") << -3700 << "-1h1m" << true;
    QTest::newRow("-7199 s") << -7199 << "-1h59m" << true;
    // One second below a full day still reads in hours and minutes; 86400 s switches to days, and
    // the hours are no longer shown.
    QTest::newRow("86399 s") << 86399 << "23h59m" << true;
    QTest::newRow("one day") << 86400 << "1 jours" << true;
    QTest::newRow("minus one day") << -86400 << "-1 jours" << true;
    QTest::newRow("-172799 s truncates") << -172799 << "-1 jours" << true;
}

void TestSummaryDiagnostics::clockDrift()
{
    QFETCH(int, drift);
    QFETCH(QString, text);
    QFETCH(bool, caution);
    MessageCapture quiet;
    // The drift is the computer's time minus the sign's: with 300 the sign's clock is set to 08:55
    // against 09:00, so a positive drift means that the sign is late.
    frame().setDeviceDateTime(kReference.addSecs(-drift));
    // The drift is worked out here and kept in the frame; the refresh that follows displays it, so
    // the order matters.
    frame().computeClockDrift(kReference);
    m_window->refreshSummary();
    QCOMPARE(m_window->gb48_label_2->text(), text);
    QVERIFY(shows(m_window->gb48_toolButton_1,
                  caution ? ":/images/status/clock-caution.png" : ":/images/status/clock-full.png"));
}

// Voltages are in hundredths of a volt, so 1250 reads 12.50 V.
void TestSummaryDiagnostics::batteryTile_data()
{
    QTest::addColumn<QString>("revision");
    QTest::addColumn<int>("hundredths");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    // Thresholds: good 12.00 V, low 11.50 V, shut-down 11.00 V.
    QTest::newRow("full") << "560" << 1250 << ":/images/status/battery-100-2.png" << "12.50 V" << true;
    // A voltage equal to a threshold does not count as above it: 12.50 V shows the 100 picture,
    // while exactly 12.00 V already shows the 080 one. The two rows below do the same at the other
    // thresholds.
    QTest::newRow("good threshold") << "560" << 1200 << ":/images/status/battery-080-2.png" << "12.00 V" << true;
    QTest::newRow("low threshold") << "560" << 1150 << ":/images/status/battery-060-2.png" << "11.50 V" << true;
    QTest::newRow("shut-down") << "560" << 1100 << ":/images/status/battery-caution-2.png" << "11.00 V" << true;
    // Same voltage as the first row; only the older revision differs, so the n/a text and the
    // disabled group come from the revision and not from the measure.
    QTest::newRow("unsupported") << "200" << 1250 << ":/images/status/battery-low-3.png" << "n/a" << false;
}

void TestSummaryDiagnostics::batteryTile()
{
    QFETCH(QString, revision);
    QFETCH(int, hundredths);
    QFETCH(QString, image);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    MessageCapture quiet;
    frame().setFirmwareRevision(revision);
    frame().powrRecord()->setGoodThreshold(1200);
    frame().powrRecord()->setLowThreshold(1150);
    frame().powrRecord()->setShutdownThreshold(1100);
    frame().setBatteryVoltage(hundredths);
    // The minimum and maximum appear only in the tool tip, as 11.05 and 13.80 Volts. Where the
    // revision does not support the measure, the tool tip must not show them even though the model
    // holds them.
    frame().setBatteryVoltageMin(1105);
    frame().setBatteryVoltageMax(1380);
    m_window->refreshSummary();
    QVERIFY(shows(m_window->gb46_toolButton_1, image.toLatin1()));
    QCOMPARE(m_window->gb46_label_2->text(), text);
    QCOMPARE(m_window->groupBox_46->isEnabled(), enabled);
    QCOMPARE(m_window->groupBox_46->toolTip(),
             enabled ? QStringLiteral("<html>Minimum : 11.05 Volts<BR/>Maximum: 13.80 Volts</html>")
                     : QStringLiteral("<html>Information indisponible pour ce matériel</html>"));
}

// Each row picks a value inside a temperature band; the exact limits between the bands are not
// tested. The last row repeats 25 °C with a revision that does not support the measure.
void TestSummaryDiagnostics::temperatureTile_data()
{
    QTest::addColumn<QString>("revision");
    QTest::addColumn<int>("celsius");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("normal") << "560" << 25 << ":/images/status/thermometer-060.png" << "25 °C" << true;
    QTest::newRow("warm") << "560" << 80 << ":/images/status/thermometer-080.png" << "80 °C" << true;
    QTest::newRow("hot") << "560" << 90 << ":/images/status/thermometer-100.png" << "90 °C" << true;
    QTest::newRow("unsupported") << "200" << 25 << ":/images/status/thermometer-empty.png" << "n/a" << false;
}

void TestSummaryDiagnostics::temperatureTile()
{
    QFETCH(QString, revision);
    QFETCH(int, celsius);
    QFETCH(QString, image);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    MessageCapture quiet;
    frame().setFirmwareRevision(revision);
    // The column is an int and is narrowed to the type used for the measure; the values of the
    // table fit in a short.
    frame().setTemperature(short(celsius));
    // A negative minimum checks that the sign is kept and that whole degrees are written with two
    // decimals: -5.00 °C.
    frame().setTemperatureMin(-5);
    frame().setTemperatureMax(61);
    m_window->refreshSummary();
    QVERIFY(shows(m_window->gb47_toolButton_1, image.toLatin1()));
    QCOMPARE(m_window->gb47_label_2->text(), text);
    QCOMPARE(m_window->groupBox_47->isEnabled(), enabled);
    QCOMPARE(m_window->groupBox_47->toolTip(),
             enabled ? QStringLiteral("<html>Minimum : -5.00 °C<BR/>Maximum: 61.00 °C</html>")
                     : QStringLiteral("<html>Information indisponible pour ce matériel</html>"));
}

// The tile has two buttons, one for the connection and one for the quality. The first row changes
// both, the others only one, and the empty column tells which button must keep its picture.
void TestSummaryDiagnostics::gprsTile_data()
{
    QTest::addColumn<bool>("modem");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("connectImage"); // empty: the picture stays as it was
    QTest::addColumn<QString>("qualityImage");
    QTest::addColumn<QString>("toolTip");
    const QString kept;
    // Type 1 and level 30 are also those of the optimal row, so this shows that a missing modem
    // wins over a good level.
    QTest::newRow("no modem") << false << 1 << 30 << ":/images/48x48/actions/network-disconnect-3.png"
                              << ":/images/status/network-wireless-disconnected.png" << "Aucun modem GPRS détecté";
    QTest::newRow("optimal") << true << 1 << 30 << kept << ":/images/status/network-wireless-full.png"
                             << "Qualité de transmission GPRS optimale";
    // Type 2 is judged on its level just as type 1 is; only type 4, in the last row, counts as a
    // connection failure.
    QTest::newRow("good") << true << 2 << 22 << kept << ":/images/status/network-wireless-high.png"
                          << "Qualité de transmission bonne : 22";
    QTest::newRow("low") << true << 1 << 18 << kept << ":/images/status/network-wireless-low.png"
                         << "Qualité de transmission basse: 18";
    QTest::newRow("medium") << true << 1 << 13 << kept << ":/images/status/network-wireless-medium.png"
                            << "Qualité de transmission moyenne: 13";
    QTest::newRow("bad") << true << 1 << 5 << kept << ":/images/status/network-wireless-disconnected.png"
                         << "Qualité de transmission (5) mauvaise, veuillez contacter le S.A.V Vasktel pour un audit "
                            "avancé";
    // With type 4 the level is not judged: level 0 gives the connection failure text and not the
    // bad quality one.
    QTest::newRow("connection failure") << true << 4 << 0 << ":/images/48x48/actions/network-connect-3.png" << kept
                                        << "Contacter le S.A.V. Vasktel pour un diagnostic avancé des communications "
                                           "GPRS";
}

void TestSummaryDiagnostics::gprsTile()
{
    QFETCH(bool, modem);
    QFETCH(int, type);
    QFETCH(int, level);
    QFETCH(QString, connectImage);
    QFETCH(QString, qualityImage);
    QFETCH(QString, toolTip);
    MessageCapture quiet;
    // A picture of no row first, to see which button the refresh leaves alone.
    const QIcon marker(QStringLiteral(":/images/warning.png"));
    // The window is shared by all rows, so without this marker a picture left by an earlier row
    // could pass for one set by this refresh.
    m_window->gb49_toolButton_1->setIcon(marker);
    m_window->gb49_toolButton_2->setIcon(marker);
    frame().tgsmRecord()->setModemStatus(modem);
    frame().setNetworkType(type);
    frame().setNetworkLevel(level);
    m_window->refreshSummary();
    // The byte array made by toLatin1() lives until the end of the full expression, so the pointer
    // taken from it stays valid during the comparison.
    QVERIFY(shows(m_window->gb49_toolButton_1, connectImage.isEmpty() ? ":/images/warning.png" : connectImage.toLatin1().constData()));
    QVERIFY(shows(m_window->gb49_toolButton_2, qualityImage.isEmpty() ? ":/images/warning.png" : qualityImage.toLatin1().constData()));
    QCOMPARE(m_window->groupBox_49->toolTip(), toolTip);
}

// The same internet state drives the summary tile and a button of the diagnostics page. Both
// values are tested in one run, so the change back is checked too.
void TestSummaryDiagnostics::serverTile()
{
    MessageCapture quiet;
    m_window->setInternet(true);
    m_window->refreshSummary();
    QVERIFY(shows(m_window->gb56_toolButton_1, ":/images/status/network-ethernet-connected.png"));
    QCOMPARE(m_window->groupBox_56->toolTip(), QStringLiteral("Connexion avec le serveur Vasktel correcte"));
    QVERIFY(m_window->gb53_toolButton_4->isEnabled());

    m_window->setInternet(false);
    m_window->refreshSummary();
    QVERIFY(shows(m_window->gb56_toolButton_1, ":/images/status/network-ethernet-disconnected.png"));
    QCOMPARE(m_window->groupBox_56->toolTip(), QStringLiteral("Pas de connexion avec le serveur Vasktel"));
    QVERIFY(!m_window->gb53_toolButton_4->isEnabled());
}

// The functions column is a bit mask. Outside debug mode the tile needs both the bit of value 2
// and a revision of at least 226.
void TestSummaryDiagnostics::bluetoothTile_data()
{
    QTest::addColumn<int>("functions");
    QTest::addColumn<QString>("revision");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<bool>("shown");
    QTest::newRow("bit 2, revision 226") << 2 << "226" << false << true;
    QTest::newRow("bit 2, revision 225") << 2 << "225" << false << false;
    // 0x1d is 16 + 8 + 4 + 1: each of the five low bits but the one of value 2, so no neighbouring
    // bit can be taken for it.
    QTest::newRow("no bit 2, revision 560") << 0x1d << "560" << false << false;
    // Debug mode shows the tile with neither the bit nor a recent enough revision.
    QTest::newRow("debug, revision 200") << 0 << "200" << true << true;
}

void TestSummaryDiagnostics::bluetoothTile()
{
    QFETCH(int, functions);
    QFETCH(QString, revision);
    QFETCH(bool, debug);
    QFETCH(bool, shown);
    MessageCapture quiet;
    frame().setFirmwareRevision(revision);
    frame().setSupportedFunctions(ushort(functions));
    // Gives the frame an identifier to show. The expected text is read from getShortId() too, so
    // the test checks that the tile displays it and not how it is shortened.
    frame().setUnid(QStringLiteral("0123456789AB"));
    QORV_DEBUGMODE() = debug;
    m_window->refreshSummary();
    // isHidden() reads the widget's own flag. isVisible() would be false for any child here,
    // because the window itself is not shown.
    QCOMPARE(!m_window->groupBox_61->isHidden(), shown);
    if (shown)
        QCOMPARE(m_window->gb61_label_2->text(), frame().getShortId());
}

// Hardware 4 adds the suffix -V4 to the revision 560 set by init(); hardware 3 leaves it bare.
void TestSummaryDiagnostics::headerWithoutPort_data()
{
    QTest::addColumn<int>("hardware");
    QTest::addColumn<QString>("revision");
    QTest::newRow("V4 hardware") << 4 << "560-V4";
    QTest::newRow("V5 hardware") << 3 << "560";
}

void TestSummaryDiagnostics::headerWithoutPort()
{
    QFETCH(int, hardware);
    QFETCH(QString, revision);
    MessageCapture quiet;
    m_window->setHardware(hardware);
    // Name and revision come from the model and are displayed even without a port; only the
    // picture and the message tell that nothing is connected.
    frame().setDeviceName(QStringLiteral("CARREFOUR"));
    m_window->refreshSummary();
    for (QLabel *picture : {m_window->gb45_label_1, m_window->gb52_label_1})
        QVERIFY(shows(picture, ":/images/48x48/emblem-question.png"));
    for (QLabel *text : {m_window->gb45_label_3, m_window->gb52_label_3})
        QCOMPARE(text->text(), QStringLiteral("Veuillez connecter votre matériel et lancer une détection"));
    for (QLabel *name : {m_window->gb45_label_2, m_window->gb52_label_2})
        QCOMPARE(name->text(), frame().getDeviceName());
    for (QLabel *label : {m_window->gb45_label_5, m_window->gb52_label_5})
        QCOMPARE(label->text(), revision);
}

// A port that opens and never answers: the detection gives up and closes it, and both
// headers say that no sign is connected.
void TestSummaryDiagnostics::headersAfterFailedDetection()
{
    // Built without startSign, which expects the opening to succeed and loads answers for the
    // sign.
    m_sign.reset(new SimulatedSign(SimulatedSign::V5));
    QVERIFY(m_sign->isValid());
    m_sign->setSilent(true);
    // Here the waits run to their end because no answer comes, so they are made ten times shorter
    // than the usual 0.2.
    VyrClock::setDelayScale(0.02);
    MessageCapture quiet;
    // Must exist before the detection starts: it collects the message box, which would otherwise
    // wait for a user and block the test.
    ModalBoxes boxes;
    m_window->detectPort({m_sign->portName()}, PortInfo::SerialType);
    QVERIFY(!m_window->portManager()->isOpen(QString()));
    QCOMPARE(boxes.boxes().size(), 1);
    // Only the beginning of the message is compared, so the advice that follows it can change
    // freely.
    QVERIFY(boxes.boxes().constFirst().startsWith(QStringLiteral("Aucun matériel n'a été détecté ?")));
    for (QLabel *picture : {m_window->gb45_label_1, m_window->gb52_label_1})
        QVERIFY2(shows(picture, kQuestionHeader), qPrintable(picture->objectName()));
    for (QLabel *text : {m_window->gb45_label_3, m_window->gb52_label_3})
        QCOMPARE(text->text(), QString::fromUtf8(kNoVerdict));
}

// The form's translation writes its own texts back into the labels the pages fill at run
// time: after it, the headers still name the sign read and the statistics page still holds
// what the sign and its database gave, also while a download holds that database.
void TestSummaryDiagnostics::headersAfterLanguageChange_data()
{
    // The page column is an index in the page list: 0 is the statistics page, 7 the summary.
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("databaseHeld");
    QTest::newRow("statistics page shown") << 0 << false;
    QTest::newRow("summary page shown") << 7 << false;
    QTest::newRow("statistics page, database held by a download") << 0 << true;
}

void TestSummaryDiagnostics::headersAfterLanguageChange()
{
    QFETCH(int, page);
    QFETCH(bool, databaseHeld);
    // A revision that gives its statistics summary (first and last day, direction mode).
    m_sign.reset(new SimulatedSign(SimulatedSign::V4));
    QVERIFY(m_sign->isValid());
    SimulatedSignRules::load(*m_sign, SimulatedSign::V4);
    // Set after the rules of the model are loaded, so that it applies on top of them.
    SimulatedSignRules::setRevision(*m_sign, 450);
    MessageCapture quiet;
    ModalBoxes boxes;
    m_window->detectPort({m_sign->portName()}, PortInfo::SerialType, true);
    QVERIFY(m_window->portManager()->isOpen(QString()));
    // The name read from the sign is the reference for the checks below. It must not be blank, or
    // two empty texts would compare equal and prove nothing.
    const QString name = frame().getDeviceName();
    QVERIFY(!name.trimmed().isEmpty());

    // The headers are read on their pages: the page list is rebuilt under the shown page.
    m_window->listWidget->setCurrentRow(page);
    QCOMPARE(m_window->stackedWidget->currentIndex(), page);
    const QList<QLabel *> statistics = {m_window->gb58_label_20, m_window->gb58_label_21, m_window->gb58_label_22,
                                        m_window->gb58_label_24, m_window->gb58_label_25, m_window->gb58_label_26,
                                        m_window->gb58_label_27, m_window->gb58_label_28};
    QStringList shown;
    // Keeps the texts as they stand before the translation. Each must be filled, for the same
    // reason as the name above.
    for (QLabel *label : statistics) {
        QVERIFY2(!label->text().isEmpty(), qPrintable(label->objectName()));
        shown << label->text();
    }

    {
        // The connection a download keeps open on the sign's database.
        QSqlDatabase held;
        // Registers a connection under the name the program uses, without opening it. In the other
        // rows the object stays an invalid connection and the name remains free.
        if (databaseHeld)
            held = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), DatabaseManager::connectionName());
        // The second pass starts from labels that the first one has already rewritten and filled
        // again.
        for (int change = 0; change < 2; ++change) {
            m_window->installTranslator(QString());
            // Delivers the events still queued by the change of translator before the labels are
            // read.
            QCoreApplication::processEvents();
            QCOMPARE(frame().getDeviceName(), name);
            for (QLabel *label : {m_window->gb45_label_2, m_window->gb52_label_2})
                QCOMPARE(label->text(), name);
            QCOMPARE(m_window->gb9_lineEdit_ident->text(), name);
            QStringList after;
            for (QLabel *label : statistics)
                after << label->text();
            QCOMPARE(after, shown);
            // This label is left out of the compared list: it has to stay hidden, and the new
            // texts must not bring it back.
            QVERIFY(m_window->gb58_label_23->isHidden());
            QCOMPARE(m_window->stackedWidget->currentIndex(), page);
            // The calendar page's header shows its picture, not the form's placeholder.
            QVERIFY(m_window->gb100_label_15->text().isEmpty());
            QVERIFY(!m_window->gb100_label_15->pixmap(Qt::ReturnByValue).isNull());
        }
    }
    // Comes after the block on purpose: the connection object must be gone before its name is
    // removed, otherwise Qt warns that the connection is still in use.
    if (databaseHeld)
        QSqlDatabase::removeDatabase(DatabaseManager::connectionName());
    // The window goes on to the next tests, so the first page is selected again.
    m_window->listWidget->setCurrentRow(0);
}

void TestSummaryDiagnostics::nothingKnownBeforeRead_data()
{
    QTest::addColumn<bool>("portOpen");
    QTest::newRow("no sign") << false;
    QTest::newRow("sign open, not read") << true;
}

// Until the sign gave its measures, the tiles and the component rows say nothing of them,
// whatever the model holds from its initialisation.
void TestSummaryDiagnostics::nothingKnownBeforeRead()
{
    QFETCH(bool, portOpen);
    if (portOpen)
        startSign(SimulatedSign::V5);
    MessageCapture quiet;
    // Drops the marks set by init() and whatever opening the sign has filled in. The model then
    // holds only its initial values, which the pages must not present as measures.
    frame().init();
    frame().setFirmwareRevision(QStringLiteral("560"));
    m_window->refreshSummary();
    m_window->globalDiagnostic();

    // The two buttons of the GPRS tile have no text label of their own to check, hence the null
    // entries.
    const QList<QPair<QToolButton *, QLabel *>> tiles = {{m_window->gb46_toolButton_1, m_window->gb46_label_2},
                                                          {m_window->gb47_toolButton_1, m_window->gb47_label_2},
                                                          {m_window->gb48_toolButton_1, m_window->gb48_label_2},
                                                          {m_window->gb50_toolButton_1, m_window->gb50_label_2},
                                                          {m_window->gb49_toolButton_1, nullptr},
                                                          {m_window->gb49_toolButton_2, nullptr}};
    for (const auto &tile : tiles) {
        QVERIFY2(shows(tile.first, kUnknownTile), qPrintable(tile.first->objectName()));
        if (tile.second)
            QVERIFY2(tile.second->text().isEmpty(), qPrintable(tile.second->text()));
    }
    for (QGroupBox *group : {m_window->groupBox_46, m_window->groupBox_47, m_window->groupBox_48, m_window->groupBox_49,
                             m_window->groupBox_50})
        QCOMPARE(group->toolTip(),
                 QStringLiteral("<html>Information inconnue : elle n'a pas encore été lue dans le matériel</html>"));
    for (QLabel *row : {m_window->gb53_label_9, m_window->gb53_label_10, m_window->gb53_label_11, m_window->gb53_label_12,
                        m_window->gb53_label_13, m_window->gb53_label_14, m_window->gb53_label_15})
        QVERIFY2(shows(row, kStepPictures[0]), qPrintable(row->objectName()));

    // One answer makes its tile known.
    if (portOpen) {
        // The click on the temperature tile must send its own request and nothing else; the list
        // is exact because startSign cleared the earlier ones.
        m_window->gb47_toolButton_1->click();
        QCOMPARE(m_sign->requests(), QList<QByteArray>{"GTEMP"});
        QVERIFY(!shows(m_window->gb47_toolButton_1, kUnknownTile));
        QVERIFY(m_window->gb47_label_2->text().endsWith(QStringLiteral(" °C")));
        // The battery tile is still unknown: each reading is tracked by itself, and one answer
        // does not vouch for the others.
        QVERIFY(shows(m_window->gb46_toolButton_1, kUnknownTile));
    }
}

void TestSummaryDiagnostics::synchronizeClock()
{
    startSign(SimulatedSign::V5);
    MessageCapture quiet;
    // The whole exchange is finished when click() returns, so the requests can be read straight
    // away.
    m_window->gb48_toolButton_1->click();
    const QList<QByteArray> requests = m_sign->requests();
    // The sign's clock, not read on this line yet, is read first: it tells whether the new
    // time sets the sign back onto stored days.
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests.at(0), QByteArray("GTIME"));
    // Only the beginning is compared, as the request also carries the time to set.
    QVERIFY(requests.at(1).startsWith("STIME"));
    QCOMPARE(requests.at(2), QByteArray("GTIME"));
    // The sign answered a time that is not the computer's: the tile shows the new drift.
    QVERIFY(m_window->gb48_label_2->text() != QStringLiteral("0m"));
}

// The rows follow the bit positions of the fault word: bit 0 marks gb53_label_9 and bit 4 marks
// gb53_label_13. The last row, gb53_label_15, also depends on the modem, which is why the modem is
// first set as present.
void TestSummaryDiagnostics::componentRows()
{
    MessageCapture quiet;
    // Fault bits 1 and 16 of the fault word (bit positions 0 and 4).
    frame().setDeviceFault(0, true);
    frame().setDeviceFault(4, true);
    frame().tgsmRecord()->setModemStatus(true);
    m_window->globalDiagnostic();
    const QList<QPair<QLabel *, bool>> rows = {
        {m_window->gb53_label_9, true},   {m_window->gb53_label_10, false}, {m_window->gb53_label_11, false},
        {m_window->gb53_label_12, false}, {m_window->gb53_label_13, true},  {m_window->gb53_label_14, false},
        {m_window->gb53_label_15, false}};
    for (const auto &row : rows)
        QVERIFY2(shows(row.first, row.second ? ":/images/dialog-close-2.png" : ":/images/dialog-accept-2.png"),
                 qPrintable(row.first->objectName()));
    QVERIFY(m_window->gb53_toolButton_2->isEnabled());
    QVERIFY(m_window->gb53_label_8->isHidden());
    QVERIFY(m_window->gb53_label_16->isHidden());

    // Without a modem the GPRS row is faulty and its test is not offered.
    frame().tgsmRecord()->setModemStatus(false);
    // The fault bits are unchanged since the first call, so the difference in the last row comes
    // from the modem alone.
    m_window->globalDiagnostic();
    QVERIFY(shows(m_window->gb53_label_15, ":/images/dialog-close-2.png"));
    QVERIFY(!m_window->gb53_toolButton_2->isEnabled());
}

// State 4 means no test yet, state 2 a finished one. SIM status 0 is a good card and 1 a missing
// one; network type 4 is a failed connection.
void TestSummaryDiagnostics::gprsRows_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("sim");
    QTest::addColumn<int>("network");
    QTest::addColumn<Statuses>("statuses");
    QTest::addColumn<QStringList>("values");
    // The SIM and network values would both show failures after a test. The state comes first, so
    // every row keeps its question mark and an empty text.
    QTest::newRow("no test yet") << 4 << 1 << 4 << Statuses{0, 0, 0, 0, 0, 0} << QStringList{"", "", "", "", "", ""};
    QTest::newRow("SIM missing") << 2 << 1 << 1 << Statuses{2, 3, 2, 2, 2, 2}
                                 << QStringList{"", "Carte SIM absente", "Mode standard", "Niveau de réception=20", "", ""};
    // A failed network also fails the reception row, and the level 20 held by the model is not
    // displayed.
    QTest::newRow("no network") << 2 << 0 << 4 << Statuses{2, 2, 3, 3, 2, 2}
                                << QStringList{"", "", "Echec de connexion", "", "", ""};
}

void TestSummaryDiagnostics::gprsRows()
{
    QFETCH(int, state);
    QFETCH(int, sim);
    QFETCH(int, network);
    QFETCH(Statuses, statuses);
    QFETCH(QStringList, values);
    MessageCapture quiet;
    frame().setGprsDiagnosticState(state);
    // The modem, GPRS and server results are good in every data row, so rows 0, 4 and 5 change
    // with the state alone.
    frame().setModemOk(true);
    frame().setSimStatus(sim);
    frame().setNetworkType(network);
    frame().setNetworkLevel(20);
    frame().setGprsConnected(true);
    frame().setServerConnected(true);
    m_window->globalDiagnosticGprs();
    for (int row = 0; row < 6; ++row) {
        QVERIFY2(shows(gprsPictures().at(row), kStepPictures[statuses.at(row)]), qPrintable(QString::number(row)));
        QCOMPARE(gprsValues().at(row)->text(), values.at(row));
    }
}

// Each answer is a series of lines ended by a carriage return. A line starts with OK even when its
// step failed; the result is in the last field. For the network, N27 reads as standard mode with
// level 27, and R15 as roaming with level 15.
void TestSummaryDiagnostics::gprsDiagnostic_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<Statuses>("statuses");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("logLine");
    const QByteArray start = "OK-DGSM-START\r";
    const QByteArray end = "OK-DGSM-ENDED\r";
    QTest::newRow("complete") << start + "OK-DGSM-MODEM-1\rOK-DGSM-SIMCD-OK\rOK-DGSM-NETWK-N27\r"
                                         "OK-DGSM-DGPRS-OK\rOK-DGSM-DSERV-OK\r" + end
                              << Statuses{2, 2, 2, 2, 2, 2}
                              << QStringList{"", "", "Mode standard", "Niveau de réception=27", "", ""}
                              << "GPRS diagnostic terminated successfully";
    // The log line is the same as for a complete success: it tells that the test ran to its end,
    // not that each step passed.
    QTest::newRow("GPRS failed") << start + "OK-DGSM-MODEM-1\rOK-DGSM-SIMCD-OK\rOK-DGSM-NETWK-R15\r"
                                            "OK-DGSM-DGPRS-KO\rOK-DGSM-DSERV-OK\r" + end
                                 << Statuses{2, 2, 2, 2, 3, 2}
                                 << QStringList{"", "", "Mode roaming", "Niveau de réception=15",
                                                "Echec de la connexion", ""}
                                 << "GPRS diagnostic terminated successfully";
    // A failed modem does not stop the reading: the lines that follow still set their own rows.
    QTest::newRow("modem failed") << start + "OK-DGSM-MODEM-0\rOK-DGSM-SIMCD-OK\rOK-DGSM-NETWK-N27\r"
                                             "OK-DGSM-DGPRS-OK\rOK-DGSM-DSERV-OK\r" + end
                                  << Statuses{3, 2, 2, 2, 2, 2}
                                  << QStringList{"Modem inaccessible", "", "Mode standard", "Niveau de réception=27",
                                                 "", ""}
                                  << "GPRS diagnostic terminated successfully";
    // The sign ends its test after the SIM: the rows not reached keep running.
    QTest::newRow("stopped after SIM") << start + "OK-DGSM-MODEM-1\rOK-DGSM-SIMCD-NO\r" + end
                                   << Statuses{2, 3, 1, 1, 1, 1}
                                   << QStringList{"", "Carte SIM absente", "", "", "", ""}
                                   << "GPRS diagnostic terminated successfully";
}

void TestSummaryDiagnostics::gprsDiagnostic()
{
    QFETCH(QByteArray, answer);
    QFETCH(Statuses, statuses);
    QFETCH(QStringList, values);
    QFETCH(QString, logLine);
    startSign(SimulatedSign::V5);
    // Several packets, as the sign sends them while its test runs.
    m_sign->addRule("GDGSM-DIAG", answer);
    m_sign->setSplitAnswers(17, 20);
    // Created after startSign, so it holds only the messages of the diagnostic itself.
    MessageCapture capture;
    // click() does nothing on a disabled button, so the test does not depend on whether the page
    // has offered it.
    m_window->gb53_toolButton_2->setEnabled(true);
    m_window->gb53_toolButton_2->click();
    QCOMPARE(m_sign->requests(), QList<QByteArray>{"GDGSM-DIAG"});
    for (int row = 0; row < 6; ++row) {
        QVERIFY2(shows(gprsPictures().at(row), kStepPictures[statuses.at(row)]), qPrintable(QString::number(row)));
        QCOMPARE(gprsValues().at(row)->text(), values.at(row));
    }
    QVERIFY(capture.contains(logLine));
    // The diagnostic must leave the frame with a timeout of 3 and, as checked next, no progress
    // window behind it.
    QCOMPARE(frame().getTimeout(), 3);
    QVERIFY(!m_window->findChild<ProgressTasks *>());
}

// Pictures of both pages filled from a V5 sign read in full; saved into the folder named by
// VYR_SCREENSHOT_DIR when it is set.
void TestSummaryDiagnostics::screenshots()
{
    startSign(SimulatedSign::V5);
    // The server step fails here, so the picture of the page shows a failed row among passed ones.
    m_sign->addRule("GDGSM-DIAG", "OK-DGSM-START\rOK-DGSM-MODEM-1\rOK-DGSM-SIMCD-OK\rOK-DGSM-NETWK-N22\r"
                                  "OK-DGSM-DGPRS-OK\rOK-DGSM-DSERV-KO\rOK-DGSM-ENDED\r");
    {
        MessageCapture quiet;
        ModalBoxes boxes;
        // Reads the whole sign, so both pages are filled from answers and not from values set by
        // hand. Boxes opened meanwhile are collected and do not block.
        m_window->getFrame(false);
    }
    m_window->resize(1280, 860);
    m_window->show();
    const QString folder = qEnvironmentVariable("VYR_SCREENSHOT_DIR");
    const QList<QPair<int, QString>> pages = {{7, QStringLiteral("37-summary.png")},
                                              {8, QStringLiteral("37-diagnostics.png")}};
    for (const auto &page : pages) {
        MessageCapture quiet;
        m_window->stackedWidget->setCurrentIndex(page.first);
        // The full read does not run the GPRS test; it is started here so that its rows have
        // results in the picture.
        if (page.first == 8)
            m_window->gprsDiagnostic();
        QCoreApplication::processEvents();
        const QPixmap picture = m_window->grab();
        // The grab is checked on every run, also when no folder is set and nothing is saved.
        QVERIFY(!picture.isNull());
        // save() does not create the folder: a folder that does not exist makes the test fail.
        if (!folder.isEmpty())
            QVERIFY(picture.save(QDir(folder).filePath(page.second)));
    }
    m_window->hide();
}

// Supplies the program's entry point for this class. The moc file is included below because the
// class with Q_OBJECT is declared in this source file and not in a header.
VYR_WINDOW_TEST_MAIN(TestSummaryDiagnostics)
#include "tst_summarydiagnostics.moc"
