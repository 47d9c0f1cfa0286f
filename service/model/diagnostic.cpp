/*
 * Turns the last recorded state of a sign into levels, reading it through the borrowed device
 * model and the records reached from it. The evaluations do not call each other and store nothing,
 * so they can run in any order; each logs its result and returns it. Device faults are tested as
 * bits, display defaults come from aftyRecord(), and the graded functions compare a reading with
 * fixed limits or, for the battery, with limits from the power record. Of the evaluations,
 * general() alone checks for a missing model.
 */
#include "diagnostic.h"

#include "aftyrec.h"
#include "luxrec.h"
#include "powrrec.h"
#include "qorvframe.h"
#include "tgsmrec.h"

#include <QDebug>
#include <QNetworkInterface>

#include <cstdlib>

namespace {

// Device fault bits of the GDFLT answer.
constexpr ushort kFaultNumericDisplay = 2;
constexpr ushort kFaultRadar = 4;
constexpr ushort kFaultTextDisplay = 32;

int faultLevel(bool fault) { return fault ? 8 : 0; }

} // namespace

int Diagnostic::general() const
{
    if (!m_frame) {
        qDebug() << "General diagnostic :" << "no device available";
        return -1;
    }
    int critical = 0;
    int error = 0;
    int level = 0;
    // The first failing check wins, so a hardware fault hides both display checks. Critical and
    // Error reach just the log; each of the three failures returns level 2.
    if (m_frame->getDeviceFaults() != 0) {
        qDebug() << "Hardware failure";
        critical = 1;
        level = 2;
    } else if (m_frame->aftyRecord()->getNumericDefaults() != 0) {
        qDebug() << "Numeric display failure";
        critical = 1;
        level = 2;
    } else if (m_frame->aftyRecord()->getTextDefaults() != 0) {
        qDebug() << "Text display failure";
        error = 1;
        level = 2;
    }
    qDebug() << "General diagnostic : " << level << "Critical=" << critical << "Error=" << error << "Warning="
             << 0;
    return level;
}

int Diagnostic::clock() const
{
    const int drift = m_frame->getClockDrift();
    // The sign of the drift does not matter and the limit is exclusive: 299 and -299 give 1, 300
    // gives 4. There is no level 0 here.
    const int level = std::abs(drift) < 300 ? 1 : 4;
    qDebug() << "Clock diagnostic :" << level << "drift=" << drift;
    return level;
}

int Diagnostic::battery() const
{
    // Adding 0.5 before the cut to int matters because a float product can land just under a whole
    // number: 112.9999 becomes 113, where a plain cast would give 112 and perhaps a worse level.
    const float voltage = m_frame->getBatteryVoltage();
    // Single precision as the sign's hundredths are stored, rounded half up.
    const int v100 = int(voltage * 100.0f + 0.5f);
    // The limits are tested from the lowest up and are inclusive, so they must satisfy shutdown <=
    // low <= good, or a later branch cannot be reached. A voltage above the good limit keeps level
    // 0.
    const PowrRec *power = m_frame->powrRecord();
    int level = 0;
    if (v100 <= int(power->getShutdownThreshold()))
        level = 8;
    else if (v100 <= int(power->getLowThreshold()))
        level = 4;
    else if (v100 <= int(power->getGoodThreshold()))
        level = 1;
    qDebug() << "Battery diagnostic : " << level << "Tension=" << voltage;
    return level;
}

int Diagnostic::temperature() const
{
    const qint16 celsius = m_frame->getTemperature();
    const int level = celsius > 89 ? 8 : celsius >= 80 ? 4 : 1;
    qDebug() << "Temperature diagnostic : " << level;
    return level;
}

int Diagnostic::luminosity() const
{
    const int level = m_frame->luxRecord()->getNumericLuminosity() <= 0 ? 8 : 0;
    qDebug() << "Luminosity diagnostic : " << level;
    return level;
}

int Diagnostic::communication() const
{
    // Starts at the worst level, which stands if the modem status is false, without reading the
    // reception, or if the reception is below 11. A reception of 20 gives 2 and 21 gives 1.
    int level = 8;
    if (m_frame->tgsmRecord()->getModemStatus()) {
        const int reception = m_frame->getNetworkLevel();
        if (reception >= 26)
            level = 0;
        else if (reception >= 21)
            level = 1;
        else if (reception >= 16)
            level = 2;
        else if (reception >= 11)
            level = 4;
    }
    qDebug() << "Communication diagnostic : " << level;
    return level;
}

int Diagnostic::memory() const
{
    // 8 stands for a missing module as well as for more than 235 days. The limits are inclusive:
    // 220 days give 2, 221 give 4.
    int level = 8;
    if (m_frame->getMemoryModuleModel() == 0) {
        qDebug() << "Memory module missing";
    } else {
        const int days = m_frame->getStatisticsDayCount();
        if (days <= 15)
            level = 0;
        else if (days <= 60)
            level = 1;
        else if (days <= 220)
            level = 2;
        else if (days <= 235)
            level = 4;
    }
    qDebug() << "Memory diagnostic : " << level;
    return level;
}

int Diagnostic::radar() const
{
    const int level = faultLevel(m_frame->hasDeviceFault(kFaultRadar));
    qDebug() << "Radar diagnostic : " << level;
    return level;
}

int Diagnostic::numericDisplay() const
{
    const int level = faultLevel(m_frame->hasDeviceFault(kFaultNumericDisplay));
    qDebug() << "Numeric device diagnostic : " << level;
    return level;
}

int Diagnostic::textDisplay() const
{
    const int level = faultLevel(m_frame->hasDeviceFault(kFaultTextDisplay));
    qDebug() << "Text device diagnostic : " << level;
    return level;
}

int Diagnostic::numericDisplayDefaults() const
{
    // Reads aftyRecord() instead of the fault bit used by numericDisplay(), so the two can
    // disagree; their log lines have the same wording.
    const int level = faultLevel(m_frame->aftyRecord()->getNumericDefaults() != 0);
    qDebug() << "Numeric device diagnostic : " << level;
    return level;
}

int Diagnostic::textDisplayDefaults() const
{
    const int level = faultLevel(m_frame->aftyRecord()->getTextDefaults() != 0);
    qDebug() << "Text device diagnostic : " << level;
    return level;
}

int Diagnostic::modemBasic() const
{
    const int level = faultLevel(!m_frame->tgsmRecord()->getModemStatus());
    qDebug() << "Modem diagnostic (basic test) : " << level;
    return level;
}

int Diagnostic::antenna() const
{
    // The modem status is not consulted and any positive reception passes: 5 gives 0 here but 8 in
    // communication().
    const int level = faultLevel(m_frame->getNetworkLevel() <= 0);
    qDebug() << "Antenna diagnostic : " << level;
    return level;
}

int Diagnostic::gprsFunctionality() const
{
    // The checks follow the connection from modem to server, and the first failure is the one
    // logged. It leaves 8, except when just the server connection is missing: the GPRS link itself
    // is then up, and the level is 4.
    int level = 8;
    if (!m_frame->isModemOk()) {
        qDebug() << "Modem error";
    } else if (m_frame->getSimStatus() != 0) {
        qDebug() << "SIM card error";
    } else if (m_frame->getNetworkType() != 1 && m_frame->getNetworkType() != 2) {
        qDebug() << "GSM network error";
    } else if (m_frame->getNetworkLevel() <= 0) {
        qDebug() << "Bad reception level - check antenna";
    } else if (!m_frame->isGprsConnected()) {
        qDebug() << "Cannot connect onto GPRS network";
    } else if (!m_frame->isServerConnected()) {
        qDebug() << "Cannot connect onto Internet Server";
        level = 4;
    } else {
        qDebug() << "GPRS functions OK";
        level = 0;
    }
    qDebug() << "GPRS full functionnality diagnostic : " << level;
    return level;
}

bool Diagnostic::isInternetAvailable()
{
    qDebug() << "Checking for Internet Connection availability";
    bool available = false;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QString name = interface.humanReadableName();
        qDebug() << name << (flags.testFlag(QNetworkInterface::IsUp) ? "isUp" : "is down");
        qDebug() << name << (flags.testFlag(QNetworkInterface::IsRunning) ? "isRunning" : "is not running");
        qDebug() << name << (flags.testFlag(QNetworkInterface::CanBroadcast) ? "can broadcast" : "cannot broadcast");
        qDebug() << name << (flags.testFlag(QNetworkInterface::IsLoopBack) ? "isLoopBack" : "is not LoopBack");
        qDebug() << name
                 << (flags.testFlag(QNetworkInterface::IsPointToPoint) ? "isPointToPoint" : "is not Point to Point");
        qDebug() << name << (flags.testFlag(QNetworkInterface::CanMulticast) ? "canMulticast" : "cannot multicast");
        // Availability means that an adapter which is up and not a loopback has an address; no
        // host is contacted. The loop goes on after the first hit, so the other adapters are
        // logged too.
        if (!interface.addressEntries().isEmpty()) {
            if (!available)
                qDebug() << "adapter detected. connected status" << "true";
            available = true;
        }
    }
    if (available)
        qDebug() << "Internet connection available";
    else
        qWarning() << "Internet connection not available";
    return available;
}

QString Diagnostic::platformName()
{
    const QString name = QStringLiteral("Q_OS_WIN32");
    qDebug() << "Generic Platform detected" << name;
    return name;
}
