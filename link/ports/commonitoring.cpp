/*
 * Holds a map from device name to last connection time in memory and moves it to and from a binary
 * file. The constructor loads the file; adding and deleting change only the map, so a change
 * reaches the disk only through saveDeviceList. Loader and saver must agree on the layout: magic,
 * revision, entry count, then pairs of name and time.
 */
#include "commonitoring.h"

#include "savefile.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QTimeZone>
#include <QSaveFile>

namespace {
// The entries are written with the stream format of Qt 5.13 to 5.15.
constexpr int kEntryStreamVersion = 19;
} // namespace

ComMonitoring::ComMonitoring(const QString &path) : m_path(path)
{
    loadDeviceList(path);
}

void ComMonitoring::loadDeviceList(const QString &path)
{
    qDebug() << "ComMonitoring : loading device from file" << path;
    m_history.clear();
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical() << "ComMonitoring : Could not read the file:" << path << "Error string:"
                    << file.errorString();
        return;
    }
    QDataStream in(&file);
    qint32 magic = 0;
    in >> magic;
    // The magic is read as signed, and 0xA1B2C3D5 is too large for a positive qint32, so it is
    // cast back to unsigned before the comparison.
    if (in.status() != QDataStream::Ok || quint32(magic) != Magic) {
        qCritical() << "File" << path << "corrupted - abort";
        return;
    }
    qint32 revision = 0;
    in >> revision;
    if (in.status() != QDataStream::Ok) {
        qCritical() << "File" << path << "corrupted - abort";
        return;
    }
    if (revision < Revision) {
        qCritical() << "File" << path << "revision" << revision << "too old - abort";
        return;
    }
    if (revision > Revision) {
        qCritical() << "File" << path << "revision" << revision << "too recent - abort";
        return;
    }
    // Set only after the two header integers, whose bytes do not depend on it. The layout of the
    // entries' date and time values does, so the saver sets the same version.
    in.setVersion(kEntryStreamVersion);
    quint32 count = 0;
    in >> count;
    // Read into a copy: a list that stops short gives none of its entries.
    QMap<QString, QDateTime> read;
    // With 5 entries announced and 3 present, the fourth read fails, the loop stops and the check
    // below it rejects the whole list.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString name;
        QDateTime time;
        in >> name >> time;
        // A time of a named zone that names none is no time the history wrote, and the
        // framework cannot even print it.
        if (in.status() == QDataStream::Ok && time.timeSpec() == Qt::TimeZone && !time.timeZone().isValid())
            in.setStatus(QDataStream::ReadCorruptData);
        if (in.status() == QDataStream::Ok)
            read.insert(name, time);
    }
    if (in.status() != QDataStream::Ok) {
        qCritical() << "File" << path << "corrupted - abort";
        return;
    }
    m_history = read;
    logDeviceList();
}

bool ComMonitoring::saveDeviceList(const QString &path)
{
    qDebug() << "ComMonitoring : save device list to" << path;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCritical() << "Could not write to file:" << path << "Error string:" << file.errorString();
        return false;
    }
    logDeviceList();
    QDataStream out(&file);
    out << qint32(Magic) << qint32(Revision);
    out.setVersion(kEntryStreamVersion);
    out << quint32(m_history.size());
    // Entries go out from the largest key down. The loader inserts by key and so takes either
    // order, but the bytes of the file depend on this one.
    for (auto it = m_history.constEnd(); it != m_history.constBegin();) {
        --it;
        out << it.key() << it.value();
    }
    // A failed stream skips the commit, and QSaveFile then discards its temporary file when
    // destroyed.
    if (out.status() != QDataStream::Ok || !commitSaveFile(file)) {
        qCritical() << "Could not write to file:" << path << "Error string:" << file.errorString();
        return false;
    }
    return true;
}

void ComMonitoring::addDevice(const QString &device, const QDateTime &time)
{
    qDebug() << "ComMonitoring : add device" << device << time;
    m_history.insert(device, time);
}

QDateTime ComMonitoring::lastConnection(const QString &device) const
{
    // An unknown device gives a null QDateTime.
    return m_history.value(device);
}

void ComMonitoring::deleteDevice(const QString &device)
{
    qDebug() << "ComMonitoring : delete device" << device;
    m_history.remove(device);
}

void ComMonitoring::logDeviceList() const
{
    for (auto it = m_history.constBegin(); it != m_history.constEnd(); ++it)
        qDebug() << "ComMonitoring : Device[" + it.key() + "]=" << it.value();
}
