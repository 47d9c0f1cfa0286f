/*
 * Keeps a sign's firmware revision as text and derives the rest from it. The generation tests
 * parse that text on each call, so they follow setRevision at once, while the XON byte is stored
 * and changes only there. The block size is independent of the revision and is corrected when set.
 */
#include "devicerevision.h"

#include <QDebug>

namespace {
constexpr int kDefaultBlockSize = 8;
constexpr int kMaximumBlockSize = 255;
} // namespace

DeviceRevision::DeviceRevision()
    : m_revision(QStringLiteral("211"))
{
    setFlowControlBlockSize(kDefaultBlockSize);
}

void DeviceRevision::setRevision(const QString &revision)
{
    m_revision = revision;
    // The new text must be stored first, because revisionNumber() reads m_revision. Unreadable
    // text counts as 0 and so gives 99.
    m_xonByte = revisionNumber() < 500 ? 99 : 9;
}

int DeviceRevision::revisionNumber(const QString &revision, bool *ok)
{
    bool read = false;
    const int value = revision.toInt(&read, 10);
    if (ok)
        *ok = read;
    return read ? value : 0;
}

int DeviceRevision::revisionNumber() const
{
    return revisionNumber(m_revision);
}

bool DeviceRevision::isLegacyFirmware() const
{
    return revisionNumber() <= 214;
}

bool DeviceRevision::isV4Firmware() const
{
    const int value = revisionNumber();
    return value >= 215 && value <= 498;
}

bool DeviceRevision::isV5Firmware() const
{
    return revisionNumber() > 499;
}

bool DeviceRevision::isRevisionAbove209() const
{
    return revisionNumber() > 209;
}

void DeviceRevision::setFlowControlBlockSize(int size)
{
    // 0 passes both tests and is stored unchanged.
    if (size == 1 || size < 0) {
        qCritical().noquote() << QStringLiteral("Illegal flow control value %1. Default value %2 used")
                                     .arg(size)
                                     .arg(kDefaultBlockSize);
        m_flowControlBlockSize = kDefaultBlockSize;
    } else if (size > kMaximumBlockSize) {
        qWarning().noquote() << QStringLiteral("Out-of-bound flow control value %1. Default value %2 used")
                                    .arg(size)
                                    .arg(kMaximumBlockSize);
        m_flowControlBlockSize = kMaximumBlockSize;
    } else {
        m_flowControlBlockSize = size;
    }
}
