/*
 * Tests a facade that offers a frame's records as Qt properties, each with a notify signal, and
 * keeps an error text and a list of modified parameter codes. Each test builds its own frame and
 * puts one or more facades over it; where the starting state matters, it is set on the records
 * first. Return values, signals, marks and read-back values are then compared, because a setter
 * can succeed or fail differently in each of them. The clock is fixed before each test and handed
 * a null time afterwards, so the times kept with the marks can be compared exactly.
 */
#include "ambrrec.h"
#include "clock.h"
#include "messagecapture.h"
#include "moltrec.h"
#include "qorvframe.h"
#include "radarinterface.h"
#include "setvrec.h"
#include "testmain.h"
#include "tricrec.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <memory>

namespace {
// The fixed time of every test; offsets of 30 and 60 seconds from it tell one mark from another.
const QDateTime kNow(QDate(2026, 5, 20), QTime(10, 0));

// An unknown name gives index -1 and so an invalid QMetaProperty, which then fails at the write.
QMetaProperty propertyOf(const QObject &object, const char *name)
{
    return object.metaObject()->property(object.metaObject()->indexOfProperty(name));
}

// The first argument of every emission a spy recorded.
QVariantList emitted(const QSignalSpy &spy)
{
    // value(0) gives an invalid QVariant for a signal without arguments, where at(0) would be out
    // of range. The list therefore keeps one entry per emission, and comparing it checks the
    // number of signals as well as their values.
    QVariantList values;
    for (const QList<QVariant> &arguments : spy)
        values << arguments.value(0);
    return values;
}
} // namespace

class TestRadarInterface : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every data row too, so a row that moves the clock or
    // fails halfway leaves no time behind for the next.
    void init() { VyrClock::setFixedNow(kNow); }
    void cleanup() { VyrClock::setFixedNow(QDateTime()); }
    void declaresPropertiesInOrder();
    void write_data();
    void write();
    void badKnurlIsLoggedAndSignalled();
    void biColorRule_data();
    void biColorRule();
    void modifiedParameters();
    void speedsFollowKnurlAndRecordMode();
    void messageSpeedsNeitherMarkNorSignal();
    void reapplyKeepsValuesWithoutMarks();
    void instanceIsTheLatestFacade();
};

void TestRadarInterface::declaresPropertiesInOrder()
{
    QorvFrame frame;
    RadarInterface facade(&frame);
    QStringList names;
    const QMetaObject *meta = facade.metaObject();
    // Starting at propertyOffset() skips what QObject declares itself, such as objectName. The
    // loop index follows the order of declaration, so moving a property in the class breaks the
    // comparison below.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        names << meta->property(i).name();
        QVERIFY(meta->property(i).hasNotifySignal());
        // The notify signal must be named after its property, as knurl and knurlChanged.
        QCOMPARE(meta->property(i).notifySignal().name(), QByteArray(meta->property(i).name()) + "Changed");
    }
    QCOMPARE(names, (QStringList{"identification", "spyMode", "spyFrequency", "triColor", "amber", "biColor",
                                 "knurl", "deviceKnurl", "deviceStatus", "speedThreshold", "minDisplaySpeed",
                                 "midDisplaySpeed", "maxDisplaySpeed", "blinkingDisplaySpeed",
                                 "relaySpeedThreshold", "relayEnableDuration", "speedDisplayDuration",
                                 "smileDisplayDuration", "messageDisplayDuration", "blinkingDisplayDuration",
                                 "smileDisplayEnable"}));
}

void TestRadarInterface::write_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("code");
    QTest::addColumn<QVariantList>("notified");

    // These helpers wrap a literal in the C++ type of the property, since a bare number would make
    // a QVariant of type int.
    const auto ushortValue = [](int v) { return QVariant::fromValue(ushort(v)); };
    const auto shortValue = [](int v) { return QVariant::fromValue(short(v)); };
    QTest::newRow("knurl 3") << QByteArray("knurl") << shortValue(3) << true << 0 << QVariantList{shortValue(3)};
    // A refused knurl still signals, but with the value that stays in force: 7 is turned down and
    // knurlChanged carries 4. The read-only and out-of-range rows below signal nothing.
    QTest::newRow("knurl 7 keeps 4") << QByteArray("knurl") << shortValue(7) << false << 0
                                     << QVariantList{shortValue(4)};
    QTest::newRow("device knurl read-only") << QByteArray("deviceKnurl") << shortValue(2) << false << 0
                                            << QVariantList{};
    QTest::newRow("device status read-only") << QByteArray("deviceStatus") << shortValue(1) << false << 0
                                             << QVariantList{};
    // Writing the state that already holds is accepted, marked and signalled like a real change.
    QTest::newRow("bicolour already") << QByteArray("biColor") << QVariant(true) << true << 0
                                      << QVariantList{true};
    // Speeds, durations and the smile switch share code 1, so a mark tells that one of them
    // changed but not which.
    QTest::newRow("speed threshold") << QByteArray("speedThreshold") << ushortValue(50) << true << 1
                                     << QVariantList{ushortValue(50)};
    // 256 is the first value past the limit of 255; for durations, 100 is the first past 99.
    QTest::newRow("speed above 255") << QByteArray("maxDisplaySpeed") << ushortValue(256) << false << 1
                                     << QVariantList{};
    QTest::newRow("relay duration") << QByteArray("relayEnableDuration") << ushortValue(30) << true << 1
                                    << QVariantList{ushortValue(30)};
    QTest::newRow("duration above 99") << QByteArray("speedDisplayDuration") << ushortValue(100) << false << 1
                                       << QVariantList{};
    QTest::newRow("smile off") << QByteArray("smileDisplayEnable") << QVariant(false) << true << 1
                               << QVariantList{false};
    QTest::newRow("identification") << QByteArray("identification") << QVariant("Ecole") << true << 9
                                    << QVariantList{"Ecole"};
    // Spy frequency and spy mode share code 57.
    QTest::newRow("spy frequency 20") << QByteArray("spyFrequency") << ushortValue(20) << true << 57
                                      << QVariantList{ushortValue(20)};
    QTest::newRow("spy frequency 150") << QByteArray("spyFrequency") << ushortValue(150) << false << 57
                                       << QVariantList{};
    QTest::newRow("spy mode 3") << QByteArray("spyMode") << ushortValue(3) << false << 57 << QVariantList{};
    QTest::newRow("tricolour") << QByteArray("triColor") << QVariant(true) << true << 62 << QVariantList{true};
    QTest::newRow("amber") << QByteArray("amber") << QVariant(true) << true << 106 << QVariantList{true};
}

// An accepted write marks its change code and signals the written value; a refused one
// reports the code and marks nothing.
void TestRadarInterface::write()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    QFETCH(int, code);
    QFETCH(QVariantList, notified);
    QorvFrame frame;
    // Writes land at the record's mode, reads follow the knurl: make them one here.
    frame.setvRecord()->setMode(RadarInterface::defaultKnurl);
    RadarInterface facade(&frame);
    const QMetaProperty meta = propertyOf(facade, property);
    QSignalSpy changed(&facade, meta.notifySignal());
    QSignalSpy errors(&facade, &RadarInterface::errorOccurred);
    // write() reports that the setter could be called with this value, not what the setter
    // returned. It is therefore true for refused rows as well, and the outcome has to be read from
    // the error text, the marks and the signals.
    QVERIFY(meta.write(&facade, value));

    const QString error = QString("Setting error for parameter %1").arg(code);
    // Spy frequency 150, for example, must leave "Setting error for parameter 57" as the error
    // text and send the same text once through errorOccurred.
    QCOMPARE(facade.errorString(), accepted ? QString() : error);
    QCOMPARE(emitted(errors), accepted ? QVariantList{} : QVariantList{error});
    QCOMPARE(facade.modifiedParameters(), accepted ? QList<int>{code} : QList<int>{});
    QCOMPARE(emitted(changed), notified);
    if (accepted) // the device model pads an identification to its field width
        QCOMPARE(meta.read(&facade).toString().trimmed(), value.toString());
}

void TestRadarInterface::badKnurlIsLoggedAndSignalled()
{
    QorvFrame frame;
    RadarInterface facade(&frame);
    // Moving off the starting value 4 first shows that a refusal signals the current knurl, 2, and
    // not a default.
    QVERIFY(facade.pset_knurl(2));
    // The spy is created after the accepted write, so it records the refused one alone.
    QSignalSpy changed(&facade, &RadarInterface::knurlChanged);
    MessageCapture capture;
    QVERIFY(!facade.pset_knurl(6));
    QVERIFY(capture.contains("warning\tBad knurl value 6 [Ignored"));
    QVERIFY(capture.contains("warning\tSetting error for parameter 0"));
    QCOMPARE(emitted(changed), QVariantList{QVariant::fromValue(short(2))});
    QCOMPARE(facade.pget_knurl(), short(2));
    // 3 is a valid knurl, yet this setter refuses it: the device position is taken from the molt
    // record and cannot be written through the facade.
    QVERIFY(!facade.pset_deviceKnurl(3));
    QVERIFY(capture.contains("warning\tCannot set knurl position (read-only value). Try pset_knurl instead ?"));
    QCOMPARE(facade.pget_deviceKnurl(), short(frame.moltRecord()->getKnurlPosition()));
}

void TestRadarInterface::biColorRule_data()
{
    QTest::addColumn<bool>("tricolour");
    QTest::addColumn<bool>("amber");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("after"); // tricolour, amber
    QTest::addColumn<QVariantList>("triColorSignals");
    // Bicolour means that neither tricolour nor amber is on. Switching it off from 0,0 must
    // therefore turn something on, and that is tricolour.
    QTest::newRow("off turns tricolour on") << false << false << false << "1,0" << QVariantList{true};
    // One write clears one flag, tricolour before amber: from 1,1 the result is 0,1, with amber
    // still on.
    QTest::newRow("on turns tricolour off") << true << true << true << "0,1" << QVariantList{false};
    // With tricolour already off, the write clears amber instead, and triColorChanged(false) is
    // sent all the same.
    QTest::newRow("on turns amber off") << false << true << true << "0,0" << QVariantList{false};
    QTest::newRow("on while bicolour") << false << false << true << "0,0" << QVariantList{};
}

void TestRadarInterface::biColorRule()
{
    QFETCH(bool, tricolour);
    QFETCH(bool, amber);
    QFETCH(bool, written);
    QFETCH(QString, after);
    QFETCH(QVariantList, triColorSignals);
    QorvFrame frame;
    // The flags are set on the records before the facade exists, so they leave no marks or signals
    // in the counts below.
    frame.tricRecord()->setTriColor(tricolour);
    frame.ambrRecord()->setAmberMode(amber);
    RadarInterface facade(&frame);
    QSignalSpy triColorChanged(&facade, &RadarInterface::triColorChanged);
    QSignalSpy biColorChanged(&facade, &RadarInterface::biColorChanged);
    QVERIFY(facade.pset_biColor(written));
    QCOMPARE(QString("%1,%2").arg(int(facade.pget_triColor())).arg(int(facade.pget_amber())), after);
    QCOMPARE(emitted(triColorChanged), triColorSignals);
    QCOMPARE(emitted(biColorChanged), QVariantList{written});
    // The change is marked under code 0, which the knurl uses too. Neither 62 nor 106 is marked,
    // although the tricolour or amber flag may have changed.
    QCOMPARE(facade.modifiedParameters(), QList<int>{0});
}

void TestRadarInterface::modifiedParameters()
{
    QorvFrame frame;
    RadarInterface facade(&frame);
    QVERIFY(facade.pset_triColor(true));
    VyrClock::setFixedNow(kNow.addSecs(30));
    QVERIFY(facade.pset_identification("Mairie"));
    QVERIFY(facade.pset_knurl(5));
    // The writes came in the order 62, 9, 0, but the codes are listed in ascending order.
    QCOMPARE(facade.modifiedParameters(), (QList<int>{0, 9, 62}));
    QCOMPARE(facade.modifiedAt(62), kNow);
    QCOMPARE(facade.modifiedAt(9), kNow.addSecs(30));
    VyrClock::setFixedNow(kNow.addSecs(60));
    // Marking a code again moves its time forward and adds no second entry.
    facade.markModified(62);
    QCOMPARE(facade.modifiedAt(62), kNow.addSecs(60));
    // The return value is the number of marks removed, so a second removal of the same code gives
    // 0.
    QCOMPARE(facade.removeModifiedParameter(9), 1);
    QCOMPARE(facade.removeModifiedParameter(9), 0);
    QCOMPARE(facade.modifiedParameters(), (QList<int>{0, 62}));
    facade.reset();
    QCOMPARE(facade.pget_knurl(), RadarInterface::defaultKnurl);
    QVERIFY(facade.modifiedParameters().isEmpty());
    // reset() has already emptied the list, so a new mark is needed to see
    // clearModifiedParameters() do anything.
    facade.markModified(1);
    facade.clearModifiedParameters();
    QVERIFY(facade.modifiedParameters().isEmpty());
}

// Reads follow the facade's knurl; writes land at the speed record's own mode, and a record
// whose mode it does not support refuses them and reads back its fallbacks.
void TestRadarInterface::speedsFollowKnurlAndRecordMode()
{
    QorvFrame frame;
    SetvRec *setv = frame.setvRecord();
    // The speed record keeps one set of values per mode, and setMode() chooses the set that the
    // following setters fill: mode 3 gets threshold 33 and duration 7, mode 4 gets 44. The record
    // is left at mode 4.
    setv->setMode(3);
    QVERIFY(setv->setSpeedThreshold(33) && setv->setSpeedDisplayDuration(7));
    setv->setMode(4);
    QVERIFY(setv->setSpeedThreshold(44));
    RadarInterface facade(&frame);
    // A new facade has knurl 4, hence 44; after knurl 3 the same getter gives 33.
    QCOMPARE(facade.pget_speedThreshold(), ushort(44));
    QVERIFY(facade.pset_knurl(3));
    QCOMPARE(facade.pget_speedThreshold(), ushort(33));
    QCOMPARE(facade.pget_speedDisplayDuration(), ushort(7));
    QVERIFY(facade.pset_speedThreshold(60)); // stored at the record's mode 4
    QCOMPARE(facade.pget_speedThreshold(), ushort(33));
    QCOMPARE(setv->getSpeedThreshold(4), ushort(60));

    // From here the record's mode is unsupported while the facade's knurl is still 3.
    setv->setMode(9);
    QCOMPARE(facade.pget_msgDisplaySpeed(1), SetvRec::kSpeedFallback);
    QCOMPARE(setv->getBlinkingDisplayDuration(setv->getMode()), SetvRec::kDurationFallback);
    QSignalSpy errors(&facade, &RadarInterface::errorOccurred);
    QVERIFY(!facade.pset_speedThreshold(50));
    QVERIFY(!facade.pset_smileDisplayDuration(5));
    QVERIFY(!facade.pset_messageDisplayDuration(5));
    QVERIFY(!facade.pset_blinkingDisplayDuration(5));
    // One error for each of the four refused writes, none merged or dropped.
    QCOMPARE(errors.count(), 4);
    // The getter goes by knurl 3, so the record's mode 9 does not affect it.
    QCOMPARE(facade.pget_speedThreshold(), ushort(33));
}

// Per-message speeds bypass the bookkeeping of the properties: a good write leaves no mark and
// sends no signal, and a refused one leaves the error text empty. The return value is the only one
// of these that tells them apart.
void TestRadarInterface::messageSpeedsNeitherMarkNorSignal()
{
    QorvFrame frame;
    RadarInterface facade(&frame);
    QSignalSpy changed(&facade, &RadarInterface::msgDisplaySpeedChanged);
    QVERIFY(facade.pset_msgDisplaySpeed(2, 40));
    QCOMPARE(facade.pget_msgDisplaySpeed(2), ushort(40));
    // 256 is over the limit, and the 40 stored before must survive the attempt.
    QVERIFY(!facade.pset_msgDisplaySpeed(2, 256));
    QCOMPARE(facade.pget_msgDisplaySpeed(2), ushort(40));
    QCOMPARE(facade.pget_msgDisplaySpeed(6), ushort(0));
    QVERIFY(facade.modifiedParameters().isEmpty());
    QVERIFY(changed.isEmpty());
    QVERIFY(facade.errorString().isEmpty());
}

void TestRadarInterface::reapplyKeepsValuesWithoutMarks()
{
    QorvFrame frame;
    // The maximum speed is written at the record's mode and read at the knurl, so both must agree
    // for 90 to come back.
    frame.setvRecord()->setMode(RadarInterface::defaultKnurl);
    RadarInterface facade(&frame);
    QVERIFY(facade.pset_identification("Ecole"));
    QVERIFY(facade.pset_spyFrequency(20));
    QVERIFY(facade.pset_triColor(true));
    QVERIFY(facade.pset_maxDisplaySpeed(90));
    // Removes the marks of the preparation, so that one left after reapply() would be its own.
    facade.clearModifiedParameters();
    // Read back rather than taken as "Ecole", because the stored name is padded.
    const QString name = facade.pget_identification();
    QSignalSpy triColorChanged(&facade, &RadarInterface::triColorChanged);
    QVERIFY(facade.reapply());
    QCOMPARE(facade.pget_identification(), name);
    QCOMPARE(facade.pget_spyFrequency(), ushort(20));
    QVERIFY(facade.pget_triColor());
    QCOMPARE(facade.pget_maxDisplaySpeed(), ushort(90));
    QVERIFY(facade.modifiedParameters().isEmpty());
    // Reapplying announces the tricolour value once more although it has not changed, so listeners
    // must expect a signal without a change.
    QCOMPARE(emitted(triColorChanged), QVariantList{true});
}

// Constructing a facade makes it the instance, replacing an earlier one. Destroying the current
// one leaves nullptr and does not bring back the first, even though that still exists.
void TestRadarInterface::instanceIsTheLatestFacade()
{
    QorvFrame frame;
    RadarInterface first(&frame);
    QCOMPARE(RadarInterface::instance(), &first);
    {
        RadarInterface second(&frame);
        QCOMPARE(RadarInterface::instance(), &second);
        // The flag belongs to the object: setting it on the second facade must not show on the
        // first.
        second.setFlag(true);
        QVERIFY(second.flag());
    }
    QCOMPARE(RadarInterface::instance(), nullptr);
    QVERIFY(!first.flag());
}

VYR_TEST_CORE_MAIN(TestRadarInterface)
#include "tst_radarinterface.moc"
