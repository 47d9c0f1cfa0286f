#pragma once

#include <QBluetoothUuid>
#include <QByteArray>
#include <QString>

// Identifiers of the Terminal I/O service: a serial line carried by six characteristics.
// "RX" and "TX" are named from the sign's side: RX carries data, credits and MTU from the
// bridge to the sign, TX from the sign to the bridge. UUIDs compare as UUIDs, so upper and
// lower case texts name the same characteristic.
extern const QBluetoothUuid UART_CCCD_UUID;   // client characteristic configuration, 0x2902
extern const QString UART_SERVICE_NAME;       // "0xfefb", only written into log lines
extern const QBluetoothUuid UART_SERVICE_UUID; // 0xFEFB on the Bluetooth base
extern const QBluetoothUuid UART_RX_CREDITS;
extern const QBluetoothUuid UART_RX_MTU;
extern const QBluetoothUuid UART_RX_UUID;
extern const QBluetoothUuid UART_TX_CREDITS;
extern const QBluetoothUuid UART_TX_MTU;
extern const QBluetoothUuid UART_TX_UUID;

// CCCD values as four hexadecimal digits; the descriptor receives the bytes they stand
// for, least significant byte first.
extern const QByteArray UART_CCCD_NOTIFY;   // "0100": notifications (UART TX data)
extern const QByteArray UART_CCCD_INDICATE; // "0200": indications (UART TX credits)
extern const QByteArray UART_CCCD_DISABLE;  // "0000": neither

// The user description descriptor, read for a characteristic's display name.
extern const QBluetoothUuid UART_USER_DESCRIPTION_UUID; // 0x2901

// Role text of a characteristic in the bridge's log lines; "unknown characteristics" for
// a UUID outside the service.
QString uartRoleText(const QBluetoothUuid &characteristic);
