/*
 * Reads the name and address texts on request from the device record copied at construction.
 */
#include "deviceinfo.h"

#include <QBluetoothAddress>

DeviceInfo::DeviceInfo(const QBluetoothDeviceInfo &device, QObject *parent) : QObject(parent), m_device(device)
{
}

QString DeviceInfo::getName() const
{
    return m_device.name();
}

QString DeviceInfo::getAddress() const
{
    return m_device.address().toString();
}
