#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>

// Device name -> date and time of its last connection, kept in "connection.bin".
class ComMonitoring
{
public:
    static constexpr quint32 Magic = 0xA1B2C3D5;
    static constexpr qint32 Revision = 100;

    explicit ComMonitoring(const QString &path);

    // Replaces the history with the file's content; a missing, unreadable or foreign file
    // leaves the history empty.
    void loadDeviceList(const QString &path);
    // Writes the whole history atomically; false leaves the old file in place.
    bool saveDeviceList(const QString &path);

    void addDevice(const QString &device, const QDateTime &time);
    QDateTime lastConnection(const QString &device) const;
    void deleteDevice(const QString &device);
    void logDeviceList() const;

    const QMap<QString, QDateTime> &devices() const { return m_history; }
    QString path() const { return m_path; }

private:
    QString m_path;
    QMap<QString, QDateTime> m_history;
};
