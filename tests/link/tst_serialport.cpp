/*
 * Runs SerialPort, partly through its AbstractPort interface, against a SimulatedSign that plays
 * the device at the other end of the line. An exchange goes in a fixed order: name and line
 * settings, open(), write(), then readUntilCr(), which turns the event loop until the answer's
 * carriage return is in. MessageCapture holds the log output, which many tests check next to
 * return values and signals. The settings tests work on INI files in a temporary directory, and
 * the listing tests feed made-up ports in through setPortLister().
 */
#include "link/ports/serialport.h"
#include "messagecapture.h"
#include "simulatedsign.h"
#include "testmain.h"

#include <QSerialPort>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

// There are no data members: a slot builds the port, sign and log it needs, so slots do not depend
// on each other's order. Qt Test calls a slot ending in _data first and then runs the slot of the
// same name once for each row.
class TestSerialPort : public QObject
{
    Q_OBJECT

private slots:
    void factory();
    void exchangeThroughAbstractPort();
    void splitAndSlowAnswers();
    void statusTexts();
    void statusNames_data();
    void statusNames();
    void finishedOnEveryClose();
    void lineSettingsTakeEffectAtNextOpen();
    void openFailureOnMissingDevice();
    void xonXoffLeavesFlowControl();
    void hangUpEndsTheLine();
    void settingsRoundTrip();
    void settingsDefaultsAndNullSettings();
    void storedSettingOutsideTheLineRefused_data();
    void storedSettingOutsideTheLineRefused();
    void setterValueOutsideTheLineRefusedAtOpen();
    void listingRules_data();
    void listingRules();
    void scanEmitsBeforeReturning();

private:
    static QByteArray readUntilCr(AbstractPort &port, int timeoutMs = 3000);
    static void use57600(AbstractPort &port);
    static bool openAt57600(AbstractPort &port, const SimulatedSign &sign);
};

// Gathers bytes until the last one is a carriage return or the time is up, and then returns what
// it has. Silence therefore gives an empty array, not a failure. Only the end of the buffer is
// tested, so two answers arriving together would come back as one; callers read one answer before
// they send the next request.
QByteArray TestSerialPort::readUntilCr(AbstractPort &port, int timeoutMs)
{
    QByteArray answer;
    QElapsedTimer timer;
    timer.start();
    while (!answer.endsWith('\r') && timer.elapsed() < timeoutMs) {
        // Nothing else turns the event loop during this wait, so event-driven reception depends on
        // this call. The 20 ms limit brings control back often enough for the timeout to be
        // checked.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        answer += port.readAll();
    }
    return answer;
}

// The name and the settings must be in place before open(), because a change made on an open line
// only counts from the next open.
bool TestSerialPort::openAt57600(AbstractPort &port, const SimulatedSign &sign)
{
    port.setName(sign.portName());
    use57600(port);
    return port.open();
}

// 57600 differs from the 460800 a new port starts with, so a setter that had no effect would show
// up in the status text.
void TestSerialPort::use57600(AbstractPort &port)
{
    port.setBaudRate(57600);
    port.setFlowControl(QSerialPort::NoFlowControl);
    port.setDataBits(8);
    port.setStopBits(1);
    port.setParity(QSerialPort::NoParity);
}

void TestSerialPort::factory()
{
    SerialPortFactory factory;
    QCOMPARE(factory.name(), QStringLiteral("Serial Port"));
    QCOMPARE(int(factory.type()), 0);
    QObject parent;
    // The port gets a QObject parent, which deletes it when the test ends; no delete is needed
    // here.
    AbstractPort *port = factory.create(&parent);
    QVERIFY(qobject_cast<SerialPort *>(port));
    QCOMPARE(port->parent(), &parent);
    QVERIFY(port->isSerial());
    QVERIFY(port->isAvailable());
    QCOMPARE(port->reservedQuery(), 0);
    QCOMPARE(port->reservedCheck(), 1);
    // Construction values of the line settings.
    QCOMPARE(port->baudRate(), 460800);
    QCOMPARE(port->dataBits(), 8);
    QCOMPARE(port->stopBits(), 1);
    QCOMPARE(port->parity(), 0);
    QCOMPARE(port->flowControl(), 0);
}

void TestSerialPort::exchangeThroughAbstractPort()
{
    SimulatedSign sign(SimulatedSign::V4);
    QVERIFY(sign.isValid());
    MessageCapture log;
    // Held as AbstractPort, so the exchange uses nothing beyond the common interface.
    std::unique_ptr<AbstractPort> port(new SerialPort);
    QSignalSpy readyRead(port.get(), &AbstractPort::readyRead);
    port->setName(sign.portName());
    use57600(*port);
    QVERIFY(port->open());
    QVERIFY(port->isOpen(QString()));
    QVERIFY(log.contains("Establishing connection for device [Ok]"));

    // Six bytes: the five letters and the carriage return that ends a request.
    QCOMPARE(port->write("GIDEN\r"), 6);
    port->flush();
    // The answer keeps its carriage return, while the sign records the request without it, as the
    // comparison with GIDEN below shows.
    QCOMPARE(readUntilCr(*port), QByteArray("OK-IDEN-450-SIGN 1\r"));
    QVERIFY(readyRead.count() >= 1);
    QVERIFY(sign.waitForRequests(1));
    QCOMPARE(sign.requests(), QList<QByteArray>{"GIDEN"});

    // Bytes received and not yet taken are all returned by one readAll().
    sign.sendRaw("AB");
    sign.sendRaw("CD\r");
    QCOMPARE(readUntilCr(*port), QByteArray("ABCD\r"));
    // Bytes are handed out once, so a second read with nothing new arrived is empty.
    QCOMPARE(port->readAll(), QByteArray());

    QSignalSpy finished(port.get(), &AbstractPort::finished);
    port->close(sign.portName());
    // The count is checked without turning the event loop, so close() has to emit finished()
    // before it returns.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!port->isOpen(QString()));
}

// The answer comes late and in pieces, so one readAll() is not enough and readUntilCr() has to
// join several reads. The same port then meets a sign that stays silent and a request the sign
// does not know.
void TestSerialPort::splitAndSlowAnswers()
{
    SimulatedSign sign(SimulatedSign::V5);
    sign.setSplitAnswers(4, 30);
    sign.setAnswerDelay(50);
    MessageCapture quiet;
    SerialPort port;
    QVERIFY(openAt57600(port, sign));
    port.write("GIDEN\r");
    QCOMPARE(readUntilCr(port), QByteArray("OK-IDEN-511-SIGN 1\r"));

    sign.setSilent(true);
    port.write("GTIME\r");
    port.flush();
    // The second request, after GIDEN, must have reached the sign. This shows that the empty
    // result below comes from the sign's silence and not from a lost request.
    QVERIFY(sign.waitForRequests(2));
    // This read is expected to run into its timeout, so it gets 300 ms in place of the default
    // 3000.
    QCOMPARE(readUntilCr(port, 300), QByteArray());
    sign.setSilent(false);

    // A prefix rule answers a request with fields; an unknown word gets the unknown answer.
    sign.setUnknownAnswer("NO\r");
    port.write("SBTPW-1234-030\r");
    QCOMPARE(readUntilCr(port), QByteArray("OK\r"));
    port.write("GXXXX\r");
    QCOMPARE(readUntilCr(port), QByteArray("NO\r"));
    port.close(QString());
}

// status() appends to the text it is given and returns whether the port is open. The prefix "Port:
// " survives the call, and the text has to be reset before each new call or the results would pile
// up.
void TestSerialPort::statusTexts()
{
    SimulatedSign sign;
    MessageCapture quiet;
    SerialPort port;
    QString text = QStringLiteral("Port: ");
    QVERIFY(!port.status(text));
    QCOMPARE(text, QStringLiteral("Port: CLOSED"));

    QVERIFY(openAt57600(port, sign));
    text = QStringLiteral("Port: ");
    QVERIFY(port.status(text));
    // The fields are speed, data bits, parity, stop bits and flow control, in that order. The
    // first "None" is the parity and the last one the flow control.
    QCOMPARE(text, QStringLiteral("Port: OPEND, 57600bps, 8bit, None, 1, None"));

    port.close(QString());
    // These setters run on a closed port, and the open() below puts them on the line. Each value
    // except the data bits differs from the first open, so a field left over from before would be
    // noticed.
    port.setBaudRate(460800);
    port.setFlowControl(QSerialPort::HardwareControl);
    port.setParity(QSerialPort::EvenParity);
    port.setStopBits(QSerialPort::TwoStop);
    QVERIFY(port.open());
    text.clear();
    QVERIFY(port.status(text));
    QCOMPARE(text, QStringLiteral("OPEND, 460800bps, 8bit, Even, 2, RTS/CTS"));
    port.close(QString());
}

// One code is looked up in both name tables. The parity codes skip 1, so code 1 is an unknown
// parity but a valid flow control; flow control ends at 2 while parity goes on to 5.
void TestSerialPort::statusNames_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("parity");
    QTest::addColumn<QString>("flow");
    QTest::newRow("0") << 0 << "None" << "None";
    QTest::newRow("1") << 1 << "Unknown" << "RTS/CTS";
    QTest::newRow("2") << 2 << "Even" << "XON/XOFF";
    QTest::newRow("3") << 3 << "Odd" << "Unknown";
    QTest::newRow("4") << 4 << "Space" << "Unknown";
    QTest::newRow("5") << 5 << "Mark" << "Unknown";
    QTest::newRow("-1") << -1 << "Unknown" << "Unknown";
}

void TestSerialPort::statusNames()
{
    QFETCH(int, code);
    QFETCH(QString, parity);
    QFETCH(QString, flow);
    QCOMPARE(SerialPort::parityName(code), parity);
    QCOMPARE(SerialPort::flowControlName(code), flow);
}

// close() emits finished() even when nothing is open. The count goes 1 after closing a port that
// was never opened, still 1 after the first open, 2 after reopening, and 4 after two more closes,
// the last of them on a closed port.
void TestSerialPort::finishedOnEveryClose()
{
    SimulatedSign sign;
    MessageCapture log;
    SerialPort port;
    QSignalSpy finished(&port, &AbstractPort::finished);
    port.close(QStringLiteral("never opened"));
    QCOMPARE(finished.count(), 1);
    QVERIFY(log.contains("closing port"));

    port.setName(sign.portName());
    QVERIFY(port.open());
    QCOMPARE(finished.count(), 1);
    // Opening an open port closes it first, so finished() comes before the new open.
    QVERIFY(port.open());
    QCOMPARE(finished.count(), 2);
    QVERIFY(port.isOpen(QString()));
    port.close(QString());
    port.close(QString());
    QCOMPARE(finished.count(), 4);
}

// baudRate() gives the configured value and status() the one the line runs with. After the setter
// they differ, 115200 against 57600, until open() is called again.
void TestSerialPort::lineSettingsTakeEffectAtNextOpen()
{
    SimulatedSign sign;
    MessageCapture log;
    SerialPort port;
    QVERIFY(openAt57600(port, sign));
    port.setBaudRate(115200);
    QVERIFY(log.contains("BaudRate= 115200"));
    QString text;
    port.status(text);
    QVERIFY2(text.contains("57600bps"), qPrintable(text));
    QCOMPARE(port.baudRate(), 115200);
    // No close() is needed before this: opening an open port closes it first, and the new speed is
    // then applied.
    QVERIFY(port.open());
    text.clear();
    port.status(text);
    QVERIFY2(text.contains("115200bps"), qPrintable(text));
    port.close(QString());
}

void TestSerialPort::openFailureOnMissingDevice()
{
    MessageCapture log;
    SerialPort port;
    port.setName(QStringLiteral("/dev/pts/vyr-none"));
    QVERIFY(!port.open());
    QVERIFY(!port.isOpen(QString()));
    QVERIFY(log.contains("Establishing connection for device [Failed]"));
    // Writing to a port that is not open returns a negative number and still leaves a log line, so
    // callers have to check the result.
    QVERIFY(port.write("GTIME\r") < 0);
    QVERIFY(log.contains("bytes written="));
}

// setXonXoff() only writes a log message. Software flow control is chosen with setFlowControl(),
// and the value set there must survive this call.
void TestSerialPort::xonXoffLeavesFlowControl()
{
    MessageCapture log;
    SerialPort port;
    port.setFlowControl(QSerialPort::HardwareControl);
    port.setXonXoff(true);
    QCOMPARE(port.flowControl(), int(QSerialPort::HardwareControl));
    QVERIFY(log.contains("Unimplemented XON/XOFF methode"));
}

// Follows a line that drops while the port is open: the port closes itself, reports one error and
// refuses writes, and can then be opened again on the sign's new line.
void TestSerialPort::hangUpEndsTheLine()
{
    SimulatedSign sign;
    MessageCapture log;
    SerialPort port;
    use57600(port);
    port.setName(sign.portName());
    QVERIFY(port.open());
    // The spies are attached after open(), so they count only what the hang-up causes.
    QSignalSpy errors(&port, &AbstractPort::error);
    QSignalSpy statusChanges(&port, &AbstractPort::statusChanged);
    sign.hangUp();
    // The dropped line closes the port at once and says so through the port's signals.
    QTRY_VERIFY_WITH_TIMEOUT(!port.isOpen(QString()), 2000);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toInt(), int(AbstractPort::CommunicationError));
    QVERIFY(statusChanges.count() >= 1);
    QString text;
    QVERIFY(!port.status(text));
    QCOMPARE(text, QStringLiteral("CLOSED"));
    QVERIFY(port.write("GTIME\r") < 0);
    QVERIFY(log.contains("line dropped"));
    // The write made after the drop must not have reached the sign.
    QVERIFY(sign.requests().isEmpty());

    // The sign comes back (a new line): the same port opens it and exchanges again.
    QVERIFY(sign.reconnect());
    // The name is read from the sign again because the new line may have another one. The line
    // settings are not repeated, since the port keeps them across the drop.
    port.setName(sign.portName());
    QVERIFY(port.open());
    QCOMPARE(port.write("GIDEN\r"), 6);
    QCOMPARE(readUntilCr(port), QByteArray("OK-IDEN-450-SIGN 1\r"));
    port.close(QString());
}

// Saves from one port, checks the raw keys in the file, and loads them into a second port. Every
// value saved by a setter differs from its default, so a key that was skipped on the way would be
// found.
void TestSerialPort::settingsRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("vyrcom.ini");
    MessageCapture quiet;
    {
        SerialPort port;
        port.setBaudRate(57600);
        port.setParity(QSerialPort::OddParity);
        port.setFlowControl(QSerialPort::SoftwareControl);
        port.setDataBits(7);
        port.setStopBits(QSerialPort::OneAndHalfStop);
        // The settings object ends with this block, which writes the file before the next block
        // reads it.
        QSettings settings(path, QSettings::IniFormat);
        port.saveSettings(&settings);
    }
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup("SerialPort");
        // Five line settings plus DTR and RTS.
        QCOMPARE(settings.childKeys().size(), 7);
        QCOMPARE(settings.value("baudrate").toInt(), 57600);
        // The file holds the plain enum numbers: OddParity is 3, SoftwareControl 2 and
        // OneAndHalfStop 3. Renumbering them would change the meaning of files already saved.
        QCOMPARE(settings.value("parity").toInt(), 3);
        QCOMPARE(settings.value("flowcontrol").toInt(), 2);
        QCOMPARE(settings.value("databits").toInt(), 7);
        QCOMPARE(settings.value("stopbits").toInt(), 3);
        QCOMPARE(settings.value("DTR").toBool(), false);
        QCOMPARE(settings.value("RTS").toBool(), false);
        // DTR and RTS were saved as false, which is also what a new port has. Turning them to true
        // in the file proves that loading really reads them.
        settings.setValue("DTR", true);
        settings.setValue("RTS", true);
    }
    SerialPort port;
    QSettings settings(path, QSettings::IniFormat);
    port.loadSettings(&settings);
    QCOMPARE(port.baudRate(), 57600);
    QCOMPARE(port.parity(), 3);
    QCOMPARE(port.flowControl(), 2);
    QCOMPARE(port.dataBits(), 7);
    QCOMPARE(port.stopBits(), 3);
    QVERIFY(port.dtr());
    QVERIFY(port.rts());
    // loadSettings() must leave the group it enters, otherwise the caller's next keys would land
    // under "SerialPort".
    QVERIFY(settings.group().isEmpty());
}

void TestSerialPort::settingsDefaultsAndNullSettings()
{
    QTemporaryDir dir;
    MessageCapture log;
    SerialPort port;
    port.setBaudRate(9600);
    QSettings empty(dir.filePath("empty.ini"), QSettings::IniFormat);
    // A missing key resets the setting to its default and does not keep the current value: 9600
    // becomes 460800.
    port.loadSettings(&empty);
    QCOMPARE(port.baudRate(), 460800);
    QCOMPARE(port.dataBits(), 8);
    QCOMPARE(port.stopBits(), 1);
    QVERIFY(!port.dtr());

    log.clear();
    port.setBaudRate(9600);
    // A null pointer is different from an empty file: nothing is changed, so 9600 stays, and each
    // of the two calls logs one message.
    port.loadSettings(nullptr);
    port.saveSettings(nullptr);
    QCOMPARE(port.baudRate(), 9600);
    QCOMPARE(log.lines().filter("Null settings parameter - contact reseller").size(), 2);
}

// Each row spoils one key. The rows sit at the edges of what is accepted: parity has no code 1 and
// ends at 5, flow control ends at 2, data bits run from 5 to 8, and stop bits from 1 to 3.
void TestSerialPort::storedSettingOutsideTheLineRefused_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("kept"); // the setting's default
    QTest::newRow("baud rate 0") << "baudrate" << QVariant(0) << 460800;
    QTest::newRow("negative baud rate") << "baudrate" << QVariant(-9600) << 460800;
    QTest::newRow("baud rate not a number") << "baudrate" << QVariant("fast") << 460800;
    QTest::newRow("parity 1, between none and even") << "parity" << QVariant(1) << 0;
    QTest::newRow("parity past mark") << "parity" << QVariant(6) << 0;
    QTest::newRow("unknown parity") << "parity" << QVariant(-1) << 0;
    QTest::newRow("flow control past software") << "flowcontrol" << QVariant(3) << 0;
    QTest::newRow("4 data bits") << "databits" << QVariant(4) << 8;
    QTest::newRow("9 data bits") << "databits" << QVariant(9) << 8;
    QTest::newRow("stop bits 0") << "stopbits" << QVariant(0) << 1;
    QTest::newRow("stop bits past one and a half") << "stopbits" << QVariant(4) << 1;
}

// A settings file edited by hand: the refused value is not taken, the others are.
void TestSerialPort::storedSettingOutsideTheLineRefused()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(int, kept);
    QTemporaryDir dir;
    QSettings settings(dir.filePath("vyrcom.ini"), QSettings::IniFormat);
    // None of these values is the setting's default, so the comparison can tell a value read from
    // the file from one that fell back.
    const QMap<QString, int> valid {
        {"baudrate", 57600}, {"parity", 3}, {"flowcontrol", 2}, {"databits", 7}, {"stopbits", 2}};
    settings.beginGroup("SerialPort");
    for (auto it = valid.cbegin(); it != valid.cend(); ++it)
        settings.setValue(it.key(), it.key() == key ? stored : QVariant(it.value()));
    // The group is closed first because loadSettings() enters "SerialPort" by itself.
    settings.endGroup();
    MessageCapture log;
    SerialPort port;
    port.setName("ttyUSB0");

    // One refused value is enough for false, though the remaining values are still loaded. False
    // does not mean that the port was left unchanged.
    QVERIFY(!port.loadSettings(&settings));

    const QMap<QString, int> read {{"baudrate", port.baudRate()},
                                   {"parity", port.parity()},
                                   {"flowcontrol", port.flowControl()},
                                   {"databits", port.dataBits()},
                                   {"stopbits", port.stopBits()}};
    // For the row with 9 data bits, this expects 8 data bits, the default, next to 57600, parity
    // 3, flow control 2 and stop bits 2 from the file.
    for (auto it = valid.cbegin(); it != valid.cend(); ++it)
        QCOMPARE(read.value(it.key()), it.key() == key ? kept : it.value());
    QVERIFY2(log.contains("Port= \"ttyUSB0\" Parameter error " + key), qPrintable(log.lines().join('\n')));
    QVERIFY(settings.group().isEmpty());
}

// A setter takes any code; the open refuses it before the line does, and the line keeps
// the values it had.
void TestSerialPort::setterValueOutsideTheLineRefusedAtOpen()
{
    SimulatedSign sign;
    MessageCapture log;
    SerialPort port;
    QVERIFY(openAt57600(port, sign));
    // 7 lies past the last parity code, 5 for mark.
    port.setParity(char(7));
    QVERIFY(port.open()); // the open goes on
    QVERIFY(log.contains("Parameter error parity 7 outside the serial line's values"));
    QString text;
    port.status(text);
    // The comma after "None" matters: it matches the parity field only, because the flow control's
    // "None" ends the text.
    QVERIFY2(text.contains(", None, "), qPrintable(text));
    port.close(QString());
}

// The kind is 1 when the description contains "usb" in any mix of case, and 2 otherwise, including
// for an empty description. The letters have to be adjacent, so "U S B" gives 2.
void TestSerialPort::listingRules_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("kind");
    QTest::newRow("usb upper") << "USB Serial Port" << "A12345" << 1;
    QTest::newRow("usb lower") << "ft232r usb uart" << "" << 1;
    QTest::newRow("usb mixed") << "Vasktel Usb adapter" << "77" << 1;
    QTest::newRow("bluetooth") << "Standard Serial over Bluetooth link" << "" << 2;
    QTest::newRow("u-s-b split") << "U S B" << "" << 2;
    QTest::newRow("empty") << "" << "" << 2;
}

void TestSerialPort::listingRules()
{
    QFETCH(QString, description);
    QFETCH(QString, serial);
    QFETCH(int, kind);
    SerialPort port;
    // The lambda refers to this function's locals, which is valid because the port calls it only
    // while they exist.
    port.setPortLister([&] {
        SerialPortDescription first;
        first.portName = "ttyUSB0";
        first.description = description;
        first.serialNumber = serial;
        SerialPortDescription second;
        second.portName = "rfcomm0";
        second.description = "Bluetooth";
        return QList<SerialPortDescription>{first, second};
    });
    const QList<PortInfo> devices = port.enumerateDevices();
    QCOMPARE(devices.size(), 2);
    QCOMPARE(int(devices[0].type), 0);
    QCOMPARE(devices[0].name, QStringLiteral("ttyUSB0"));
    // The serial number travels in the address field and may be empty, as it is for the second
    // port.
    QCOMPARE(devices[0].address, serial);
    QCOMPARE(devices[0].port, 0);
    QCOMPARE(devices[0].connectionKind(), kind);
    QCOMPARE(devices[1].name, QStringLiteral("rfcomm0"));
    QCOMPARE(devices[1].connectionKind(), 2);
    QVERIFY(devices[1].address.isEmpty());
}

// The signal count is read straight after scanDevices(), with no event loop turn, so a scan that
// finished later would fail here.
void TestSerialPort::scanEmitsBeforeReturning()
{
    MessageCapture log;
    SerialPort port;
    port.setPortLister([] {
        SerialPortDescription d;
        d.portName = "ttyACM0";
        d.description = "USB modem";
        d.vendorIdentifier = 1027;
        // The flag goes with the number above it: a vendor number is logged here with the flag
        // set.
        d.hasVendorIdentifier = true;
        return QList<SerialPortDescription>{d};
    });
    QSignalSpy completed(&port, &SerialPort::scanCompleted);
    port.scanDevices(15000);
    QCOMPARE(completed.count(), 1);
    QVERIFY(log.contains("scanning serial ports..."));
    QVERIFY(log.contains("ttyACM0 (USB modem)"));
    QVERIFY(log.contains("1027"));
    // The system lister is the default and never lists a pseudo-terminal.
    SerialPort system;
    // The sign is created before the listing so that its pseudo-terminal exists while the system's
    // ports are read.
    SimulatedSign sign;
    const QList<PortInfo> devices = system.enumerateDevices();
    // The end of the name is compared because the sign's name can be a full path, while a listed
    // name is short. With no ports on the machine there is nothing to compare, and the test
    // passes.
    for (const PortInfo &info : devices)
        QVERIFY(!sign.portName().endsWith(info.name));
}

VYR_TEST_CORE_MAIN(TestSerialPort)
#include "tst_serialport.moc"
