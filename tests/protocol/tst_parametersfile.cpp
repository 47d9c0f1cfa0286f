#include "qorvframe.h"

#include "afdlrec.h"
#include "aftyrec.h"
#include "ambrrec.h"
#include "gradrrec.h"
#include "idenrec.h"
#include "messagecapture.h"
#include "moderec.h"
#include "plhrrec.h"
#include "powrrec.h"
#include "setvrec.h"
#include "spyrec.h"
#include "testmain.h"
#include "testrec.h"
#include "tricrec.h"

#include <QtTest>

#include <memory>

// The parameters file: its byte layout, the round trip, revisions and damaged files.
class TestParametersFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void savedFileMatchesLayout();
    void roundTrip();
    void revisions_data();
    void revisions();
    void wrongMagic();
    void earlyTruncationRefused_data();
    void earlyTruncationRefused();
    void olderFileWithoutAntennaOrAmber();
    void legacyUnknownRadarName();
    void refusedFlashValueKeepsOld();
    void failedSaveKeepsTarget();

private:
    // An index-0 ("AMG") sign with a few values of its own and a short luminosity curve.
    void prepare(QorvFrame *frame);
    // The file of `frame` written field by field after the layout, not by fSave.
    static QByteArray layoutBytes(QorvFrame &frame, qint32 revision, const QString &antenna, bool withTail = true);
    static QByteArray saved(QorvFrame &frame, const QString &path);
    QString path(const QString &name) const { return QDir(dir->path()).filePath(name); }
    void writeFile(const QString &name, const QByteArray &bytes);

    std::unique_ptr<QTemporaryDir> dir;
};

void TestParametersFile::init()
{
    dir = std::make_unique<QTemporaryDir>();
}

void TestParametersFile::cleanup()
{
    dir.reset();
}

void TestParametersFile::prepare(QorvFrame *frame)
{
    frame->init();
    frame->setRadarModel(QStringLiteral("AMG"));
    frame->setMode(2);
    frame->setBusLevel2Ttl(true);
    frame->setPointsCount(1, 12);
    frame->setPointsSpeed(1, 45);
    frame->setLuminosity(33);
    frame->setLuminosityThresholds(1, 100, 200);
    frame->setSpeedOffset(-3);
    frame->spyRecord()->setSpyMode(2);
    frame->spyRecord()->setSpyFrequency(15);
    frame->setFlashTriggerSpeed(72);
    frame->ambrRecord()->setAmberMode(true);
    frame->plhrRecord()->setRangeStart(1, QTime(7, 30));
    frame->plhrRecord()->setRangeEnd(1, QTime(19, 15));
    frame->plhrRecord()->setDayEnabled(6, false);
    // Three points only: the file completes them with default points.
    frame->setAdvancedLuminosity(1, 0, 2, {{10, 3}, {77, 4}, {99990, 9}});
}

QByteArray TestParametersFile::layoutBytes(QorvFrame &frame, qint32 revision, const QString &antenna, bool withTail)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(0xA0B0C0D0) << revision;
    out.setVersion(QDataStream::Qt_4_0);
    const int mode = frame.getMode();
    out << frame.getDeviceName() << frame.getFirmwareRevision() << qint16(mode);
    SetvRec *setv = frame.setvRecord();
    for (int m = 1; m <= 7; ++m) {
        frame.setMode(m);
        out << qint16(m) << qint16(setv->getSpeedThreshold(m)) << qint16(setv->getMinDisplaySpeed(m))
            << qint16(setv->getMaxDisplaySpeed(m)) << qint16(setv->getBlinkingDisplaySpeed(m));
        for (ushort i = 1; i <= 5; ++i)
            out << qint16(setv->getMsgDisplaySpeed(i));
        out << qint16(setv->getRelaySpeedThreshold(m)) << qint16(setv->getRelayEnableDuration(m))
            << qint16(setv->getSpeedDisplayDuration(m)) << qint16(setv->getSmileDisplayDuration(m))
            << qint16(frame.getEffectiveMessageDisplayDuration()) << qint16(setv->getBlinkingDisplayDuration(m))
            << frame.isSmileDisplayEnabled();
    }
    frame.setMode(mode);
    PlhrRec *plhr = frame.plhrRecord();
    for (int r = 0; r < 4; ++r)
        out << quint32(plhr->getRangeStart(r).isValid() ? plhr->getRangeStart(r).msecsSinceStartOfDay() : -1)
            << quint32(plhr->getRangeEnd(r).isValid() ? plhr->getRangeEnd(r).msecsSinceStartOfDay() : -1);
    for (int d = 0; d < 7; ++d)
        out << plhr->isDayEnabled(d);
    ModeRec *modeRec = frame.modeRecord();
    out << modeRec->getFlashScheduled();
    out << qint16(frame.getPointsCount(0)) << qint16(frame.getPointsSpeed(0)) << qint16(12) << qint16(45)
        << qint16(frame.getPointsCount(2)) << qint16(frame.getPointsSpeed(2)) << qint16(frame.getPointsCount(3))
        << qint16(frame.getPointsSpeed(3));
    out << qint16(modeRec->getSpeedReference()) << qint16(modeRec->getDisplayMode()) << modeRec->getFlashEnabled()
        << qint16(modeRec->getUnit());
    out << false << true << false;
    out << qint16(frame.gradrRecord()->getGain()) << qint16(frame.afdlRecord()->getAutoShutdown())
        << qint16(frame.afdlRecord()->getAutoTest());
    out << qint16(frame.powrRecord()->getGoodThreshold()) << qint16(frame.powrRecord()->getLowThreshold())
        << qint16(frame.powrRecord()->getShutdownThreshold()) << qint16(frame.getPowerLevelThreshold());
    out << qint16(frame.testRecord()->getSpeedStart()) << qint16(frame.testRecord()->getSpeedStop())
        << qint16(frame.testRecord()->getSpeedStep()) << qint16(frame.testRecord()->getSpeed());
    out << qint16(33);
    for (ushort level = 0; level < 3; ++level) {
        ushort lowLevel = 0, highLevel = 0;
        frame.getLuminosityThresholds(level, &lowLevel, &highLevel);
        out << qint16(lowLevel) << qint16(highLevel);
    }
    out << qint16(-3) << qint16(frame.getStatisticsDirectionMode()) << qint16(frame.aftyRecord()->getResolutionIndex());
    QorvFrame defaults;
    defaults.initAdvancedLuminosity();
    for (int display = 0; display < 2; ++display)
        for (int energy = 0; energy < 2; ++energy)
            for (int colour = 0; colour < 3; ++colour) {
                QorvFrame::LuminosityCurve curve = frame.getAdvancedLuminosity(display, energy, colour);
                if (display == 1 && energy == 0 && colour == 2) {
                    // The three points of the curve, then the defaults of keys it lacks.
                    curve = {{10, 3}, {77, 4}, {99990, 9}};
                    const QorvFrame::LuminosityCurve fallback = defaults.getAdvancedLuminosity(1, 0, 2);
                    for (auto it = fallback.cbegin(); it != fallback.cend() && curve.size() < 7; ++it)
                        if (!curve.contains(it.key()))
                            curve.insert(it.key(), it.value());
                }
                for (auto it = curve.cbegin(); it != curve.cend(); ++it)
                    out << qint32(it.key()) << qint32(it.value());
            }
    for (int m = 1; m <= 7; ++m)
        out << qint16(setv->getMidDisplaySpeed(m));
    out << frame.tricRecord()->getTriColor();
    out << qint16(2) << qint16(15) << qint16(72) << qint16(frame.getFlashPauseBefore())
        << qint16(frame.getFlashDuration()) << qint16(frame.getFlashPauseAfter()) << qint16(frame.getFlashPower())
        << qint16(frame.getFlashMessage()) << qint16(frame.getFlashAutoMessage()) << frame.isFlashEnabled()
        << frame.isFlashAutoMessage() << frame.isFlashMessage51();
    if (withTail)
        out << antenna << true;
    return bytes;
}

void TestParametersFile::savedFileMatchesLayout()
{
    QorvFrame frame;
    prepare(&frame);
    const QByteArray expected = layoutBytes(frame, 32, QStringLiteral("AMG"));
    QCOMPARE(frame.getMode(), 2);
    QCOMPARE(saved(frame, path(QStringLiteral("sign.par"))), expected);
    QCOMPARE(frame.getMode(), 2);

    // A radar of index 2 carries its antenna after its name.
    frame.setRadarModel(QStringLiteral("RM05"));
    QVERIFY(saved(frame, path(QStringLiteral("rm.par"))).endsWith(QByteArray("\x00\x00\x00\x08\x00R\x00M\x00" "0\x00" "5\x01", 13)));
}

void TestParametersFile::roundTrip()
{
    QorvFrame source;
    prepare(&source);
    const QByteArray bytes = saved(source, path(QStringLiteral("sign.par")));

    QorvFrame target;
    target.init();
    target.setRadarModel(QStringLiteral("RM05"));
    target.setMode(5);
    QVERIFY(target.fLoad(path(QStringLiteral("sign.par")), false));
    QCOMPARE(target.getMode(), 5);
    QCOMPARE(target.getRadarModelIndex(), ushort(0));
    QCOMPARE(target.getAntennaModel(), QStringLiteral("0"));
    QVERIFY(target.ambrRecord()->getAmberMode());
    QCOMPARE(target.getBusLevel2(), QStringLiteral("TTL"));
    QCOMPARE(target.getBusLevel1(), QStringLiteral("232"));
    QCOMPARE(target.getLuminosity(), ushort(33));
    QCOMPARE(target.getSpeedOffset(), short(-3));
    ushort low = 0, high = 0;
    QVERIFY(target.getLuminosityThresholds(1, &low, &high));
    QCOMPARE(low, ushort(100));
    QCOMPARE(high, ushort(200));
    QCOMPARE(target.getPointsSpeed(1), ushort(45));
    QCOMPARE(target.spyRecord()->getSpyFrequency(), ushort(15));
    QCOMPARE(target.getFlashTriggerSpeed(), ushort(72));
    QCOMPARE(target.plhrRecord()->getRangeEnd(1), QTime(19, 15));
    QVERIFY(!target.plhrRecord()->isDayEnabled(6));
    QCOMPARE(target.getAdvancedLuminosity(1, 0, 2).size(), 7);
    QCOMPARE(target.getAdvancedLuminosity(1, 0, 2).value(77), 4);
    QCOMPARE(target.getParametersFileRevision(), 32);
    // Everything else came back too: the same mode selected, the same file.
    target.setMode(2);
    QCOMPARE(saved(target, path(QStringLiteral("again.par"))), bytes);
}

void TestParametersFile::revisions_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("message");
    QTest::newRow("31 refused") << 31 << false << false << "Bad serialization key";
    QTest::newRow("3 incompatible") << 3 << true << false << "Parameters file revision= 3";
    QTest::newRow("33 read like 32") << 33 << true << true << "Serialization file revision 33 32";
}

void TestParametersFile::revisions()
{
    QFETCH(int, revision);
    QFETCH(bool, result);
    QFETCH(bool, loads);
    QFETCH(QString, message);
    QorvFrame source;
    prepare(&source);
    writeFile(QStringLiteral("sign.par"), layoutBytes(source, revision, QStringLiteral("AMG")));

    QorvFrame target;
    target.init();
    const QByteArray before = saved(target, path(QStringLiteral("before.par")));
    MessageCapture capture;
    QCOMPARE(target.fLoad(path(QStringLiteral("sign.par")), false), result);
    QVERIFY2(capture.contains(message), qPrintable(capture.lines().join('\n')));
    QCOMPARE(target.hasLoadError(), revision == 3);
    if (revision == 3)
        QVERIFY(target.getLoadErrorText().startsWith(QStringLiteral("INTERRUPTION DU CHARGEMENT\n\nCe fichier")));
    if (loads) {
        QCOMPARE(target.getParametersFileRevision(), revision);
        target.setMode(2);
        QCOMPARE(saved(target, path(QStringLiteral("after.par"))), saved(source, path(QStringLiteral("source.par"))));
    } else {
        QCOMPARE(saved(target, path(QStringLiteral("after.par"))), before);
    }
}

void TestParametersFile::wrongMagic()
{
    QorvFrame source;
    prepare(&source);
    QByteArray bytes = layoutBytes(source, 32, QStringLiteral("AMG"));
    bytes[3] = '\xD1';
    writeFile(QStringLiteral("sign.par"), bytes);
    QorvFrame target;
    target.init();
    const QByteArray before = saved(target, path(QStringLiteral("before.par")));
    MessageCapture capture;
    QVERIFY(!target.fLoad(path(QStringLiteral("sign.par")), false));
    QVERIFY(capture.contains(QStringLiteral("Bad file format")));
    QCOMPARE(saved(target, path(QStringLiteral("after.par"))), before);
    QVERIFY(!target.fLoad(path(QStringLiteral("missing.par")), false));
}

void TestParametersFile::earlyTruncationRefused_data()
{
    QTest::addColumn<int>("cut");
    QTest::newRow("in the revision") << 6;
    QTest::newRow("in the identification") << 11;
    QTest::newRow("in the mode blocks") << 100;
    QTest::newRow("in the luminosity maps") << 700;
    QTest::newRow("in field 46") << -1; // the last byte before the antenna model
}

void TestParametersFile::earlyTruncationRefused()
{
    QFETCH(int, cut);
    QorvFrame source;
    prepare(&source);
    source.setDeviceName(QStringLiteral("SIGN-12"));
    QByteArray bytes = layoutBytes(source, 32, QString(), false);
    bytes = cut < 0 ? bytes.left(bytes.size() - 1) : bytes.left(cut);
    writeFile(QStringLiteral("sign.par"), bytes);

    QorvFrame target;
    target.init();
    target.setDeviceName(QStringLiteral("OLD"));
    const QString name = target.getDeviceName();
    const QByteArray before = saved(target, path(QStringLiteral("before.par")));
    QVERIFY(!target.fLoad(path(QStringLiteral("sign.par")), false));
    QCOMPARE(target.getDeviceName(), name);
    QCOMPARE(saved(target, path(QStringLiteral("after.par"))), before);
}

void TestParametersFile::olderFileWithoutAntennaOrAmber()
{
    QorvFrame source;
    prepare(&source);
    const QByteArray body = layoutBytes(source, 32, QString(), false);
    QByteArray withAntenna = body;
    {
        QDataStream tail(&withAntenna, QIODevice::Append);
        tail.setVersion(QDataStream::Qt_4_0);
        tail << QStringLiteral("AGD");
    }
    writeFile(QStringLiteral("short.par"), body);
    writeFile(QStringLiteral("antenna.par"), withAntenna);

    QorvFrame target;
    target.init();
    target.setRadarModel(QStringLiteral("RM05"));
    target.ambrRecord()->setAmberMode(true);
    QVERIFY(target.fLoad(path(QStringLiteral("short.par")), false));
    QCOMPARE(target.getRadarModelIndex(), ushort(2));
    QCOMPARE(target.getAntennaModel(), QStringLiteral("05"));
    QVERIFY(!target.ambrRecord()->getAmberMode());
    QCOMPARE(target.getLuminosity(), ushort(33));

    target.ambrRecord()->setAmberMode(true);
    QVERIFY(target.fLoad(path(QStringLiteral("antenna.par")), false));
    QCOMPARE(target.getRadarModelIndex(), ushort(1));
    QVERIFY(!target.ambrRecord()->getAmberMode());
}

void TestParametersFile::legacyUnknownRadarName()
{
    QorvFrame source;
    prepare(&source);
    writeFile(QStringLiteral("sign.par"), layoutBytes(source, 32, QStringLiteral("inconnu")));
    QorvFrame target;
    target.init();
    target.setRadarModel(QStringLiteral("RM05"));
    QVERIFY(target.fLoad(path(QStringLiteral("sign.par")), false));
    QCOMPARE(target.getRadarModelIndex(), ushort(0));
    QCOMPARE(target.getAntennaModel(), QStringLiteral("0"));
    QCOMPARE(target.getRadarModelName(), QStringLiteral("inconnu"));
}

void TestParametersFile::refusedFlashValueKeepsOld()
{
    QorvFrame source;
    prepare(&source);
    QByteArray bytes = layoutBytes(source, 32, QStringLiteral("AMG"));
    // Flash pause before: 26 bytes from the end (six words, three flags, antenna, amber).
    const int at = bytes.size() - 26;
    bytes[at] = 0;
    bytes[at + 1] = 12;
    writeFile(QStringLiteral("sign.par"), bytes);
    QorvFrame target;
    target.init();
    MessageCapture capture;
    QVERIFY(target.fLoad(path(QStringLiteral("sign.par")), false));
    QVERIFY(capture.contains(QStringLiteral("Flash pause before 12 incorrect - expected [")));
    QCOMPARE(target.getFlashPauseBefore(), ushort(4));
}

void TestParametersFile::failedSaveKeepsTarget()
{
    QorvFrame frame;
    prepare(&frame);
    // A directory in the way: the atomic replace fails and nothing is lost.
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("taken.par")));
    QVERIFY(!frame.fSave(path(QStringLiteral("taken.par"))));
    QVERIFY(QFileInfo(path(QStringLiteral("taken.par"))).isDir());
    QVERIFY(!frame.fSave(path(QStringLiteral("no/such/dir/sign.par"))));
}

QByteArray TestParametersFile::saved(QorvFrame &frame, const QString &path)
{
    if (!frame.fSave(path))
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestParametersFile::writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

VYR_TEST_CORE_MAIN(TestParametersFile)
#include "tst_parametersfile.moc"
