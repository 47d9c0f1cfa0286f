/*
 * Searches a characteristic record for a descriptor and holds the process-wide choice of GATT
 * backend.
 */
#include "gattlink.h"

#include "qtgattbackend.h"

#include <atomic>

namespace {
// Null stands for the Qt backend, which current() then supplies. Nothing here deletes an installed
// backend.
std::atomic<GattBackend *> installedBackend {nullptr};
} // namespace

GattDescriptor GattCharacteristic::descriptor(const QBluetoothUuid &descriptorUuid) const
{
    for (const GattDescriptor &d : descriptors)
        if (d.uuid == descriptorUuid)
            return d;
    return GattDescriptor();
}

GattBackend *GattBackend::current()
{
    GattBackend *backend = installedBackend.load();
    return backend ? backend : QtGattBackend::instance();
}

void GattBackend::setCurrent(GattBackend *backend)
{
    installedBackend.store(backend);
}
