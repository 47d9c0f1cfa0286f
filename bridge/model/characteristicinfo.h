/*
 * Wraps a QLowEnergyCharacteristic in a QObject so that property bindings can read its details as
 * strings; the five properties share one change signal, so emitting it makes bindings read all of
 * them again.
 */
#pragma once

#include <QLowEnergyCharacteristic>
#include <QObject>
#include <QString>

// One GATT characteristic described for display (read-only texts).
class CharacteristicInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString characteristicName READ getName NOTIFY characteristicChanged)
    Q_PROPERTY(QString characteristicUuid READ getUuid NOTIFY characteristicChanged)
    Q_PROPERTY(QString characteristicValue READ getValue NOTIFY characteristicChanged)
    Q_PROPERTY(QString characteristicHandle READ getHandle NOTIFY characteristicChanged)
    Q_PROPERTY(QString characteristicPermission READ getPermission NOTIFY characteristicChanged)

public:
    explicit CharacteristicInfo(const QLowEnergyCharacteristic &characteristic = QLowEnergyCharacteristic(),
                                QObject *parent = nullptr);

    QString getName() const;
    QString getUuid() const;
    QString getValue() const;
    QString getHandle() const;
    QString getPermission() const;

signals:
    void characteristicChanged();

private:
    // Held by value, so this object does not depend on the lifetime of the instance the caller
    // passed in.
    QLowEnergyCharacteristic m_characteristic;
};
