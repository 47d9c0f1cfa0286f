#include "qorvframe.h"

#include "afdlrec.h"
#include "aftyrec.h"
#include "ambrrec.h"
#include "gradrrec.h"
#include "idenrec.h"
#include "moderec.h"
#include "plhrrec.h"
#include "powrrec.h"
#include "setvrec.h"
#include "spyrec.h"
#include "testrec.h"
#include "tricrec.h"
#include "savefile.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QSaveFile>

namespace {

constexpr qint32 kMagic = qint32(0xA0B0C0D0);
constexpr qint32 kWrittenRevision = 32;
constexpr qint32 kIncompatibleRevision = 3;
constexpr int kModeCount = 7;
constexpr int kOperatingRanges = 4;
constexpr int kOperatingDays = 7;
constexpr int kSpeedPoints = 4;
constexpr int kLuminosityLevels = 3;
constexpr int kLuminosityPoints = 7;
constexpr int kMessageSpeeds = 5;

QString translated(const char *text)
{
    return QCoreApplication::translate("QorvFrame", text);
}

// Visits the twelve advanced luminosity maps in file order.
template <typename Visit>
void forEachLuminosityMap(Visit visit)
{
    for (int display = 0; display < 2; ++display)
        for (int energy = 0; energy < 2; ++energy)
            for (int colour = 0; colour < 3; ++colour)
                visit(display, energy, colour);
}

// Exactly the points the reader takes back: the curve's first seven, a shorter curve
// completed with the default points whose keys it lacks.
QorvFrame::LuminosityCurve sevenPoints(const QorvFrame::LuminosityCurve &curve, int energy)
{
    QorvFrame::LuminosityCurve points;
    for (auto it = curve.cbegin(); it != curve.cend() && points.size() < kLuminosityPoints; ++it)
        points.insert(it.key(), it.value());
    if (points.size() < kLuminosityPoints) {
        const QorvFrame::LuminosityCurve fallback = QorvFrame::defaultLuminosityCurve(energy);
        for (auto it = fallback.cbegin(); it != fallback.cend() && points.size() < kLuminosityPoints; ++it) {
            if (!points.contains(it.key()))
                points.insert(it.key(), it.value());
        }
    }
    return points;
}

} // namespace

QString QorvFrame::getFileRadarModelName() const
{
    // Index 0 shows as "inconnu" but is the "AMG" radar; files name it so that it reads back.
    return wRadarModel == 0 ? QStringLiteral("AMG") : getRadarModelName();
}

bool QorvFrame::setRadarModelFromFile(const QString &text)
{
    if (text.startsWith(QLatin1String("inconnu")))
        return setRadarModel(QStringLiteral("AMG"));
    return setRadarModel(text);
}

bool QorvFrame::fSave(const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCritical().noquote() << translated("File open error") << file.errorString();
        return false;
    }
    qDebug() << "Ecriture parametres MODE";
    QDataStream out(&file);
    out << kMagic << kWrittenRevision;
    out.setVersion(QDataStream::Qt_4_0);

    const int savedMode = nMode;
    out << idenRecord()->getIdentification() << idenRecord()->getRevision() << qint16(nMode);

    SetvRec *setv = setvRecord();
    for (int m = 1; m <= kModeCount; ++m) {
        setMode(m);
        out << qint16(nMode) << qint16(setv->getSpeedThreshold(m)) << qint16(setv->getMinDisplaySpeed(m))
            << qint16(setv->getMaxDisplaySpeed(m)) << qint16(setv->getBlinkingDisplaySpeed(m));
        for (int i = 1; i <= kMessageSpeeds; ++i)
            out << qint16(setv->getMsgDisplaySpeed(ushort(i)));
        out << qint16(setv->getRelaySpeedThreshold(m)) << qint16(setv->getRelayEnableDuration(m))
            << qint16(setv->getSpeedDisplayDuration(m)) << qint16(setv->getSmileDisplayDuration(m))
            << qint16(getEffectiveMessageDisplayDuration()) << qint16(setv->getBlinkingDisplayDuration(m))
            << isSmileDisplayEnabled();
        qDebug() << "Mode=" << m << "SmileDisplayEnable=" << (isSmileDisplayEnabled() ? "true" : "false");
    }

    PlhrRec *plhr = plhrRecord();
    for (int range = 0; range < kOperatingRanges; ++range)
        out << plhr->getRangeStart(range) << plhr->getRangeEnd(range);
    for (int day = 0; day < kOperatingDays; ++day)
        out << plhr->isDayEnabled(day);
    ModeRec *mode = modeRecord();
    out << mode->getFlashScheduled();
    for (int point = 0; point < kSpeedPoints; ++point)
        out << qint16(rgPointsCount[point]) << qint16(rgPointsSpeed[point]);
    out << qint16(mode->getSpeedReference()) << qint16(mode->getDisplayMode()) << mode->getFlashEnabled()
        << qint16(mode->getUnit());
    out << isBusLevel1Ttl() << isBusLevel2Ttl() << isBusLevel3Ttl();
    out << qint16(gradrRecord()->getGain()) << qint16(afdlRecord()->getAutoShutdown())
        << qint16(afdlRecord()->getAutoTest());
    PowrRec *powr = powrRecord();
    out << qint16(powr->getGoodThreshold()) << qint16(powr->getLowThreshold())
        << qint16(powr->getShutdownThreshold()) << qint16(wPowerLevelThreshold);
    TestRec *test = testRecord();
    out << qint16(test->getSpeedStart()) << qint16(test->getSpeedStop()) << qint16(test->getSpeedStep())
        << qint16(test->getSpeed());
    out << qint16(wLuminosity);
    for (int level = 0; level < kLuminosityLevels; ++level) {
        ushort low = 0, high = 0;
        getLuminosityThresholds(ushort(level), &low, &high);
        out << qint16(low) << qint16(high);
    }
    out << qint16(wSpeedOffset) << qint16(getStatisticsDirectionMode())
        << qint16(aftyRecord()->getResolutionIndex());

    forEachLuminosityMap([&](int display, int energy, int colour) {
        const LuminosityCurve points = sevenPoints(getAdvancedLuminosity(display, energy, colour), energy);
        for (auto it = points.cbegin(); it != points.cend(); ++it) {
            qDebug() << "Serialization :" << display << energy << colour << it.key() << it.value();
            out << qint32(it.key()) << qint32(it.value());
        }
    });

    for (int m = 1; m <= kModeCount; ++m) {
        setMode(m);
        out << qint16(setv->getMidDisplaySpeed(m));
    }
    out << tricRecord()->getTriColor();
    setMode(savedMode);

    out << qint16(spyRecord()->getSpyMode()) << qint16(spyRecord()->getSpyFrequency())
        << qint16(wFlashTriggerSpeed) << qint16(getFlashPauseBefore()) << qint16(getFlashDuration())
        << qint16(getFlashPauseAfter()) << qint16(getFlashPower()) << qint16(wFlashMessage)
        << qint16(getFlashAutoMessage()) << fFlashEnabled << fFlashAutoMessage << fFlashMessage51;

    const QString antenna = wRadarModel == 2 ? getFileRadarModelName() + szAntennaModel : getFileRadarModelName();
    qDebug().noquote() << "Saving antenna model [" + antenna + "]";
    out << antenna << ambrRecord()->getAmberMode();

    if (out.status() != QDataStream::Ok || !commitSaveFile(file)) {
        qCritical().noquote() << translated("File write error") << path << file.errorString();
        return false;
    }
    return true;
}

bool QorvFrame::fLoad(const QString &path, bool flag)
{
    Q_UNUSED(flag) // every revision from 32 on is read alike
    fLoadError = false;
    szLoadError.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << translated("File open error") << file.errorString();
        return false;
    }
    qDebug() << "Loading parameters MODE";
    QDataStream in(&file);
    qint32 magic = 0;
    qint32 revision = 0;
    in >> magic;
    if (magic != kMagic) {
        qCritical().noquote() << translated("Bad file format");
        return false;
    }
    in >> revision;
    qDebug() << "Serialization file revision" << revision << kWrittenRevision;
    if (in.status() != QDataStream::Ok) {
        qCritical().noquote() << translated("Bad file format");
        return false;
    }
    if (revision < kWrittenRevision) {
        qDebug() << "Parameters file revision=" << revision << " SERIALIZATION sequence=" << kWrittenRevision;
        if (revision == kIncompatibleRevision) {
            szLoadError = translated(QT_TRANSLATE_NOOP("QorvFrame", "INTERRUPTION DU CHARGEMENT\n\nCe fichier de "
                                                                    "paramètres n'est pas compatible\navec cette "
                                                                    "version de VYRCOM.\n"));
            fLoadError = true;
            return true;
        }
        qCritical().noquote() << translated("Bad serialization key");
        return false;
    }
    in.setVersion(QDataStream::Qt_4_0);

    // Everything goes into a copy; the model takes it only when the file read well.
    QorvFrame loaded(*this);
    if (!loaded.readParametersBody(in, revision)) {
        qCritical() << "unserialize error" << "- parameters file truncated or corrupt, nothing loaded";
        return false;
    }
    *this = loaded;
    return true;
}

bool QorvFrame::readParametersBody(QDataStream &in, qint32 revision)
{
    auto word = [&in]() {
        qint16 value = 0;
        in >> value;
        return value;
    };
    auto flag = [&in]() {
        bool value = false;
        in >> value;
        return value;
    };
    auto text = [&in]() {
        QString value;
        in >> value;
        return value;
    };

    const int savedMode = nMode;
    const ushort savedGain = gradrRecord()->getGain();
    qDebug() << "Current Gain=" << savedGain;

    setDeviceName(text());
    setFirmwareRevision(text());
    setMode(word());

    SetvRec *setv = setvRecord();
    for (int m = 1; m <= kModeCount; ++m) {
        setMode(m);
        setMode(word());
        setv->setSpeedThreshold(ushort(word()));
        setv->setMinDisplaySpeed(ushort(word()));
        setv->setMaxDisplaySpeed(ushort(word()));
        setv->setBlinkingDisplaySpeed(ushort(word()));
        for (int i = 1; i <= kMessageSpeeds; ++i)
            setv->setMsgDisplaySpeed(ushort(i), ushort(word()));
        setv->setRelaySpeedThreshold(ushort(word()));
        setv->setRelayEnableDuration(ushort(word()));
        setv->setSpeedDisplayDuration(ushort(word()));
        setv->setSmileDisplayDuration(ushort(word()));
        setv->setMessageDisplayDuration(ushort(word()));
        setv->setBlinkingDisplayDuration(ushort(word()));
        setSmileDisplayEnabled(flag());
        qDebug() << "Mode=" << m << "SmileDisplayEnable=" << (isSmileDisplayEnabled() ? "true" : "false");
    }

    PlhrRec *plhr = plhrRecord();
    for (int range = 0; range < kOperatingRanges; ++range) {
        QTime start, end;
        in >> start >> end;
        plhr->setRangeStart(range, start);
        plhr->setRangeEnd(range, end);
    }
    for (int day = 0; day < kOperatingDays; ++day)
        plhr->setDayEnabled(day, flag());
    ModeRec *mode = modeRecord();
    mode->setFlashScheduled(flag());
    for (int point = 0; point < kSpeedPoints; ++point) {
        setPointsCount(ushort(point), ushort(word()));
        setPointsSpeed(ushort(point), ushort(word()));
    }
    mode->setSpeedReference(ushort(word()));
    mode->setDisplayMode(ushort(word()));
    mode->setFlashEnabled(flag());
    mode->setUnit(ushort(word()));
    setBusLevel1Ttl(flag());
    setBusLevel2Ttl(flag());
    setBusLevel3Ttl(flag());
    const ushort gain = ushort(word());
    gradrRecord()->setGain(gain);
    afdlRecord()->setAutoShutdown(ushort(word()));
    afdlRecord()->setAutoTest(ushort(word()));
    PowrRec *powr = powrRecord();
    powr->setGoodThreshold(ushort(word()));
    powr->setLowThreshold(ushort(word()));
    powr->setShutdownThreshold(ushort(word()));
    wPowerLevelThreshold = ushort(word());
    TestRec *test = testRecord();
    test->setSpeedStart(word());
    test->setSpeedStop(word());
    test->setSpeedStep(word());
    test->setSpeed(word());
    setLuminosity(ushort(word()));
    for (int level = 0; level < kLuminosityLevels; ++level) {
        const ushort low = ushort(word());
        const ushort high = ushort(word());
        setLuminosityThresholds(ushort(level), low, high);
    }
    wSpeedOffset = word();
    setStatisticsDirectionMode(word());
    aftyRecord()->setResolutionIndex(word());

    forEachLuminosityMap([&](int display, int energy, int colour) {
        LuminosityCurve curve;
        for (int point = 0; point < kLuminosityPoints; ++point) {
            qint32 key = 0, level = 0;
            in >> key >> level;
            qDebug() << "Unserialization :" << display << energy << colour << key << level;
            curve.insert(key, level);
        }
        setAdvancedLuminosity(display, energy, colour, curve);
    });

    for (int m = 1; m <= kModeCount; ++m) {
        setMode(m);
        setv->setMidDisplaySpeed(ushort(word()));
    }
    tricRecord()->setTriColor(flag());
    qDebug() << "bool QorvFrame::fLoad(QString, bool)" << "Restoring savedMode to" << savedMode;
    setMode(savedMode);

    spyRecord()->setSpyMode(ushort(word()));
    spyRecord()->setSpyFrequency(ushort(word()));
    setFlashTriggerSpeed(ushort(word()));
    setFlashPauseBefore(ushort(word()));
    setFlashDuration(ushort(word()));
    setFlashPauseAfter(ushort(word()));
    setFlashPower(ushort(word()));
    setFlashMessage(ushort(word()));
    setFlashAutoMessage(ushort(word()));
    setFlashEnabled(flag());
    fFlashAutoMessage = flag();
    fFlashMessage51 = flag();
    if (in.status() != QDataStream::Ok)
        return false;

    // Older files of revision 32 end here or after the antenna model.
    const QString antenna = text();
    if (in.status() == QDataStream::Ok) {
        qDebug().noquote() << "\tRadar antenna model" << antenna;
        setRadarModelFromFile(antenna);
    } else {
        qWarning() << "unserialize error" << "- radar antenna model kept";
    }
    ambrRecord()->setAmberMode(false);
    const bool amber = flag();
    if (in.status() == QDataStream::Ok)
        ambrRecord()->setAmberMode(amber);

    gradrRecord()->setGain(gain);
    qDebug() << "Loading parameters MODE [Done]";
    nParametersFileRevision = revision;
    return true;
}
