#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLowEnergyService;

// One GATT service described for display (read-only texts); empty texts without a service.
class ServiceInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString serviceName READ getName NOTIFY serviceChanged)
    Q_PROPERTY(QString serviceUuid READ getUuid NOTIFY serviceChanged)
    Q_PROPERTY(QString serviceType READ getType NOTIFY serviceChanged)

public:
    explicit ServiceInfo(QLowEnergyService *service = nullptr, QObject *parent = nullptr);

    QString getName() const;
    QString getUuid() const;
    QString getType() const;

signals:
    void serviceChanged();

private:
    // Not owned: a guarded pointer, so a service deleted by its controller reads as none.
    QPointer<QLowEnergyService> m_service;
};
