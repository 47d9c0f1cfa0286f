/*
 * Decodes the power and charger report of a sign into typed fields and can append them to a text
 * file. parse clears the record, reads the tokens in order and clears it again if errors were
 * recorded, so values from a faulty answer are not kept. feederBlock formats whatever the fields
 * hold at that moment, whether parsed or put there by the setters, and writeFeederState stores
 * that text. Reading and setting use the same request.
 */
#include "gstchrec.h"

#include "clock.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

namespace {
constexpr float kMaxCurrent = 9.999f;
constexpr float kMaxVoltage = 99.99f;
// Lies outside the 0..255 range asked for the temperature, so it cannot be mistaken for a reading.
constexpr short kConversionFailure = 32767;

QString label(const char *text)
{
    // Without an installed translation this returns the source text itself.
    return QCoreApplication::translate("GstchRec", text);
}

QString floatText(float value)
{
    // Six significant digits hide the rounding noise of a float widened to double: 9.999f prints
    // as 9.999.
    return QString::number(double(value), 'g', 6);
}
} // namespace

GstchRec::GstchRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount)
    : VyrPacket(revision, setWord, getWord, expectedTokenCount)
{
    // The state text has no initial value in the class, so this call is what makes a new record
    // show "N/A".
    reset();
}

QString GstchRec::getRequest()
{
    return storeRequest(getGetWord());
}

QString GstchRec::setRequest()
{
    return getRequest();
}

void GstchRec::reset()
{
    solarSource = 0;
    batteryPresent = 0;
    targetCurrent = 0;
    switchState = 0;
    uvloState = 0;
    ovpState = 0;
    batteryVoltage = 0;
    externalPeakVoltage = 0;
    boardCurrent = 0;
    chargerCurrent = 0;
    solarPeakCurrent = 0;
    instantChargeCurrent = 0;
    filteredChargeCurrent = 0;
    temperature = 0;
    stateMachine = 0;
    stateMachineText = QStringLiteral("N/A");
}

void GstchRec::readSource(const QString &text)
{
    // Any other text leaves the 0 set by reset, so readBattery then applies the rules for external
    // power.
    if (text == QLatin1String("E"))
        solarSource = 0;
    else if (text == QLatin1String("S"))
        solarSource = 1;
    else
        addWarning(4, QStringLiteral("Incorrect electrical power source value='%1'").arg(text));
}

void GstchRec::readBattery(const QString &text)
{
    // A solar sign cannot run without its battery.
    if (solarSource == 1) {
        // "N" is a valid answer on external power but a warning here.
        if (text == QLatin1String("B"))
            batteryPresent = 1;
        else
            addWarning(4, QStringLiteral("Incorrect battery detected value='%1' (solar mode)").arg(text));
    } else if (text == QLatin1String("B")) {
        batteryPresent = 1;
    } else if (text == QLatin1String("N")) {
        batteryPresent = 0;
    } else {
        addWarning(4, QStringLiteral("Incorrect battery detected value='%1'").arg(text));
    }
}

bool GstchRec::parse(const QVariantList &rgData)
{
    qDebug().noquote() << "Context version=" << getFirmwareRevision();
    reset();
    beginParse(rgData, 0);
    readSource(token(rgData, 2));
    // Must follow readSource, because the accepted battery codes depend on solarSource.
    readBattery(token(rgData, 3));
    targetCurrent = toFloat(token(rgData, 4), 0, kMaxCurrent, label("Courant target (A)"));
    // The flag is stored as 1 or 0 because feederBlock prints it as a number.
    switchState = toBool(token(rgData, 5), 0, 1, label("Etat du switch")) ? 1 : 0;
    uvloState = toBool(token(rgData, 6), 0, 1, label("Etat détecteur UVLO")) ? 1 : 0;
    ovpState = toBool(token(rgData, 7), 0, 1, label("Etat détecteur OVP")) ? 1 : 0;
    batteryVoltage = toFloat(token(rgData, 8), 0, kMaxVoltage, label("Tension batterie (V)"));
    externalPeakVoltage = toFloat(token(rgData, 9), 0, kMaxVoltage, label("Tension crête externe (V)"));
    boardCurrent = toFloat(token(rgData, 10), 0, kMaxCurrent, label("Courant consommation carte (A)"));
    chargerCurrent = toFloat(token(rgData, 11), 0, kMaxCurrent,
                             label("Courant issu du chargeur (couvre charge+conso) (A)"));
    solarPeakCurrent = toFloat(token(rgData, 12), 0, kMaxCurrent, label("Courant crête en solaire (A)"));
    instantChargeCurrent = toFloat(token(rgData, 13), 0, kMaxCurrent,
                                   label("Courant de charge efficace (batterie) instantané (A)"));
    filteredChargeCurrent = toFloat(token(rgData, 14), 0, kMaxCurrent,
                                    label("Courant de charge efficace (batterie) filtré (lissé) (A)"));
    // The raw value 0..255 stands for -50..205 degrees; 75 means 25.
    const short rawTemperature = toShort(token(rgData, 15), 0, 255, label("Température (°C)"), 10);
    // Without this test a failed conversion would be stored as 32717 degrees.
    if (rawTemperature != kConversionFailure)
        temperature = short(rawTemperature - kTemperatureOffset);

    bool ok = false;
    const QString stateText = token(rgData, 16);
    // The state is hexadecimal and only its low eight bits are kept: "1A3" gives 0xA3, which is
    // 163.
    const uint state = stateText.toUInt(&ok, 16);
    if (ok)
        stateMachine = quint8(state & 0xFF);
    else
        addWarning(5, QStringLiteral("Incorrect state machine value='%1' (solar mode)").arg(stateText));
    stateMachineText = token(rgData, 17);

    // A single bad field empties all of them, so callers do not see a mix of new readings and
    // zeros. The warnings stay available to endParse.
    if (!getErrors().isEmpty())
        reset();
    return endParse();
}

QByteArray GstchRec::feederBlock() const
{
    // Two digits padded with zero; toUpper raises the hexadecimal letters, so 10 prints as "0X0A".
    const QString stateHex = QStringLiteral("0X%1").arg(stateMachine, 2, 16, QLatin1Char('0')).toUpper();
    // Each label is 60 characters: the name, dots, ": ".
    const QList<QPair<const char *, QString>> lines = {
        {"Source alimentation externe (1=Solaire, 0=AC/DC)..........: ", QString::number(solarSource)},
        {"Présence batterie.........................................: ", QString::number(batteryPresent)},
        {"Courant target (A)........................................: ", floatText(targetCurrent)},
        {"Etat du switch............................................: ", QString::number(switchState)},
        {"Etat détecteur UVLO.......................................: ", QString::number(uvloState)},
        {"Etat détecteur OVP........................................: ", QString::number(ovpState)},
        {"Tension batterie (V)......................................: ", floatText(batteryVoltage)},
        {"Tension crête externe (V).................................: ", floatText(externalPeakVoltage)},
        {"Courant consommation carte (A)............................: ", floatText(boardCurrent)},
        {"Courant issu du chargeur (couvre charge+conso) (A)........: ", floatText(chargerCurrent)},
        {"Courant crête en solaire (A)..............................: ", floatText(solarPeakCurrent)},
        {"Courant de charge efficace (batterie) instantané (A)......: ", floatText(instantChargeCurrent)},
        {"Courant de charge efficace (batterie) filtré (lissé) (A)  : ", floatText(filteredChargeCurrent)},
        {"Température (°C)..........................................: ", QString::number(temperature)},
        {"Etat de la state machine..................................: ", stateHex},
        {"Etat de la state machine..................................: ", stateMachineText},
    };
    // The block is a date line, sixteen labelled lines and an empty line. The time is that of the
    // writing, not of the sign's answer.
    QString block = QStringLiteral("# Date : ") + VyrClock::now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                    + QLatin1Char('\n');
    for (const auto &line : lines)
        block += QString::fromUtf8(line.first) + line.second + QLatin1Char('\n');
    // The empty line separates this block from the next one appended.
    block += QLatin1Char('\n');
    return block.toUtf8();
}

bool GstchRec::writeFeederState(const QString &path) const
{
    if (path.isEmpty()) {
        qCritical() << "No charger-state file path - abort";
        return false;
    }
    QFile file(path);
    // Append mode keeps the earlier blocks and creates the file when it does not exist yet.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qCritical().noquote() << "Cannot open " + path + " - abort";
        return false;
    }
    qDebug().noquote() << "Storing feeder state into" << path;
    // One write of the whole block, so that a short write is seen and reported.
    const QByteArray block = feederBlock();
    // QFile buffers writes, so a full disk may show only at flush; both results are needed to
    // report success. A short write skips the flush and counts as failure, but the part already
    // written is not removed from the file.
    const bool written = file.write(block) == block.size() && file.flush();
    file.close();
    if (!written) {
        qCritical().noquote() << "Cannot write " + path + " - abort";
        return false;
    }
    return true;
}
