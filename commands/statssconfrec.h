#pragma once

#include "vyrpacket.h"

// Statistics recording configuration of V5 signs: STATS-GCONF reads it, STATS-SCONF sets it.
// Recording mode false is condensed ("C") day buffers, true detailed ("D").
class StatsSconfRec : public VyrPacket
{
public:
    using VyrPacket::VyrPacket;

    QString getRequest() override;
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    bool getRecordingMode() const { return m_recordingMode; }
    void setRecordingMode(bool detailed) { m_recordingMode = detailed; }
    ushort getPeriod() const { return m_period; }
    void setPeriod(ushort period) { m_period = period; }
    bool getTraffic() const { return m_traffic; }
    void setTraffic(bool on) { m_traffic = on; }
    bool getWay() const { return m_way; }
    void setWay(bool on) { m_way = on; }
    bool getExtendedRecording() const { return m_extendedRecording; }
    void setExtendedRecording(bool on) { m_extendedRecording = on; }
    // Traffic, way and extended recording on, spare fields 0.
    void resetFlags();
    // Both record in the same layout ("C" or "D") at the same period: a set request with
    // one on a sign that holds the other changes neither.
    bool recordsAlike(const StatsSconfRec &other) const
    {
        return m_recordingMode == other.m_recordingMode && m_period == other.m_period;
    }

private:
    void readFlags(const QString &flags);
    // One flag digit; a digit above 1 is a code-4 warning, anything else not a digit code 3.
    void readFlag(QChar digit, const QString &rangeText, const QString &formatText, bool *flag);

    // Until the sign's configuration is read: detailed buffers every 15 minutes.
    bool m_recordingMode = true;
    ushort m_period = 15;
    bool m_traffic = true;
    bool m_way = true;
    bool m_extendedRecording = true;
    ushort m_spare1 = 0;
    ushort m_spare2 = 0;
};
