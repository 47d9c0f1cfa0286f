/*
 * Declares a serial-line port behind the AbstractPort interface, and the factory that makes one.
 * The object holds a QSerialPort pointer beside its own copies of the line settings, and the
 * inline getters answer from those copies without asking the line. The list of the system's ports
 * comes through a callable that can be replaced.
 */
#pragma once

#include "abstractport.h"
#include "serialportlister.h"

#include <QSerialPort>

class QSocketNotifier;

// A sign reached over a serial line (USB adapter or Bluetooth serial port).
class SerialPort : public AbstractPort
{
    Q_OBJECT

public:
    explicit SerialPort(QObject *parent = nullptr);
    ~SerialPort() override;

    // A stored line setting outside the serial line's values is refused (logged) and the
    // port keeps that setting's default; false then.
    bool loadSettings(QSettings *settings) override;
    void saveSettings(QSettings *settings) override;
    // Only stores the text: a line that is already open is neither renamed nor reopened by it.
    void setName(const QString &name) override { m_name = name; }
    QString name() const override { return m_name; }
    void setAddress(const QString &address) override { m_address = address; }
    QString address() const override { return m_address; }
    // The argument is dropped, so setting a protocol changes nothing on a serial port.
    void setProtocol(int) override {}
    bool open() override;
    void close(const QString &name) override;
    QByteArray readAll() override;
    int write(const QByteArray &data) override;
    bool status(QString &text) override;
    bool isOpen(const QString &name) override;
    bool isSerial() const override { return true; }
    QList<PortInfo> enumerateDevices() override;
    void flush() override;
    void reservedAction() override {}
    void setXonXoff(bool enable) override;
    void setBaudRate(int baud) override;
    void setParity(char parity) override;
    void setFlowControl(char flow) override;
    void setDataBits(char bits) override;
    void setStopBits(char bits) override;
    int baudRate() const override { return m_baudRate; }
    int parity() const override { return m_parity; }
    int flowControl() const override { return m_flowControl; }
    int dataBits() const override { return m_dataBits; }
    int stopBits() const override { return m_stopBits; }
    void scanDevices(int timeoutMs) override;

    // The stored flag, not a fresh reading of the line's signal.
    bool dtr() const { return m_dtr; }
    bool rts() const { return m_rts; }

    // Test seam: where the list of the system's serial ports comes from.
    void setPortLister(SerialPortLister lister);

    static QString parityName(int code);
    static QString flowControlName(int code);

signals:
    void scanCompleted();

public slots:
    void onTimerUpdate();

private slots:
    void lineError(QSerialPort::SerialPortError code);

private:
    // Only declared here, so its fields can change without a change to this header.
    struct LineSetting;
    struct LineSettingTable
    {
        // A bare pointer with its length: copying the table copies no entries, and the struct
        // frees none.
        const LineSetting *settings;
        int count;
    };
    static LineSettingTable lineSettings();

    bool applyLineSettings();
    void dropLine(const QString &reason);
    void startHangUpWatch();
    void stopHangUpWatch();

    QSerialPort *m_line;
    QString m_name;
    QString m_address;
    // These five values are what the getters report until a setting is changed.
    qint32 m_baudRate = 460800;
    qint32 m_parity = 0;
    qint32 m_flowControl = 0;
    qint32 m_dataBits = 8;
    qint32 m_stopBits = 1;
    bool m_dtr = false;
    bool m_rts = false;
    SerialPortLister m_lister;
    QSocketNotifier *m_hangUpWatch = nullptr;
    // Starts at -1 because 0 is a valid descriptor.
    int m_watchFd = -1;
};

class SerialPortFactory : public AbstractPortFactory
{
public:
    // Each call makes a new port; none is kept or shared by the factory.
    AbstractPort *create(QObject *parent) override { return new SerialPort(parent); }
    QString name() const override { return QStringLiteral("Serial Port"); }
    PortInfo::portType type() const override { return PortInfo::SerialType; }
};
