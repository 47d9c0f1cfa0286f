#include "qorvframe.h"

#include "afdlrec.h"
#include "aftyrec.h"
#include "filesizelimit.h"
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
    void outOfRangeRefused_data();
    void outOfRangeRefused();
    void failedSaveKeepsTarget();

private:
    // An index-0 ("AMG") sign with a few values of its own and a short luminosity curve.
    void prepare(QorvFrame *frame);
    // What fSave writes for `frame` (checked byte by byte in savedFileMatchesLayout), with the
    // revision field given and, instead of its "AMG" antenna model and amber flag, `antenna`
    // and the flag (nothing when withTail is false).
    QByteArray layoutBytes(QorvFrame &frame, qint32 revision, const QString &antenna, bool withTail = true);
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
    QByteArray bytes = saved(frame, path(QStringLiteral("layout.par")));
    bytes.chop(4 + 2 * 3 + 1); // "AMG" and the amber flag
    QDataStream out(&bytes, QIODevice::ReadWrite);
    out.setVersion(QDataStream::Qt_4_0);
    out.device()->seek(4);
    out << revision;
    if (withTail) {
        out.device()->seek(bytes.size());
        out << antenna << frame.ambrRecord()->getAmberMode();
    }
    return bytes;
}

void TestParametersFile::savedFileMatchesLayout()
{
    QorvFrame frame;
    prepare(&frame);
    frame.setDeviceName(QStringLiteral("SIGN"));
    MessageCapture capture;
    const QByteArray bytes = saved(frame, path(QStringLiteral("sign.par")));
    QVERIFY(!capture.contains(QStringLiteral("CFrame initialization"))); // no model built to fill the short curve
    QCOMPARE(frame.getMode(), 2);

    // Sizes from the field table (a word is 2 bytes, a flag 1, a text 4 + 2 per character).
    const int header = 8 + (4 + 2 * 16) + (4 + 2 * 3) + 2; // magic, revision, identification, firmware, mode
    const int modeBlocks = 7 * (16 * 2 + 1);                // mode, 4 speeds, 5 message speeds, 6 durations, smile flag
    const int beforeCurves = header + modeBlocks
                             + (8 * 4 + 7 + 1)  // operating ranges, day flags, flash schedule flag
                             + 4 * 2 * 2        // speed points
                             + (3 * 2 + 1)      // speed reference, display mode, unit; flash flag
                             + 3                // bus levels
                             + 3 * 2 + 4 * 2 + 4 * 2 // gain and automatic modes, power levels, test speeds
                             + (1 + 6) * 2      // luminosity and its thresholds
                             + 3 * 2;           // speed offset, direction, display resolution
    const int curves = 12 * 7 * (4 + 4);        // 12 curves of 7 (lux x 10, level) points
    const int size = beforeCurves + curves + (7 * 2 + 1) // middle speeds, tricolour flag
                     + (9 * 2 + 3)                       // spy mode and frequency, 7 flash words, 3 flags
                     + (4 + 2 * 3 + 1);                  // antenna "AMG", amber flag
    QCOMPARE(size, 1114);
    QCOMPARE(bytes.size(), size);

    QCOMPARE(bytes.left(8).toHex(), QByteArray("a0b0c0d000000020"));
    QCOMPARE(bytes.mid(8, 36).toHex(), QByteArray("00000020" "00530049" "0047004e") + QByteArray("0020").repeated(12));
    QCOMPARE(bytes.mid(44, 12).toHex(), QByteArray("00000006" "003200310031" "0002")); // "211", mode 2
    // Mode 1: speeds 31, 8, 89, 35; message speeds 8, 31, 51, 71, 91; relay 199 for 15 s; speed
    // 11 s, smile 4 s, message 15 s (their sum), blinking 2 s; smile shown.
    QCOMPARE(bytes.mid(header, 33).toHex(), QByteArray("0001" "001f" "0008" "0059" "0023"
                                                       "0008" "001f" "0033" "0047" "005b"
                                                       "00c7" "000f" "000b" "0004" "000f" "0002" "01"));
    // The short curve of numeric display, low energy, colour 2 (the ninth): its three points and
    // the low defaults of keys it lacks, up to seven.
    QCOMPARE(bytes.mid(beforeCurves + 8 * 7 * 8, 7 * 8).toHex(),
             QByteArray("0000000a00000003" "000000320000000a" "0000004d00000004" "000000640000000f"
                        "000001f400000014" "000003e800000019" "0001869600000009"));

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
    // Cut short is not out of range, whatever the zeros of the missing fields.
    QCOMPARE(target.getLoadFailureText(), QString());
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

void TestParametersFile::outOfRangeRefused_data()
{
    // A 16-bit field written at `at` (from the end when negative), or the firmware revision
    // of the saved model; empty `field`: the file loads.
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("field");
    // Magic and revision (8), identification (4 + 2 x 16), firmware "211" (4 + 2 x 3), mode (2),
    // then mode 1's number and its speed threshold.
    constexpr int kModeOneThreshold = 8 + 36 + 10 + 2 + 2;
    // The flash pause before: six words, three flags, the antenna "AMG" and the amber flag
    // after it.
    constexpr int kFlashPauseBefore = -26;
    QTest::newRow("threshold 32767") << kModeOneThreshold << 32767 << QString()
                                     << "la vitesse changement de couleur du mode 1 vaut 32767, hors de 0 à 255";
    QTest::newRow("threshold 256") << kModeOneThreshold << 256 << QString()
                                   << "la vitesse changement de couleur du mode 1 vaut 256, hors de 0 à 255";
    QTest::newRow("threshold 255") << kModeOneThreshold << 255 << QString() << QString();
    QTest::newRow("firmware revision 999") << 0 << 0 << "999"
                                           << "la révision du logiciel interne vaut 999, hors de 100 à 998";
    QTest::newRow("firmware revision not a number") << 0 << 0 << "5x1"
                                                    << "la révision du logiciel interne vaut -1, hors de 100 à 998";
    QTest::newRow("firmware revision 511") << 0 << 0 << "511" << QString();
    QTest::newRow("firmware and threshold: the first named") << kModeOneThreshold << 256 << "999"
                                                             << "la révision du logiciel interne vaut 999, hors de 100 à 998";
    QTest::newRow("flash pause 12") << kFlashPauseBefore << 12 << QString()
                                    << "la pause avant le flash vaut 12, hors de 0 à 9";
    QTest::newRow("flash pause 7") << kFlashPauseBefore << 7 << QString() << QString();
}

void TestParametersFile::outOfRangeRefused()
{
    QFETCH(int, at);
    QFETCH(int, value);
    QFETCH(QString, firmware);
    QFETCH(QString, field);
    QorvFrame source;
    prepare(&source);
    if (!firmware.isEmpty())
        source.setFirmwareRevision(firmware);
    QByteArray bytes = layoutBytes(source, 32, QStringLiteral("AMG"));
    if (at != 0) {
        const int offset = at < 0 ? bytes.size() + at : at;
        bytes[offset] = char(value >> 8);
        bytes[offset + 1] = char(value & 0xFF);
    }
    writeFile(QStringLiteral("sign.par"), bytes);

    QorvFrame target;
    target.init();
    target.setDeviceName(QStringLiteral("OLD"));
    const QByteArray before = saved(target, path(QStringLiteral("before.par")));
    MessageCapture capture;
    QCOMPARE(target.fLoad(path(QStringLiteral("sign.par")), false), field.isEmpty());
    QCOMPARE(target.getLoadFailureText(), field);
    if (field.isEmpty()) {
        QCOMPARE(target.getDeviceName().trimmed(), source.getDeviceName().trimmed());
        return;
    }
    // Refused whole: the model is the one it was, nothing of the file in it.
    QCOMPARE(saved(target, path(QStringLiteral("after.par"))), before);
    QVERIFY(capture.contains(QStringLiteral("Parameters file refused:")));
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

    // A disk that fills up during the write: the last buffered bytes fail at the commit.
    const QString full = path(QStringLiteral("full.par"));
    writeFile(QStringLiteral("full.par"), "previous");
    {
        FileSizeLimit limit(64);
        QVERIFY(!frame.fSave(full));
    }
    QFile kept(full);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("previous"));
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
