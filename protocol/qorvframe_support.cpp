/*
 * Tells whether a command can be used with the sign, first by firmware revision and then by
 * hardware. isFunctionSupported picks the revision and hands the same one to both checks; the
 * hardware check runs only when the revision check passes. isFunctionSupportedByDevice judges from
 * the displays, radar and memory module the model holds, so its answer can change when those
 * fields do.
 */
#include "qorvframe.h"

#include "aftyrec.h"

#include <QDebug>

namespace {

// Model codes of the maker's own text displays; its numeric displays share their letter.
const QStringList &ownTextDisplayCodes()
{
    // The first entry also serves isOwnNumericDisplay, which takes its first letter: the list must
    // not become empty, nor start with a code of another letter.
    static const QStringList codes = {QStringLiteral("RM"), QStringLiteral("RQ"), QStringLiteral("RJ"),
                                      QStringLiteral("RZ")};
    return codes;
}

bool isOwnNumericDisplay(const QString &model)
{
    // Only one letter is compared, case included, so a numeric model needs no entry in the list.
    // An empty model does not match.
    return model.startsWith(ownTextDisplayCodes().first().at(0));
}

} // namespace

bool QorvFrame::isFunctionSupported(FunctionCode code, const QString &revision)
{
    const QString used = revision.isEmpty() ? getFirmwareRevision() : revision;
    if (!isFunctionSupportedOnRevision(code, used))
        return false;
    return isFunctionSupportedByDevice(code, used);
}

bool QorvFrame::isFunctionSupportedByDevice(FunctionCode code, const QString &revision)
{
    const AftyRec *afty = aftyRecord();
    switch (code) {
    case STATS_SDR:
        // 16 is a bit mask: a value of 48 has the bit, 15 does not. The memory module and radar
        // model 2 are needed as well.
        return wMemoryModule != 0 && wRadarModel == 2 && (wSupportedFunctions & 16);
    case GTRIC: {
        const QString prefix = QStringLiteral("GMiddleSpeed. Checking device : ");
        qDebug().noquote() << prefix + QLatin1String("num. device model") << afty->getNumericDeviceModel();
        qDebug().noquote() << prefix + QLatin1String("num. device color") << afty->getNumericDeviceColor();
        qDebug().noquote() << prefix + QLatin1String("num. device revision") << afty->getNumericDeviceRevision();
        qDebug().noquote() << prefix + QLatin1String("text device model") << afty->getTextDeviceModel();
        qDebug().noquote() << prefix + QLatin1String("text device resolution") << afty->getTextDeviceResolution();
        qDebug().noquote() << prefix + QLatin1String("test device revision") << afty->getTextDeviceRevision();
        // Either test is enough: a display whose model has another letter still passes when its
        // maker number is 0.
        return isOwnNumericDisplay(afty->getNumericDeviceModel()) || getNumericDisplayMaker() == 0;
    }
    case GAFNE:
        qDebug().noquote() << "GDeviceErrorReport. Checking device : num. device model"
                           << afty->getNumericDeviceModel();
        return isOwnNumericDisplay(afty->getNumericDeviceModel());
    case GAFTE:
        qDebug().noquote() << "GTextDeviceErrorReport. Checking device : text device model"
                           << afty->getTextDeviceModel();
        return ownTextDisplayCodes().contains(afty->getTextDeviceModel());
    case SFLSH: {
        const QString model = afty->getTextDeviceModel();
        if (ownTextDisplayCodes().contains(model)) {
            const QString textRevision = afty->getTextDeviceRevision();
            // Read as hexadecimal: "0A" gives 10 and passes, "04" gives 4 and does not. Text that
            // is no hexadecimal number gives 0, so flash mode is refused.
            const int number = textRevision.toInt(nullptr, 16);
            const bool supported = number > 4;
            qDebug().noquote() << "Vasktel Text display firmware" << number << "(" << textRevision
                               << (supported ? ") supports flash mode" : ") doesn't support flash mode");
            return supported;
        }
        // Reached only for a display outside the list; there the sign's firmware decides, while a
        // listed display is judged by its own revision alone.
        if (isRevisionAbove499(revision))
            return true;
        qDebug().noquote() << "Text display model (" << model << ") doesn't support flash mode";
        return false;
    }
    case SRDEX:
    case GRDEX:
        // An antenna text that is empty or not a number converts to 0, which leaves the firmware
        // revision to decide. Radar model 2 is required in both cases.
        if (wRadarModel == 2 && (szAntennaModel.toInt() > 0 || isRevisionAbove499(revision)))
            return true;
        qDebug().noquote() << "Advanced account not available for hardware/firmware" << getRadarModelName()
                           << szAntennaModel;
        return false;
    case SCALD:
    case GCALD:
    case SCREN:
    case GCREN:
    case STMCH:
    case GTMCH:
        return DeviceRevision::hasCalendar(DeviceRevision::revisionNumber(revision));
    default:
        // A command without a case has no hardware condition here. One that depends on a device
        // needs its own case, or it passes on revision alone.
        return true;
    }
}

bool QorvFrame::isFirmwareSupported(const QString &programVersion, bool *tooRecent, QString *message)
{
    return isFirmwareSupportedOnRevision(programVersion, getFirmwareRevision(), tooRecent, message);
}
