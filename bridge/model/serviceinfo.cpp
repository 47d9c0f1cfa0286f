/*
 * Reads the texts from the live Qt service at each call; once that service is deleted, the guarded
 * pointer is null and the texts become empty.
 */
#include "serviceinfo.h"

#include "gatttext.h"

#include <QLowEnergyService>

ServiceInfo::ServiceInfo(QLowEnergyService *service, QObject *parent) : QObject(parent), m_service(service)
{
}

QString ServiceInfo::getName() const
{
    return m_service ? m_service->serviceName() : QString();
}

QString ServiceInfo::getUuid() const
{
    return m_service ? GattText::uuidText(m_service->serviceUuid()) : QString();
}

QString ServiceInfo::getType() const
{
    return m_service ? GattText::serviceTypeText(int(m_service->type())) : QString();
}
