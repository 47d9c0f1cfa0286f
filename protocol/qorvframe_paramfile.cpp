/*
 * Saves the sign's whole parameter set to one binary file and loads it back. The body carries no
 * field tags or counts, so the writes in fSave and the reads reached from readParametersBody have
 * to match one for one, in type as well as in order. Values kept per mode go through the current
 * mode, nMode, which both directions step from 1 to 7 and then restore. Loading works on a copy of
 * the model, checks numbers against their ranges on the way, and replaces the model only once the
 * whole body has been accepted.
 */
#include "qorvframe.h"
#include "radarmodeltext.h"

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
#include "framefile.h"
#include "sentparameters.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QFile>

namespace {

// Stamped into saved files and also the lowest revision fLoad reads, so raising it makes it refuse
// the files already saved. Higher revisions are accepted and read with this same layout.
constexpr qint32 kWrittenRevision = 32;
// The one older revision answered with a message for the user, in szLoadError, where the others
// just fail.
constexpr qint32 kIncompatibleRevision = 3;
// Modes count from 1, so loops over them run from 1 to 7 inclusive. Like the counts below, this
// one is part of the file layout: a change shifts the fields stored after it.
constexpr int kModeCount = 7;
constexpr int kOperatingRanges = 4;
constexpr int kOperatingDays = 7;
constexpr int kSpeedPoints = 4;
constexpr int kLuminosityLevels = 3;
// Pairs of key and level stored per curve. Twelve curves of seven points make 84 pairs, written
// one after the other without any separator.
constexpr int kLuminosityPoints = 7;
constexpr int kMessageSpeeds = 5;
// What the requests that send the values can carry.
constexpr int kMaxSpeed = 255;
constexpr int kMaxDuration = 99;
// Too large for the 16-bit words used elsewhere in the file, which is why curve points are stored
// as qint32.
constexpr int kMaxLuminosityKey = 99999; // lux x 10, four digits of lux
constexpr int kMaxLuminosityLevel = 99;
// Firmware revisions as signs report them; 999 stands for commands no firmware has.
constexpr int kLowestFirmwareRevision = 100;
constexpr int kHighestFirmwareRevision = 998;

// A free function has no tr(), so the context is given by hand. It has to equal the one in the
// QT_TRANSLATE_NOOP marks, or the lookup finds nothing and returns the French source text.
QString translated(const char *text)
{
    return QCoreApplication::translate("QorvFrame", text);
}

// Visits the twelve advanced luminosity maps in file order.
template <typename Visit>
void forEachLuminosityMap(Visit visit)
{
    // Colour turns fastest, then energy, then display: (0,0,0), (0,0,1), (0,0,2), (0,1,0) and so
    // on. The file stores no indices, so another nesting would put curves read from existing files
    // into the wrong slots.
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
    // A curve of five points, for instance, takes the first two default points whose keys it
    // lacks. Since the file holds no count, the layout relies on the defaults offering enough
    // other keys to reach seven.
    if (points.size() < kLuminosityPoints) {
        const QorvFrame::LuminosityCurve fallback = QorvFrame::defaultLuminosityCurve(energy);
        for (auto it = fallback.cbegin(); it != fallback.cend() && points.size() < kLuminosityPoints; ++it) {
            // Without this test a default level would replace the curve's own level for the same
            // key, and the curve would not grow.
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

// Counterpart of getFileRadarModelName: the file's spelling is converted before the model is set.
// The parameters loader ignores the result, whereas the statistics loader gives up on false.
bool QorvFrame::setRadarModelFromFile(const QString &text)
{
    return setRadarModel(RadarModelText::fromFile(text));
}

// Not const, because it moves the model's own current mode while it writes. Individual writes are
// not tested here; apart from a failed open, success is decided by commit() alone.
bool QorvFrame::fSave(const QString &path)
{
    FrameFileWriter writer(path);
    if (!writer.open(kWrittenRevision))
        return false;
    QDataStream &out = writer.stream();

    const int savedMode = nMode;
    // QDataStream writes as many bytes as the argument's type has, so the qint16 casts fix the
    // stored width at the two bytes that word() takes back. The mode is written before the loop
    // below changes it.
    out << idenRecord()->getIdentification() << idenRecord()->getRevision() << qint16(nMode);

    SetvRec *setv = setvRecord();
    for (int m = 1; m <= kModeCount; ++m) {
        // Some getters used below, such as isSmileDisplayEnabled() and getMsgDisplaySpeed(), take
        // no mode argument and answer for the current one, so it has to be switched before each
        // block.
        setMode(m);
        out << qint16(nMode) << qint16(setv->getSpeedThreshold(m)) << qint16(setv->getMinDisplaySpeed(m))
            << qint16(setv->getMaxDisplaySpeed(m)) << qint16(setv->getBlinkingDisplaySpeed(m));
        for (int i = 1; i <= kMessageSpeeds; ++i)
            out << qint16(setv->getMsgDisplaySpeed(ushort(i)));
        // The message duration stored is the effective one; on loading it goes into the mode
        // through setMessageDisplayDuration.
        out << qint16(setv->getRelaySpeedThreshold(m)) << qint16(setv->getRelayEnableDuration(m))
            << qint16(setv->getSpeedDisplayDuration(m)) << qint16(setv->getSmileDisplayDuration(m))
            << qint16(getEffectiveMessageDisplayDuration()) << qint16(setv->getBlinkingDisplayDuration(m))
            << isSmileDisplayEnabled();
        qDebug() << "Mode=" << m << "SmileDisplayEnable=" << (isSmileDisplayEnabled() ? "true" : "false");
    }

    PlhrRec *plhr = plhrRecord();
    // The times go out as QTime, start then end for each range, followed by one bool per day.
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

    // sevenPoints() levels each curve to the fixed size, because the reader takes seven pairs per
    // curve whatever the model held.
    forEachLuminosityMap([&](int display, int energy, int colour) {
        const LuminosityCurve points = sevenPoints(getAdvancedLuminosity(display, energy, colour), energy);
        for (auto it = points.cbegin(); it != points.cend(); ++it) {
            qDebug() << "Serialization :" << display << energy << colour << it.key() << it.value();
            out << qint32(it.key()) << qint32(it.value());
        }
    });

    // The middle speed has its own pass over the modes, after the curves and not in the first
    // per-mode block. readTricolourSettings expects it at this place.
    for (int m = 1; m <= kModeCount; ++m) {
        setMode(m);
        out << qint16(setv->getMidDisplaySpeed(m));
    }
    out << tricRecord()->getTriColor();
    // The loop ends with mode 7 current; the mode in force when the save began comes back before
    // the remaining fields are gathered.
    setMode(savedMode);

    out << qint16(spyRecord()->getSpyMode()) << qint16(spyRecord()->getSpyFrequency())
        << qint16(wFlashTriggerSpeed) << qint16(getFlashPauseBefore()) << qint16(getFlashDuration())
        << qint16(getFlashPauseAfter()) << qint16(getFlashPower()) << qint16(wFlashMessage)
        << qint16(getFlashAutoMessage()) << fFlashEnabled << fFlashAutoMessage << fFlashMessage51;

    // For radar model 2 the text is the name followed by szAntennaModel; for the others it is the
    // name alone.
    const QString antenna = wRadarModel == 2 ? getFileRadarModelName() + szAntennaModel : getFileRadarModelName();
    qDebug().noquote() << "Saving antenna model [" + antenna + "]";
    out << antenna << ambrRecord()->getAmberMode();
    return writer.commit();
}

// True with fLoadError clear means the parameters were loaded. True with fLoadError set means a
// revision 3 file was recognised, nothing was loaded and szLoadError holds the text to show, so
// callers have to look at both. False covers open, format, revision and range failures;
// szLoadFailure then names the field if one was out of range.
bool QorvFrame::fLoad(const QString &path, bool flag)
{
    Q_UNUSED(flag) // every revision from 32 on is read alike
    fLoadError = false;
    // Emptied before anything can fail, so that no message from an earlier load is taken for this
    // one's.
    szLoadError.clear();
    szLoadFailure.clear();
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
    if (magic != kFrameFileMagic) {
        qCritical().noquote() << translated("Bad file format");
        return false;
    }
    in >> revision;
    qDebug() << "Serialization file revision" << revision << kWrittenRevision;
    // Tested before the revision is compared: a file ending right after the magic number yields
    // revision 0, and would otherwise be reported as an old revision.
    if (in.status() != QDataStream::Ok) {
        qCritical().noquote() << translated("Bad file format");
        return false;
    }
    // Revision 31 fails with false, revision 3 returns true with its message, and 32 or more goes
    // on.
    if (revision < kWrittenRevision) {
        qDebug() << "Parameters file revision=" << revision << " SERIALIZATION sequence=" << kWrittenRevision;
        if (revision == kIncompatibleRevision) {
            // QT_TRANSLATE_NOOP only marks the text for extraction into the translation files;
            // translated() does the lookup at run time.
            szLoadError = translated(QT_TRANSLATE_NOOP("QorvFrame", "INTERRUPTION DU CHARGEMENT\n\nCe fichier de "
                                                                    "paramètres n'est pas compatible\navec cette "
                                                                    "version de VYRCOM.\n"));
            fLoadError = true;
            return true;
        }
        qCritical().noquote() << translated("Bad serialization key");
        return false;
    }
    // Governs how QString and QTime are encoded, so it has to be set before the first of them is
    // read. The two integers above read alike under any stream version.
    in.setVersion(kFrameFileStreamVersion);

    // Everything goes into a copy; the model takes it only when the file read well.
    QorvFrame loaded(*this);
    QString outOfRange;
    if (!loaded.readParametersBody(in, revision, &outOfRange)) {
        // An empty text after a failure means the body was cut short, since readParametersBody
        // clears it in that case. The refusal is stored in this object and not in the copy, which
        // is dropped here.
        if (outOfRange.isEmpty())
            qCritical() << "unserialize error" << "- parameters file truncated or corrupt, nothing loaded";
        szLoadFailure = outOfRange;
        return false;
    }
    *this = loaded;
    return true;
}

// Reads the fields of a parameters file's body in their order. Every number is checked as
// the sign's answers are, against what the request that sends it can carry: the first one
// out of range is named in *outOfRange, and refuses the whole file once it is read.
class ParametersFileFields
{
public:
    // Both arguments are borrowed and have to outlive this object.
    ParametersFileFields(QDataStream &in, QString *outOfRange)
        : m_in(in)
        , m_outOfRange(outOfRange)
    {
        // check() takes an empty text to mean that no field has been refused yet.
        m_outOfRange->clear();
    }

    // Returns the value unchanged even when it is refused, so that reading stays in step with the
    // file and the verdict waits until the end. A speed of 300 against 0 to 255 records "... vaut
    // 300, hors de 0 à 255"; later refusals leave that text alone.
    int check(int value, int minimum, int maximum, const QString &field)
    {
        if (m_outOfRange->isEmpty() && (value < minimum || value > maximum))
            *m_outOfRange = translated(QT_TRANSLATE_NOOP("QorvFrame", "%1 vaut %2, hors de %3 à %4")).arg(field).arg(value).arg(minimum).arg(maximum);
        return value;
    }

    // The next word, checked under the translated `field`; its %1 takes `number` when given.
    int checked(const char *field, int minimum, int maximum, int number = 0)
    {
        // The number goes into the name before check() builds its message, because a %1 left in
        // the name would be filled by the next arg() there. 0 stands for no number, so callers
        // with indices from 0 pass index + 1.
        const QString name = number > 0 ? translated(field).arg(number) : translated(field);
        return check(word(), minimum, maximum, name);
    }

    // Yields the type's empty value when the stream has run out. The stream keeps its first error
    // status, so one call to isComplete() after many reads covers them all.
    template <typename T>
    T next()
    {
        T value {};
        m_in >> value;
        return value;
    }
    // Signed, so that stored values such as -9 for the speed offset or -1 for the text display's
    // resolution come back negative.
    qint16 word() { return next<qint16>(); }
    bool flag() { return next<bool>(); }
    QString text() { return next<QString>(); }

    // False once a field was cut short or damaged.
    bool isComplete() const { return m_in.status() == QDataStream::Ok; }

private:
    QDataStream &m_in;
    QString *m_outOfRange;
};

// Runs on fLoad's working copy, so it may return false with fields already set. The calls below
// follow the order of the file and cannot be swapped, even where the groups look independent.
bool QorvFrame::readParametersBody(QDataStream &in, qint32 revision, QString *outOfRange)
{
    ParametersFileFields fields(in, outOfRange);
    const int savedMode = nMode;
    qDebug() << "Current Gain=" << gradrRecord()->getGain();

    readFileIdentity(fields);
    readModeSpeeds(fields);
    readOperatingHours(fields);
    readSignSettings(fields);
    // Put back once the antenna model is read, which sets the radar model again.
    const ushort gain = gradrRecord()->getGain();
    readLuminosityCurves(fields);
    readTricolourSettings(fields);
    qDebug() << "bool QorvFrame::fLoad(QString, bool)" << "Restoring savedMode to" << savedMode;
    setMode(savedMode);
    readSpyAndFlash(fields);
    // Has to come before readAntennaAndAmber: the last two fields may be absent from an accepted
    // file, and running out there also leaves the stream in error.
    if (!fields.isComplete()) {
        // Cut short: the fields it lacks read as 0, which says nothing of their range.
        outOfRange->clear();
        return false;
    }

    readAntennaAndAmber(fields);
    // Judged only now, after the last field, so the refusal names the first bad field met in file
    // order.
    if (!outOfRange->isEmpty()) {
        qCritical().noquote() << "Parameters file refused:" << *outOfRange;
        return false;
    }

    // This is the gain readSignSettings took from the file, not the one in force before the load.
    // It has to follow readAntennaAndAmber, which would otherwise have the last word on it.
    gradrRecord()->setGain(gain);
    // Records are marked as coming from the file only when nothing can refuse it any more.
    for (const SentParameters::Row &row : SentParameters::fileRows())
        m_sources.setSource(SentParameters::record(row), ParameterSources::File);
    qDebug() << "Loading parameters MODE [Done]";
    nParametersFileRevision = revision;
    return true;
}

void QorvFrame::readFileIdentity(ParametersFileFields &fields)
{
    setDeviceName(fields.text());
    const QString firmware = fields.text();
    // An empty revision passes unchecked. Text that is no number, such as "12a", is checked as -1,
    // which lies below 100 and so refuses the file.
    if (!firmware.isEmpty()) {
        bool number = false;
        const int value = firmware.toInt(&number, 10);
        fields.check(number ? value : -1, kLowestFirmwareRevision, kHighestFirmwareRevision,
                     translated(QT_TRANSLATE_NOOP("QorvFrame", "la révision du logiciel interne")));
    }
    setFirmwareRevision(firmware);
    // Superseded: the mode in force before the load comes back at its end.
    setMode(fields.word());
}

void QorvFrame::readModeSpeeds(ParametersFileFields &fields)
{
    SetvRec *setv = setvRecord();
    for (int m = 1; m <= kModeCount; ++m) {
        setMode(m);
        // The block belongs to the mode number stored in the file. fSave writes m itself there,
        // but another number from 1 to 7 is accepted and the values then go to that mode.
        setMode(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "le numéro du mode %1"), 1, kModeCount, m));
        // Taken back from nMode, so that the names in messages refer to the mode really in force.
        const int mode = nMode;
        setv->setSpeedThreshold(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la vitesse changement de couleur du mode %1"), 0, kMaxSpeed, mode)));
        setv->setMinDisplaySpeed(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la vitesse minimum d'affichage du mode %1"), 0, kMaxSpeed, mode)));
        setv->setMaxDisplaySpeed(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la vitesse de blocage de l'affichage du mode %1"), 0, kMaxSpeed, mode)));
        setv->setBlinkingDisplaySpeed(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la vitesse déclenchement clignotement du mode %1"), 0, kMaxSpeed, mode)));
        for (int i = 1; i <= kMessageSpeeds; ++i) {
            // This name has two placeholders and checked() fills only one, so it is built here and
            // passed to check() directly.
            const QString name = translated(QT_TRANSLATE_NOOP("QorvFrame", "la vitesse du message %1 du mode %2")).arg(i).arg(mode);
            setv->setMsgDisplaySpeed(ushort(i), ushort(fields.check(fields.word(), 0, kMaxSpeed, name)));
        }
        setv->setRelaySpeedThreshold(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la vitesse de déclenchement du relais du mode %1"), 0, kMaxSpeed, mode)));
        setv->setRelayEnableDuration(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la durée d'activation du relais du mode %1"), 0, kMaxDuration, mode)));
        setv->setSpeedDisplayDuration(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la durée d'affichage de la vitesse du mode %1"), 0, kMaxDuration, mode)));
        setv->setSmileDisplayDuration(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la durée d'affichage complémentaire du mode %1"), 0, kMaxDuration, mode)));
        setv->setMessageDisplayDuration(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la durée d'affichage du message du mode %1"), 0, kMaxDuration, mode)));
        setv->setBlinkingDisplayDuration(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la durée de clignotement du mode %1"), 0, kMaxDuration, mode)));
        setSmileDisplayEnabled(fields.flag());
        qDebug() << "Mode=" << m << "SmileDisplayEnable=" << (isSmileDisplayEnabled() ? "true" : "false");
    }
}

void QorvFrame::readOperatingHours(ParametersFileFields &fields)
{
    PlhrRec *plhr = plhrRecord();
    for (int range = 0; range < kOperatingRanges; ++range) {
        // Start and end are read in two statements because C++ leaves the evaluation order of call
        // arguments open; both reads inside one call could come out swapped.
        const QTime start = fields.next<QTime>();
        const QTime end = fields.next<QTime>();
        plhr->setRangeStart(range, start);
        plhr->setRangeEnd(range, end);
    }
    for (int day = 0; day < kOperatingDays; ++day)
        plhr->setDayEnabled(day, fields.flag());
}

// Mirrors the stretch of fSave that runs from the flash schedule to the text display's resolution
// index.
void QorvFrame::readSignSettings(ParametersFileFields &fields)
{
    ModeRec *mode = modeRecord();
    mode->setFlashScheduled(fields.flag());
    for (int point = 0; point < kSpeedPoints; ++point) {
        // Points are indexed from 0 in the model but counted from 1 in messages, hence point + 1.
        setPointsCount(ushort(point), ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "le nombre de points %1"), 0, 99, point + 1)));
        setPointsSpeed(ushort(point), ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la vitesse des points %1"), 0, kMaxSpeed, point + 1)));
    }
    mode->setSpeedReference(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la référence de vitesse"), 0, 1)));
    mode->setDisplayMode(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "l'affichage alternatif"), 0, 4)));
    mode->setFlashEnabled(fields.flag());
    mode->setUnit(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "l'unité de vitesse"), 0, 2)));
    setBusLevel1Ttl(fields.flag());
    setBusLevel2Ttl(fields.flag());
    setBusLevel3Ttl(fields.flag());
    gradrRecord()->setGain(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "le gain du radar"), 0, 999)));
    afdlRecord()->setAutoShutdown(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "le délai d'auto-extinction"), 0, 99)));
    afdlRecord()->setAutoTest(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la durée d'affichage à la mise sous tension"), 0, 99)));
    PowrRec *powr = powrRecord();
    powr->setGoodThreshold(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "le seuil de batterie bonne"), 0, 999)));
    powr->setLowThreshold(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "le seuil de batterie faible"), 0, 999)));
    powr->setShutdownThreshold(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "le seuil d'extinction"), 0, 999)));
    wPowerLevelThreshold = ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "le seuil de niveau de puissance"), 0, 999));
    TestRec *test = testRecord();
    test->setSpeedStart(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la vitesse de début du test"), 0, 250));
    test->setSpeedStop(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la vitesse de fin du test"), 0, 250));
    // Unlike the other test values the step starts at 1, so a stored step of 0 refuses the file.
    test->setSpeedStep(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "le pas de vitesse du test"), 1, 99));
    test->setSpeed(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la vitesse du test"), 0, 9));
    setLuminosity(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la luminosité"), 0, 999)));
    for (int level = 0; level < kLuminosityLevels; ++level) {
        // Only the third pair may have four digits: 1200 is refused for pairs 1 and 2 and accepted
        // for pair 3.
        const int maximum = level < 2 ? 999 : 9999;
        const ushort low = ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "le seuil bas de luminosité %1"), 0, maximum, level + 1));
        const ushort high = ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "le seuil haut de luminosité %1"), 0, maximum, level + 1));
        setLuminosityThresholds(ushort(level), low, high);
    }
    // Cast to short and not to ushort as its neighbours are, since the offset may be negative.
    wSpeedOffset = short(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "l'offset de vitesse"), -9, 9));
    setStatisticsDirectionMode(short(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "le sens des statistiques"), 0, 1)));
    // Starts at -1, so the value is handed on as int, without an unsigned cast that would lose the
    // sign.
    aftyRecord()->setResolutionIndex(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la résolution de l'afficheur texte"), -1, 2));
}

void QorvFrame::readLuminosityCurves(ParametersFileFields &fields)
{
    forEachLuminosityMap([&](int display, int energy, int colour) {
        const QString curve = getLuminosityLevelText(display, energy, colour);
        LuminosityCurve curvePoints;
        // Takes seven pairs even when one is refused, so that the next curve starts at the right
        // place in the stream. Refused points still enter the curve, but the whole file is then
        // turned down at the end.
        for (int point = 0; point < kLuminosityPoints; ++point) {
            const qint32 key = fields.next<qint32>();
            const qint32 level = fields.next<qint32>();
            qDebug() << "Unserialization :" << display << energy << colour << key << level;
            fields.check(key, 0, kMaxLuminosityKey, translated(QT_TRANSLATE_NOOP("QorvFrame", "la luminosité ambiante de la courbe %1")).arg(curve));
            fields.check(level, 0, kMaxLuminosityLevel, translated(QT_TRANSLATE_NOOP("QorvFrame", "le niveau de la courbe %1")).arg(curve));
            curvePoints.insert(key, level);
        }
        setAdvancedLuminosity(display, energy, colour, curvePoints);
    });
}

void QorvFrame::readTricolourSettings(ParametersFileFields &fields)
{
    SetvRec *setv = setvRecord();
    // No mode number is stored in this block: the values are simply in the order of modes 1 to 7,
    // so m is used directly.
    for (int m = 1; m <= kModeCount; ++m) {
        setMode(m);
        setv->setMidDisplaySpeed(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "le seuil d'avertissement du mode %1"), 0, kMaxSpeed, m)));
    }
    tricRecord()->setTriColor(fields.flag());
}

void QorvFrame::readSpyAndFlash(ParametersFileFields &fields)
{
    spyRecord()->setSpyMode(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "le mode espion"), 0, 2)));
    spyRecord()->setSpyFrequency(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la fréquence du mode espion"), 0, 99)));
    setFlashTriggerSpeed(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la vitesse de déclenchement du flash"), 0, kMaxSpeed)));
    setFlashPauseBefore(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la pause avant le flash"), 0, 9)));
    setFlashDuration(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la durée du flash"), 0, 9)));
    setFlashPauseAfter(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la pause après le flash"), 0, 9)));
    setFlashPower(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "la puissance du flash"), 0, 99)));
    setFlashMessage(ushort(fields.checked(QT_TRANSLATE_NOOP("QorvFrame", "le message du flash"), 0, 50)));
    // Kept apart because the accepted values have a gap. 59 is checked as 51 and passes, while 52
    // to 58 fail; the number stored is the one read, so 59 stays 59.
    const int autoMessage = fields.word();
    // The standard message is one of 0 to 51, or 59.
    fields.check(autoMessage == 59 ? 51 : autoMessage, 0, 51, translated(QT_TRANSLATE_NOOP("QorvFrame", "le message standard du flash")));
    setFlashAutoMessage(ushort(autoMessage));
    setFlashEnabled(fields.flag());
    fFlashAutoMessage = fields.flag();
    fFlashMessage51 = fields.flag();
}

void QorvFrame::readAntennaAndAmber(ParametersFileFields &fields)
{
    // Older files of revision 32 end here or after the antenna model.
    const QString antenna = fields.text();
    // Without this field the copy keeps the radar model it had before the load.
    if (fields.isComplete()) {
        qDebug().noquote() << "\tRadar antenna model" << antenna;
        setRadarModelFromFile(antenna);
    } else {
        qWarning() << "unserialize error" << "- radar antenna model kept";
    }
    // Switched off first, so that a file lacking this flag means no amber mode and not the
    // previous setting. If the antenna text was missing, the stream is already in error and the
    // flag is not used either.
    ambrRecord()->setAmberMode(false);
    const bool amber = fields.flag();
    if (fields.isComplete())
        ambrRecord()->setAmberMode(amber);
}
