#pragma once

#include <QString>
#include <QtGlobal>

// What every command record of one device model needs to know about the connected sign:
// its firmware revision and the link parameters that follow from it. The model owns one
// and shares it by pointer with its records.
class DeviceRevision
{
public:
    DeviceRevision();

    // Also picks the XON byte: 99 below revision 500, 9 from 500 on.
    void setRevision(const QString &revision);
    QString getRevision() const { return m_revision; }

    // Generations, on the revision read as a decimal number (0 when it is none):
    // legacy up to 214, V4 215..498, V5 from 500; 499 belongs to none.
    bool isLegacyFirmware() const;
    bool isV4Firmware() const;
    bool isV5Firmware() const;
    bool isRevisionAbove209() const;
    int revisionNumber() const;

    bool isRadarDevice() const { return m_radarDevice; }
    void setRadarDevice(bool radar) { m_radarDevice = radar; }

    quint8 getXonByte() const { return m_xonByte; }

    // 0 or 2..255; 1 and negative values give 8, values above 255 give 255 (both logged).
    int getFlowControlBlockSize() const { return m_flowControlBlockSize; }
    void setFlowControlBlockSize(int size);

    // A revision text as its decimal number; 0 (and *ok false) when it is none.
    static int revisionNumber(const QString &revision, bool *ok = nullptr);
    // Calendars and time zones came with revision 234 and came back in the V4 line with 415.
    static bool hasCalendar(int revision) { return revision < 400 ? revision > 233 : revision > 414; }

private:
    QString m_revision;
    bool m_radarDevice = true;
    quint8 m_xonByte = 99;
    int m_flowControlBlockSize = 8;
};
