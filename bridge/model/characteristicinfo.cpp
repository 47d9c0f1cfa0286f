/*
 * Turns one Bluetooth Low Energy characteristic into texts: each getter reads the wrapped Qt
 * object when called and leaves the wording to GattText.
 */
#include "characteristicinfo.h"

#include "gatttext.h"

#include <QDebug>

CharacteristicInfo::CharacteristicInfo(const QLowEnergyCharacteristic &characteristic, QObject *parent)
    : QObject(parent), m_characteristic(characteristic)
{
}

QString CharacteristicInfo::getName() const
{
    const int properties = int(m_characteristic.properties());
    qDebug() << "Characteristic properties=" << properties;
    QByteArray userDescription;
    const QList<QLowEnergyDescriptor> descriptors = m_characteristic.descriptors();
    // The first user description descriptor wins; without one the bytes stay empty and nameText
    // has only the properties and Qt's own name.
    for (const QLowEnergyDescriptor &descriptor : descriptors) {
        if (descriptor.type() == QBluetoothUuid::CharacteristicUserDescription) {
            userDescription = descriptor.value();
            break;
        }
    }
    return GattText::nameText(properties, m_characteristic.name(), userDescription);
}

QString CharacteristicInfo::getUuid() const
{
    // Only the Read bit counts: a notify-only characteristic gives "N/A" although its UUID is
    // known.
    if (!(m_characteristic.properties() & QLowEnergyCharacteristic::Read))
        return QStringLiteral("N/A");
    return GattText::uuidText(m_characteristic.uuid());
}

QString CharacteristicInfo::getValue() const
{
    // Qt hands back its cached value here; no read request goes to the device.
    return GattText::valueText(int(m_characteristic.properties()), m_characteristic.value());
}

QString CharacteristicInfo::getHandle() const
{
    return GattText::handleText(m_characteristic.handle());
}

QString CharacteristicInfo::getPermission() const
{
    return GattText::permissionText(int(m_characteristic.properties()));
}
