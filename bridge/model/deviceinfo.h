/*
 * Presents a Bluetooth device record as an object with bindable name and address texts.
 */
#pragma once

#include <QBluetoothDeviceInfo>
#include <QObject>
#include <QString>

// One Bluetooth device described for display (read-only texts).
class DeviceInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString deviceName READ getName NOTIFY deviceChanged)
    Q_PROPERTY(QString deviceAddress READ getAddress NOTIFY deviceChanged)

public:
    explicit DeviceInfo(const QBluetoothDeviceInfo &device = QBluetoothDeviceInfo(), QObject *parent = nullptr);

    QString getName() const;
    QString getAddress() const;

signals:
    void deviceChanged();

private:
    // Held by value, so the texts do not depend on how long the caller's record lives.
    QBluetoothDeviceInfo m_device;
};
