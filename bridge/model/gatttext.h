#pragma once

#include <QBluetoothUuid>
#include <QByteArray>
#include <QString>

// Display texts of GATT attributes, from plain values: the description classes format
// Qt's records through these, and tests call them directly (Qt's characteristic records
// cannot be built with content outside Qt's own classes).
namespace GattText {

// "0x" and the value for 16- and 32-bit UUIDs on the Bluetooth base ("0xfefb"), the
// 36-character lower-case text for any other.
QString uuidText(const QBluetoothUuid &uuid);

// "0xe (14)" for handle 14.
QString handleText(quint16 handle);

// "( " + one word per property present, in a fixed order, each preceded by a space + " )":
// Read and Notify give "(  Read Notify )".
QString permissionText(int properties);

// "N/A" without the Read property; else the name, the user description, or "Unknown".
QString nameText(int properties, const QString &name, const QByteArray &userDescription);

// "N/A" without the Read property, "<none>" for no bytes, else the bytes as text, a line
// feed and the bytes in hexadecimal.
QString valueText(int properties, const QByteArray &value);

// "<primary>", "<secondary>", "<primary included>" or "<secondary included>".
QString serviceTypeText(int serviceType);

} // namespace GattText
