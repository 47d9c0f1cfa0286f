/*
 * Defines the UUIDs, descriptor values and role texts of the Terminal I/O service. The
 * characteristics' UUIDs come from one helper, and uartRoleText compares against them. They are
 * set during static initialisation, so initialisers of globals in other source files can't rely on
 * them.
 */
#include "uartidentifiers.h"

#include <QUuid>

namespace {

// The six characteristics live on their own base, xxxxxxxx-0000-1000-8000-008025000000.
QBluetoothUuid terminalIoUuid(uint number)
{
    // Just the first group varies: 0x0A gives 0000000a-0000-1000-8000-008025000000.
    return QBluetoothUuid(QUuid(number, 0x0000, 0x1000, 0x80, 0x00, 0x00, 0x80, 0x25, 0x00, 0x00, 0x00));
}

} // namespace

const QBluetoothUuid UART_CCCD_UUID(quint16(0x2902));
const QString UART_SERVICE_NAME = QStringLiteral("0xfefb");
const QBluetoothUuid UART_SERVICE_UUID(quint16(0xFEFB));
const QBluetoothUuid UART_RX_CREDITS = terminalIoUuid(0x03);
const QBluetoothUuid UART_RX_MTU = terminalIoUuid(0x09);
const QBluetoothUuid UART_RX_UUID = terminalIoUuid(0x01);
const QBluetoothUuid UART_TX_CREDITS = terminalIoUuid(0x04);
const QBluetoothUuid UART_TX_MTU = terminalIoUuid(0x0A);
const QBluetoothUuid UART_TX_UUID = terminalIoUuid(0x02);

// Four text digits, not two raw bytes: QByteArray::fromHex turns "0100" into 01 00, which is 1
// with the low byte first.
const QByteArray UART_CCCD_NOTIFY = QByteArrayLiteral("0100");
const QByteArray UART_CCCD_INDICATE = QByteArrayLiteral("0200");
const QByteArray UART_CCCD_DISABLE = QByteArrayLiteral("0000");

const QBluetoothUuid UART_USER_DESCRIPTION_UUID(quint16(0x2901));

// A class type can't drive a switch, hence the chain of comparisons; descriptor and service UUIDs
// reach the last return too.
QString uartRoleText(const QBluetoothUuid &characteristic)
{
    if (characteristic == UART_RX_UUID)
        return QStringLiteral("UART RX Data Characteristics");
    if (characteristic == UART_TX_UUID)
        return QStringLiteral("UART TX Data Characteristics");
    if (characteristic == UART_RX_CREDITS)
        return QStringLiteral("UART RX Credits Characteristics (Grant UART credits to the server - peripheral)");
    if (characteristic == UART_TX_CREDITS)
        return QStringLiteral("UART TX Credits Characteristics (Receive UART credits from the server - peripheral)");
    if (characteristic == UART_RX_MTU)
        return QStringLiteral("UART RX MTU Characteristics");
    if (characteristic == UART_TX_MTU)
        return QStringLiteral("UART TX MTU Characteristics");
    return QStringLiteral("unknown characteristics");
}
