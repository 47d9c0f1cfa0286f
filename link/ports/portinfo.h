/*
 * A copyable value describing a device; a default one is of serial type, with no name or address
 * and port 0.
 */
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One device that a port kind can reach, as its enumeration reports it.
class PortInfo
{
public:
    enum portType : qint32 {
        SerialType = 0,
        BluetoothType = 1,
        BluetoothLeType = 2,
        NetworkType = 3,
    };

    enum ConnectionKind { UnsetConnection = 0, UsbConnection = 1, OtherConnection = 2 };

    PortInfo() = default;
    PortInfo(portType kind, const QString &deviceName, const QString &deviceAddress)
        : type(kind), name(deviceName), address(deviceAddress)
    {
    }

    int connectionKind() const { return m_connectionKind; }
    // Stores the int as given; it is not limited to the ConnectionKind values.
    void setConnectionKind(int kind) { m_connectionKind = kind; }

    portType type = SerialType;
    QString name;
    QString address;
    qint32 port = 0;

private:
    qint32 m_connectionKind = UnsetConnection;
};

// Lets a PortInfo be stored in a QVariant.
Q_DECLARE_METATYPE(PortInfo)
