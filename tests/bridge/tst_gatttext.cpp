/*
 * Checks the exact texts built for Bluetooth LE identifiers, handles, properties, names, values
 * and service types, and the write texts that hide a session password. All tests but
 * descriptionRecords() are table driven: a function ending in _data fills rows of inputs and
 * expected strings, and its partner runs once for each row. The UART constants are compared with
 * literal UUIDs in the first test and then serve as inputs to later tables. No link is opened and
 * no test leaves state for another; the password mask is the one object that remembers anything,
 * from write to write within a row.
 */
#include "bridge/model/characteristicinfo.h"
#include "bridge/model/deviceinfo.h"
#include "bridge/model/gatttext.h"
#include "bridge/model/serviceinfo.h"
#include "bridge/model/sessionpasswordmask.h"
#include "bridge/model/uartidentifiers.h"
#include "testmain.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QLowEnergyService>
#include <QtTest>

using P = QLowEnergyCharacteristic;

// Qt Test runs these private slots in the order of declaration and pairs each table with its test
// by name. Rename both halves together: without its _data partner a test has no columns for QFETCH
// to read.
class TestGattText : public QObject
{
    Q_OBJECT

private slots:
    void identifiers_data();
    void identifiers();
    void uuidText_data();
    void uuidText();
    void roleText_data();
    void roleText();
    void handleText_data();
    void handleText();
    void permissionText_data();
    void permissionText();
    void nameAndValueText_data();
    void nameAndValueText();
    void serviceTypeText_data();
    void serviceTypeText();
    void descriptionRecords();
    void sessionPasswordMask_data();
    void sessionPasswordMask();
};

// Literal texts keep this check independent of the header: a mistyped digit in a constant would
// otherwise agree with itself everywhere. The first two rows lie on the standard Bluetooth base
// UUID, the other six on a different base ending in 008025000000, which decides how uuidText()
// prints them.
void TestGattText::identifiers_data()
{
    QTest::addColumn<QBluetoothUuid>("constant");
    QTest::addColumn<QString>("text");
    QTest::newRow("CCCD") << UART_CCCD_UUID << "00002902-0000-1000-8000-00805F9B34FB";
    QTest::newRow("service") << UART_SERVICE_UUID << "0000FEFB-0000-1000-8000-00805F9B34FB";
    QTest::newRow("RX credits") << UART_RX_CREDITS << "00000003-0000-1000-8000-008025000000";
    QTest::newRow("RX MTU") << UART_RX_MTU << "00000009-0000-1000-8000-008025000000";
    QTest::newRow("RX data") << UART_RX_UUID << "00000001-0000-1000-8000-008025000000";
    QTest::newRow("TX credits") << UART_TX_CREDITS << "00000004-0000-1000-8000-008025000000";
    QTest::newRow("TX MTU") << UART_TX_MTU << "0000000A-0000-1000-8000-008025000000";
    QTest::newRow("TX data") << UART_TX_UUID << "00000002-0000-1000-8000-008025000000";
}

// Both cases of a text name the same UUID.
void TestGattText::identifiers()
{
    QFETCH(QBluetoothUuid, constant);
    QFETCH(QString, text);
    QCOMPARE(QBluetoothUuid(text.toUpper()), constant);
    QCOMPARE(QBluetoothUuid(text.toLower()), constant);
}

void TestGattText::uuidText_data()
{
    QTest::addColumn<QBluetoothUuid>("uuid");
    QTest::addColumn<QString>("text");
    // The service UUID also fits in 16 bits, yet its name is expected, so the lookup of the known
    // service has to come before the short form.
    QTest::newRow("service") << UART_SERVICE_UUID << UART_SERVICE_NAME;
    QTest::newRow("16-bit") << UART_CCCD_UUID << "0x2902";
    // Short forms are not padded: 0x0001 gives "0x1", not "0x0001".
    QTest::newRow("16-bit, leading zeros") << QBluetoothUuid(quint16(0x0001)) << "0x1";
    QTest::newRow("32-bit") << QBluetoothUuid(quint32(0x12345678)) << "0x12345678";
    // The first group is small here too, but the rest is not the Bluetooth base, so shortening it
    // to 0xa would lose the difference. The full text comes in lower case and without the braces
    // that QUuid puts around its own text.
    QTest::newRow("Terminal I/O base") << UART_TX_MTU << "0000000a-0000-1000-8000-008025000000";
    QTest::newRow("other 128-bit") << QBluetoothUuid(QStringLiteral("6E400001-B5A3-F393-E0A9-E50E24DCCA9E"))
                                   << "6e400001-b5a3-f393-e0a9-e50e24dcca9e";
}

void TestGattText::uuidText()
{
    QFETCH(QBluetoothUuid, uuid);
    QFETCH(QString, text);
    QCOMPARE(GattText::uuidText(uuid), text);
}

// The wording is compared in full, including the remarks in parentheses, so a change of a role
// text must be made here as well.
void TestGattText::roleText_data()
{
    QTest::addColumn<QBluetoothUuid>("uuid");
    QTest::addColumn<QString>("text");
    QTest::newRow("RX data") << UART_RX_UUID << "UART RX Data Characteristics";
    QTest::newRow("TX data") << UART_TX_UUID << "UART TX Data Characteristics";
    QTest::newRow("RX credits") << UART_RX_CREDITS
                                << "UART RX Credits Characteristics (Grant UART credits to the server - peripheral)";
    QTest::newRow("TX credits") << UART_TX_CREDITS
                                << "UART TX Credits Characteristics (Receive UART credits from the server - peripheral)";
    QTest::newRow("RX MTU") << UART_RX_MTU << "UART RX MTU Characteristics";
    // Built from lower-case text, this must still match UART_TX_MTU: the lookup goes by UUID
    // value, not by spelling.
    QTest::newRow("TX MTU, lower case") << QBluetoothUuid(QStringLiteral("0000000a-0000-1000-8000-008025000000"))
                                        << "UART TX MTU Characteristics";
    // A UUID that is valid but has no UART role gets the fallback text, not an empty string.
    QTest::newRow("other") << UART_CCCD_UUID << "unknown characteristics";
}

void TestGattText::roleText()
{
    QFETCH(QBluetoothUuid, uuid);
    QFETCH(QString, text);
    QCOMPARE(uartRoleText(uuid), text);
}

// Handles print as unpadded lower-case hex followed by decimal in parentheses. The rows include
// both ends of the 16-bit range.
void TestGattText::handleText_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QString>("text");
    QTest::newRow("14") << 14 << "0xe (14)";
    QTest::newRow("0") << 0 << "0x0 (0)";
    QTest::newRow("65535") << 65535 << "0xffff (65535)";
}

void TestGattText::handleText()
{
    QFETCH(int, handle);
    QFETCH(QString, text);
    // The column is int because the rows hold plain literals. The cast wraps above 65535, so a row
    // with 65536 would test handle 0.
    QCOMPARE(GattText::handleText(quint16(handle)), text);
}

// The text is an opening "(  ", then each name followed by one space, then ")". That is why no
// property at all gives two spaces between the parentheses.
void TestGattText::permissionText_data()
{
    QTest::addColumn<int>("properties");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "(  )";
    QTest::newRow("read notify") << int(P::Read | P::Notify) << "(  Read Notify )";
    // Write comes before WriteNoResp although WriteNoResponse is the lower bit (0x04 against
    // 0x08), so the order of names is fixed by the function and not by bit value.
    QTest::newRow("write kinds") << int(P::WriteNoResponse | P::Write) << "(  Write WriteNoResp )";
    QTest::newRow("all, fixed order") << 0xFF
                                      << "(  Read Write Notify Indicate ExtendedProperty Broadcast WriteNoResp "
                                         "WriteSigned )";
}

void TestGattText::permissionText()
{
    QFETCH(int, properties);
    QFETCH(QString, text);
    QCOMPARE(GattText::permissionText(properties), text);
}

// One row feeds both nameText() and valueText(). Without the Read property each gives "N/A",
// whatever name or value is stored; with it, the name falls back from the given name to the user
// description and then to "Unknown".
void TestGattText::nameAndValueText_data()
{
    QTest::addColumn<int>("properties");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("userDescription");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("nameText");
    QTest::addColumn<QString>("valueText");
    QTest::newRow("notify only") << int(P::Notify) << "Data" << QByteArray("desc") << QByteArray("AB") << "N/A"
                                 << "N/A";
    // A given name wins over the user description. The value appears twice, as text and then as
    // hex on a second line: the bytes of "AB" are 41 and 42.
    QTest::newRow("named") << int(P::Read) << "Data" << QByteArray("desc") << QByteArray("AB") << "Data"
                           << "AB\n4142";
    QTest::newRow("user description") << int(P::Read | P::Notify) << "" << QByteArray("Sérial") << QByteArray()
                                      << "Sérial" << "<none>";
    // The length is passed explicitly, and the control byte is expected unchanged in the first
    // line, with the hex line making it readable.
    QTest::newRow("unknown") << int(P::Read) << "" << QByteArray() << QByteArray("\x01", 1) << "Unknown"
                             << "\x01\n01";
}

void TestGattText::nameAndValueText()
{
    QFETCH(int, properties);
    QFETCH(QString, name);
    QFETCH(QByteArray, userDescription);
    QFETCH(QByteArray, value);
    QFETCH(QString, nameText);
    QFETCH(QString, valueText);
    QCOMPARE(GattText::nameText(properties, name, userDescription), nameText);
    QCOMPARE(GattText::valueText(properties, value), valueText);
}

// The two flags are independent: a missing PrimaryService bit means secondary, so 0 is a valid
// input and not an error.
void TestGattText::serviceTypeText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("primary") << int(QLowEnergyService::PrimaryService) << "<primary>";
    QTest::newRow("secondary") << 0 << "<secondary>";
    QTest::newRow("primary included")
        << int(QLowEnergyService::PrimaryService | QLowEnergyService::IncludedService) << "<primary included>";
    QTest::newRow("secondary included") << int(QLowEnergyService::IncludedService) << "<secondary included>";
}

void TestGattText::serviceTypeText()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QCOMPARE(GattText::serviceTypeText(type), text);
}

// The records answer through their properties: an empty characteristic has no Read
// property but keeps its handle and permission texts; no service gives empty texts.
void TestGattText::descriptionRecords()
{
    // The property names are strings, so renaming one in the class still compiles and shows up
    // here at run time, as an empty text in place of the expected one.
    const CharacteristicInfo characteristic;
    QCOMPARE(characteristic.property("characteristicName").toString(), QStringLiteral("N/A"));
    QCOMPARE(characteristic.property("characteristicUuid").toString(), QStringLiteral("N/A"));
    QCOMPARE(characteristic.property("characteristicValue").toString(), QStringLiteral("N/A"));
    QCOMPARE(characteristic.property("characteristicHandle").toString(), QStringLiteral("0x0 (0)"));
    QCOMPARE(characteristic.property("characteristicPermission").toString(), QStringLiteral("(  )"));

    const DeviceInfo device(QBluetoothDeviceInfo(QBluetoothAddress(QStringLiteral("00:11:22:AA:BB:CC")),
                                                 QStringLiteral("SIGN 1"), 0));
    QCOMPARE(device.property("deviceName").toString(), QStringLiteral("SIGN 1"));
    QCOMPARE(device.property("deviceAddress").toString(), QStringLiteral("00:11:22:AA:BB:CC"));

    const ServiceInfo service;
    for (const char *name : {"serviceName", "serviceUuid", "serviceType"})
        QCOMPARE(service.property(name).toString(), QString());
}

// A masked write keeps just the word SBTPW and its own byte count, carriage return included:
// "SBTPW-K7PX\r" is 11 bytes. Other writes appear as hex.
void TestGattText::sessionPasswordMask_data()
{
    QTest::addColumn<QByteArrayList>("writes");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("plain") << QByteArrayList{"GTIME\r"} << QStringList{"4754494d450d"};
    QTest::newRow("one write") << QByteArrayList{"SBTPW-K7PX\r", "GTIME\r"}
                               << QStringList{"SBTPW length=11", "4754494d450d"};
    // The password runs on until the carriage return, so the second write is masked though it does
    // not contain the word. The third, after the return, is plain again.
    QTest::newRow("across writes") << QByteArrayList{"SBTPW-0123456789ABCD", "K7PX\r", "GTIME\r"}
                                   << QStringList{"SBTPW length=20", "SBTPW length=5", "4754494d450d"};
    // The first write ends before the word is complete and is printed in hex, SBT included. The
    // mask must remember those three letters to recognise the word when "PW" opens the next write.
    QTest::newRow("word cut between writes") << QByteArrayList{"GTIME\rSBT", "PW-K7PX\r"}
                                             << QStringList{"4754494d450d534254", "SBTPW length=8"};
}

void TestGattText::sessionPasswordMask()
{
    QFETCH(QByteArrayList, writes);
    QFETCH(QStringList, texts);
    // A single mask serves all writes of a row, in order; a new one for each write would lose the
    // unfinished word or password and print the rest in hex.
    SessionPasswordMask mask;
    QStringList result;
    for (const QByteArray &write : qAsConst(writes))
        result << mask.writeText(write);
    QCOMPARE(result, texts);
}

// The moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
VYR_TEST_CORE_MAIN(TestGattText)
#include "tst_gatttext.moc"
