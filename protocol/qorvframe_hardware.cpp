/*
 * Turns the numeric codes a sign reports about its hardware, SIM and network into readable text,
 * and edits the configuration word. The word is either replaced as a whole from hex text or
 * changed one bit field at a time. The antenna check stands apart: it works on two model strings
 * and needs no frame state. Codes without a known meaning yield a generic "unknown" text in the
 * identity, radar and memory names, but an empty string in the SIM and network texts.
 */
#include "qorvframe.h"

#include <QDebug>
#include <QObject>

// The identity and status texts are translated in the generic context, QObject.
namespace {

const QLatin1String kMaker("Vasktel");

} // namespace

bool QorvFrame::setConfigurationWordText(const QString &hex)
{
    bool ok = false;
    // Text that is not valid hex clears the word to 0 and returns false; the earlier configuration
    // is not kept.
    const uint word = hex.toUInt(&ok, 16);
    dwConfiguration = ok ? word : 0;
    return ok;
}

void QorvFrame::setConfigurationField(int shift, uint mask, short value)
{
    // The field is cleared before it is set, or old bits would mix with the new ones. The mask is
    // given unshifted, and the value has to fit it: shift 4, mask 0x3 and value 2 clear bits 4 and
    // 5, then set 0x20.
    dwConfiguration &= ~(mask << shift);
    dwConfiguration |= uint(value) << shift;
}

QStringList QorvFrame::getIdentityReport() const
{
    QStringList report;
    const QString unknown = QObject::tr("Inconnu");
    const int modem = getModemType();
    report << QObject::tr("Modem :")
                  + (modem == 0 ? QStringLiteral("GC864 / Auto") : modem == 1 ? QStringLiteral("UC864") : unknown);
    report << QObject::tr("Afficheur texte :") + (isTextDisplayConnected() ? QObject::tr("Oui") : QObject::tr("Non"));
    const int numericMaker = getNumericDisplayMaker();
    report << QObject::tr("Fabricant afficheur numérique :")
                  + (numericMaker == 0 ? QString(kMaker) : numericMaker == 1 ? QStringLiteral("Donartech") : unknown);
    report << QObject::tr("Couleur afficheur numérique :")
                  + (isNumericDisplayBicolor() ? QObject::tr("Bicolore") : QObject::tr("Monochrone"));
    report << QObject::tr("Symbole alternatif :")
                  + (isSmileySymbol() ? QObject::tr("Smiley") : QObject::tr("Danger"));
    // Text display makers are numbered from 1, unlike the numeric display makers above, so 0
    // counts as unknown here.
    const int textMaker = getTextDisplayMaker();
    report << QObject::tr("Fabricant afficheur texte :")
                  + (textMaker == 1 ? QString(kMaker) : textMaker == 2 ? QStringLiteral("Revuvig") : unknown);
    const int radar = getRadarModuleType();
    report << QObject::tr("Type de module radar :")
                  + (radar == 0 ? QString(kMaker) : radar == 1 ? QStringLiteral("AMG") : unknown);
    for (const QString &line : report)
        qDebug().noquote() << line;
    return report;
}

QString QorvFrame::getRadarModelName() const
{
    switch (wRadarModel) {
    case 1:
        return QStringLiteral("AGD");
    case 2:
        return QStringLiteral("RM");
    default:
        return QObject::tr("inconnu");
    }
}

QString QorvFrame::getMemoryModuleName() const
{
    // The codes are the list positions that setMemoryModuleText stores; its code 0, "NO", falls to
    // the default.
    switch (wMemoryModule) {
    case 1:
        return QStringLiteral("SD");
    case 2:
        return QStringLiteral("AT");
    case 3:
        return QStringLiteral("MI");
    default:
        return QObject::tr("inconnu");
    }
}

namespace {

// The antenna number after "RM", 0 when there is none.
int antennaDigit(const QString &model)
{
    // The size is tested first because at(2) needs a third character. "RM3" gives 3, plain "RM"
    // gives 0.
    if (model.size() < 3 || !model.at(2).isDigit())
        return 0;
    return model.at(2).digitValue();
}

} // namespace

bool QorvFrame::isAntennaCompatible(const QString &local, const QString &remote)
{
    qDebug().noquote() << "Antenna compatibility : comparing local" << local << "vs" << remote;
    bool compatible = false;
    if (local.startsWith(QLatin1String("RM")) && remote.startsWith(QLatin1String("RM"))) {
        // The relation is one-way: local 1 accepts remote 3, but local 3 accepts nothing except 3.
        // Two RM models without a digit both give 0 and so match.
        const int reference = antennaDigit(local);
        const int detected = antennaDigit(remote);
        // Antennas 3 and 4 are successors that accept the settings of 1 and 2.
        if (reference == 1)
            compatible = detected == 1 || detected == 3;
        else if (reference == 2)
            compatible = detected == 2 || detected == 4;
        else
            compatible = detected == reference;
        qDebug().noquote() << "Ref firmware" << reference << "vs" << detected << "compatibility:"
                           << (compatible ? "true" : "false");
    } else {
        // Outside the RM family the two strings must be equal, case included.
        compatible = local == remote;
    }
    if (compatible)
        qDebug() << "Antenna compatibility : Local and remote antenna characteristics identical";
    else
        qDebug() << "Antenna compatibility : Local antenna parameter differs with device characteristics";
    return compatible;
}

QString QorvFrame::getLuminosityLevelText(int device, int level, int colour)
{
    QString text;
    if (device != 0) {
        text = QStringLiteral("N");
    } else {
        text = QStringLiteral("T");
        // A text display has a single colour, so the caller's colour is dropped: device 0, level
        // 1, colour 2 gives "T-0-H", while device 1 gives "N-2-H".
        colour = 0;
        qDebug() << "Text Device color Red = Amber ...";
    }
    text += QStringLiteral("-%1").arg(colour);
    text += level == 1 ? QStringLiteral("-H") : QStringLiteral("-L");
    qDebug().noquote() << "Device=" << device << "Level=" << level << "wColor=" << colour << text;
    return text;
}

QString QorvFrame::getSimStatusText() const
{
    switch (nSimStatus) {
    case 0:
        return QObject::tr("Carte SIM OK");
    case 1:
        return QObject::tr("Carte SIM absente");
    case 2:
        return QObject::tr("Code pin incorrect");
    case 4:
        return QObject::tr("Carte SIM en erreur");
    // Code 3 has no text of its own and ends up here with the other unlisted codes.
    default:
        return QString();
    }
}

QString QorvFrame::getNetworkTypeText() const
{
    switch (nNetworkType) {
    case 0:
        return QObject::tr("Pas de réseau");
    case 1:
        return QObject::tr("Mode standard");
    case 2:
        return QObject::tr("Mode roaming");
    case 4:
        return QObject::tr("Echec de connexion");
    default:
        return QString();
    }
}

QString QorvFrame::getNetworkLevelText() const
{
    // A reception level is reported just for the standard and roaming modes; the other states
    // return an empty string.
    if (nNetworkType == 1 || nNetworkType == 2)
        return QObject::tr("Niveau de réception=%1").arg(nNetworkLevel);
    return QString();
}
