#pragma once

#include <QList>
#include <QString>

#include <functional>

// What the system reports about one serial port. The serial port reads the system's list
// through SerialPortLister so that the listing rules can be exercised without hardware.
struct SerialPortDescription
{
    QString portName;
    QString description;
    QString manufacturer;
    QString serialNumber;
    QString systemLocation;
    quint16 vendorIdentifier = 0;
    quint16 productIdentifier = 0;
    bool hasVendorIdentifier = false;
    bool hasProductIdentifier = false;
};

using SerialPortLister = std::function<QList<SerialPortDescription>()>;

// The system's serial ports, from QSerialPortInfo.
QList<SerialPortDescription> systemSerialPorts();
