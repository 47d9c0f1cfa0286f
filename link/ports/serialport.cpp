/*
 * Drives one serial line through QSerialPort and lists the system's serial ports through a
 * replaceable lister. The setters only store codes; applyLineSettings(), called by loadSettings()
 * and open(), checks them against the table from lineSettings() and hands them to the line. While
 * the line is open, a notifier on a duplicate descriptor watches for a hang-up. A hang-up and a
 * resource error both end in dropLine(), which stops the watch, closes the line and then emits the
 * error.
 */
#include "serialport.h"

#include <QDebug>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QSettings>
#include <QSocketNotifier>

#include <poll.h>
#include <unistd.h>

namespace {
const char kGroup[] = "SerialPort";
const char kNullSettings[] = "Null settings parameter - contact reseller";

bool validBaudRate(qint32 baud) { return baud > 0; }
bool validParity(qint32 code)
{
    // The enumeration has 0 and then 2 to 5. A plain range from 0 would let 1 through, which names
    // no parity.
    return code == QSerialPort::NoParity || (code >= QSerialPort::EvenParity && code <= QSerialPort::MarkParity);
}
bool validFlowControl(qint32 code) { return code >= QSerialPort::NoFlowControl && code <= QSerialPort::SoftwareControl; }
bool validDataBits(qint32 bits) { return bits >= QSerialPort::Data5 && bits <= QSerialPort::Data8; }
// These are codes and not bit counts: 1 is one stop bit, 2 is two, and 3 is one and a half.
bool validStopBits(qint32 code) { return code >= QSerialPort::OneStop && code <= QSerialPort::OneAndHalfStop; }

} // namespace

// The five line settings, their keys in the settings file, their defaults and the codes the
// serial library's enumerations allow: a code outside them never reaches the line.
struct SerialPort::LineSetting
{
    const char *key;
    // A pointer to member lets one loop read and write the matching field of whichever SerialPort
    // it runs on.
    qint32 SerialPort::*field;
    qint32 defaultValue;
    bool (*valid)(qint32);
};

// In the order the line takes them.
SerialPort::LineSettingTable SerialPort::lineSettings()
{
    // Each default must pass its own check: loadSettings() falls back to it, and
    // applyLineSettings() checks the field again afterwards.
    static const LineSetting table[] = {
        {"baudrate", &SerialPort::m_baudRate, 460800, &validBaudRate},
        {"parity", &SerialPort::m_parity, 0, &validParity},
        {"flowcontrol", &SerialPort::m_flowControl, 0, &validFlowControl},
        {"databits", &SerialPort::m_dataBits, 8, &validDataBits},
        {"stopbits", &SerialPort::m_stopBits, 1, &validStopBits},
    };
    return {table, int(sizeof(table) / sizeof(table[0]))};
}

// Asks the system afresh at each call and copies the answer into plain structures, so that another
// lister can supply ports without any hardware.
QList<SerialPortDescription> systemSerialPorts()
{
    QList<SerialPortDescription> result;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports) {
        SerialPortDescription d;
        d.portName = info.portName();
        d.description = info.description();
        d.manufacturer = info.manufacturer();
        d.serialNumber = info.serialNumber();
        d.systemLocation = info.systemLocation();
        d.vendorIdentifier = info.vendorIdentifier();
        d.productIdentifier = info.productIdentifier();
        d.hasVendorIdentifier = info.hasVendorIdentifier();
        d.hasProductIdentifier = info.hasProductIdentifier();
        result << d;
    }
    return result;
}

SerialPort::SerialPort(QObject *parent)
    : AbstractPort(parent), m_line(new QSerialPort(this)), m_lister(&systemSerialPorts)
{
    // Forwarded signal to signal; the bytes stay in the line until somebody calls readAll().
    connect(m_line, &QSerialPort::readyRead, this, &AbstractPort::readyRead);
    connect(m_line, &QSerialPort::errorOccurred, this, &SerialPort::lineError);
}

void SerialPort::lineError(QSerialPort::SerialPortError code)
{
    // A resource error is the line gone (adapter pulled out).
    if (code == QSerialPort::ResourceError)
        dropLine(m_line->errorString());
}

void SerialPort::dropLine(const QString &reason)
{
    // One loss can be reported twice, by the hang-up watch and by a resource error. The second
    // report finds the line closed and emits nothing.
    if (!m_line->isOpen())
        return;
    // Closed at once, so nothing waits on the line or writes into it any more; a later
    // open() starts afresh.
    qCritical() << "Device=" << m_name << "line dropped:" << reason << "- port closed";
    stopHangUpWatch();
    m_line->close();
    // Emitted after the close, so a slot that asks isOpen() already gets false.
    emit statusChanged();
    emit error(CommunicationError);
}

void SerialPort::startHangUpWatch()
{
    // The serial library reads a hung-up line (a pseudo-terminal or modem line whose other
    // end went away) as an endless end of file and reports nothing. A notifier of our own,
    // on a duplicate of the descriptor, sees the hang-up in the poll result.
    const int fd = m_line->handle() >= 0 ? ::dup(int(m_line->handle())) : -1;
    // Without a descriptor the port still works, but a hang-up is not watched for.
    if (fd < 0)
        return;
    // This duplicate belongs to the watch and is closed by stopHangUpWatch(); the line's own
    // descriptor is left to QSerialPort.
    m_watchFd = fd;
    m_hangUpWatch = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_hangUpWatch, &QSocketNotifier::activated, this, [this] {
        // The notifier fires for ordinary data as well. A poll with zero time-out tells the two
        // apart without blocking or taking bytes from QSerialPort; hang-up and error bits are
        // reported although only POLLIN is asked for.
        pollfd state {m_watchFd, POLLIN, 0};
        if (::poll(&state, 1, 0) > 0 && (state.revents & (POLLHUP | POLLERR | POLLNVAL)))
            dropLine(QStringLiteral("hang-up"));
    });
}

void SerialPort::stopHangUpWatch()
{
    // dropLine(), close() and the destructor all come through here, so a watch that never started
    // or has already stopped is normal.
    if (!m_hangUpWatch)
        return;
    // Possibly inside the notifier's own signal: it goes when control is back in the loop.
    m_hangUpWatch->setEnabled(false);
    m_hangUpWatch->deleteLater();
    m_hangUpWatch = nullptr;
    ::close(m_watchFd);
    m_watchFd = -1;
}

SerialPort::~SerialPort()
{
    qDebug() << "releasing object";
    // The line is a child object and is deleted by Qt, but the duplicated descriptor is a plain
    // number that nothing else would close.
    stopHangUpWatch();
}

void SerialPort::setPortLister(SerialPortLister lister)
{
    // An empty lister brings back the system's list, so m_lister can be called without a check.
    m_lister = lister ? std::move(lister) : SerialPortLister(&systemSerialPorts);
}

bool SerialPort::loadSettings(QSettings *settings)
{
    if (!settings) {
        qCritical() << kNullSettings;
        return true; // nothing read, nothing refused
    }
    bool accepted = true;
    settings->beginGroup(kGroup);
    const LineSettingTable table = lineSettings();
    for (int i = 0; i < table.count; ++i) {
        const LineSetting &setting = table.settings[i];
        // A missing key yields the default and is accepted. A stored parity of 1 is a number but
        // fails the check, and "abc" is no number: both leave parity at 0 and make the result
        // false.
        bool number = false;
        const QVariant stored = settings->value(setting.key, setting.defaultValue);
        const qint32 value = stored.toInt(&number);
        if (number && setting.valid(value)) {
            this->*setting.field = value;
            continue;
        }
        qCritical() << "Port=" << m_name << "Parameter error" << setting.key << stored.toString()
                    << "refused, default kept:" << setting.defaultValue;
        this->*setting.field = setting.defaultValue;
        accepted = false;
    }
    m_dtr = settings->value("DTR", false).toBool();
    m_rts = settings->value("RTS", false).toBool();
    settings->endGroup();
    // applyLineSettings() stands first because && would skip it after a refused value, and the
    // accepted values would not reach the line.
    return applyLineSettings() && accepted;
}

void SerialPort::saveSettings(QSettings *settings)
{
    if (!settings) {
        qCritical() << kNullSettings;
        return;
    }
    settings->beginGroup(kGroup);
    // The keys must match those in lineSettings(), from which loadSettings() reads them back. What
    // is saved are the stored fields, whether or not the line has taken them.
    settings->setValue("baudrate", m_baudRate);
    settings->setValue("parity", m_parity);
    settings->setValue("flowcontrol", m_flowControl);
    settings->setValue("databits", m_dataBits);
    settings->setValue("stopbits", m_stopBits);
    settings->setValue("DTR", m_dtr);
    settings->setValue("RTS", m_rts);
    settings->endGroup();
}

bool SerialPort::applyLineSettings()
{
    // A setter stores any code it is given: one outside the line's enumerations is refused
    // here, before any cast, and the line keeps what it had.
    const LineSettingTable table = lineSettings();
    for (int i = 0; i < table.count; ++i) {
        const LineSetting &setting = table.settings[i];
        if (!setting.valid(this->*setting.field)) {
            qCritical() << "Port=" << m_name << "Parameter error" << setting.key << this->*setting.field
                        << "outside the serial line's values";
            return false;
        }
    }
    // The chain stops at the first setter that fails: earlier settings stay applied and later ones
    // are not tried. On a closed line QSerialPort keeps the values and applies them when it opens,
    // so open() can call this beforehand.
    const bool accepted = m_line->setBaudRate(m_baudRate, QSerialPort::AllDirections)
        && m_line->setParity(QSerialPort::Parity(m_parity))
        && m_line->setFlowControl(QSerialPort::FlowControl(m_flowControl))
        && m_line->setDataBits(QSerialPort::DataBits(m_dataBits))
        && m_line->setStopBits(QSerialPort::StopBits(m_stopBits));
    if (!accepted)
        qCritical() << "Port=" << m_name << "Parameter error" << m_line->errorString();
    return accepted;
}

bool SerialPort::open()
{
    qDebug() << "Opening connection to device" << m_name;
    if (m_line->isOpen())
        close(QString());
    applyLineSettings();
    m_line->setPortName(m_name);
    const bool opened = m_line->open(QIODevice::ReadWrite);
    if (opened) {
        // Only an open line has a descriptor to duplicate.
        startHangUpWatch();
        qInfo() << "Device=" << m_name << "Establishing connection for device [Ok]";
    } else {
        qCritical() << "Device=" << m_name << "Establishing connection for device [Failed]"
                    << m_line->errorString();
    }
    qDebug() << "Parameters port=" << m_line->portName() << "baud=" << m_line->baudRate()
             << "parity=" << m_line->parity() << "flow=" << m_line->flowControl();
    return opened;
}

void SerialPort::close(const QString &name)
{
    qDebug() << "closing port" << name;
    // The duplicate keeps the device open in the system, so closing the line alone would not
    // release it.
    stopHangUpWatch();
    if (m_line->isOpen())
        m_line->close();
    // Emitted even if the line was closed already, so a listener gets its signal for each call.
    emit finished();
}

QByteArray SerialPort::readAll()
{
    return m_line->readAll();
}

// Returns what QSerialPort took into its buffer, which may not have left the line yet. An error
// gives -1, at which PortManager::writeNow() ends a fragmented write.
int SerialPort::write(const QByteArray &data)
{
    const qint64 count = m_line->write(data);
    if (count != data.size())
        qCritical() << "bytes written=" << count << "instead of" << data.size() << "expected."
                    << m_line->errorString();
    return int(count);
}

QString SerialPort::parityName(int code)
{
    switch (code) {
    case QSerialPort::NoParity: return QStringLiteral("None");
    case QSerialPort::EvenParity: return QStringLiteral("Even");
    case QSerialPort::OddParity: return QStringLiteral("Odd");
    case QSerialPort::SpaceParity: return QStringLiteral("Space");
    case QSerialPort::MarkParity: return QStringLiteral("Mark");
    default: return QStringLiteral("Unknown");
    }
}

QString SerialPort::flowControlName(int code)
{
    switch (code) {
    case QSerialPort::NoFlowControl: return QStringLiteral("None");
    case QSerialPort::HardwareControl: return QStringLiteral("RTS/CTS");
    case QSerialPort::SoftwareControl: return QStringLiteral("XON/XOFF");
    default: return QStringLiteral("Unknown");
    }
}

bool SerialPort::status(QString &text)
{
    if (!m_line->isOpen()) {
        text += QStringLiteral("CLOSED");
        return false;
    }
    // Read from the line and not from the stored fields, so a setter's value shows only once
    // applied. With the defaults the text is "OPEND, 460800bps, 8bit, None, 1, None".
    text += QStringLiteral("OPEND, %1bps, %2bit, %3, %4, %5")
                .arg(m_line->baudRate())
                .arg(int(m_line->dataBits()))
                .arg(parityName(m_line->parity()))
                .arg(int(m_line->stopBits()))
                .arg(flowControlName(m_line->flowControl()));
    return true;
}

bool SerialPort::isOpen(const QString &)
{
    return m_line->isOpen();
}

void SerialPort::flush()
{
    m_line->flush();
}

void SerialPort::setXonXoff(bool)
{
    qDebug() << "Unimplemented XON/XOFF methode";
}

void SerialPort::setBaudRate(int baud)
{
    // Like the other line setters, this only stores the value; the line takes it at the next
    // open().
    m_baudRate = baud;
    qDebug() << "BaudRate=" << baud;
}

void SerialPort::setParity(char parity)
{
    // Whether char is signed depends on the platform. Going through qint8 makes 0xFF become -1
    // everywhere, which validParity() then refuses.
    m_parity = qint8(parity);
    qDebug() << "Parity=" << m_parity;
}

void SerialPort::setFlowControl(char flow)
{
    m_flowControl = qint8(flow);
    qDebug() << "FlowControl=" << m_flowControl;
}

void SerialPort::setDataBits(char bits)
{
    m_dataBits = qint8(bits);
    qDebug() << "DataBits=" << m_dataBits;
}

void SerialPort::setStopBits(char bits)
{
    m_stopBits = qint8(bits);
    qDebug() << "StopBits=" << m_stopBits;
}

// The time allowance is ignored, as listing happens at once. The ports found are only logged here,
// and the end of the scan is signalled before the method returns.
void SerialPort::scanDevices(int)
{
    qDebug() << "scanning serial ports...";
    const QList<SerialPortDescription> ports = m_lister();
    const char rule[] = "--------------------------------------------------";
    for (const SerialPortDescription &p : ports) {
        qDebug() << rule;
        qDebug() << "Port information :" << p.portName + " (" + p.description + ")";
        qDebug() << "portName               :" << p.portName;
        qDebug() << "description            :" << p.description;
        qDebug() << "manufacturer           :" << p.manufacturer;
        qDebug() << "serialNumber           :" << p.serialNumber;
        qDebug() << "systemLocation         :" << p.systemLocation;
        qDebug() << "vendorIdentifier       :" << p.vendorIdentifier;
        qDebug() << "productIdentifier      :" << p.productIdentifier;
        qDebug() << "has vendorIdentifier   :" << (p.hasVendorIdentifier ? "true" : "false");
        qDebug() << "has productIdentifier  :" << (p.hasProductIdentifier ? "true" : "false");
        qDebug() << rule;
    }
    emit scanCompleted();
}

QList<PortInfo> SerialPort::enumerateDevices()
{
    QList<PortInfo> result;
    // Listed anew and not taken from scanDevices(), so no earlier scan is needed and a port
    // plugged in since then is included.
    const QList<SerialPortDescription> ports = m_lister();
    for (const SerialPortDescription &p : ports) {
        PortInfo info(PortInfo::SerialType, p.portName, p.serialNumber);
        // The kind is judged by the description text in any letter case: "usb serial" counts as
        // USB, and an empty description as other.
        info.setConnectionKind(p.description.contains(QLatin1String("USB"), Qt::CaseInsensitive)
                                   ? PortInfo::UsbConnection
                                   : PortInfo::OtherConnection);
        result << info;
    }
    return result;
}

void SerialPort::onTimerUpdate()
{
    if (!m_line->isOpen() || m_line->error() != QSerialPort::NoError)
        scanDevices(1000);
    else
        emit error(CommunicationError);
}
