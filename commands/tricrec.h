#pragma once

#include "vyrpacket.h"

#include <QMap>

// Tricolour display: STRIC / GTRIC. Holds, per selector position 1..7, the threshold
// (position speed) and the middle speed (position offset) that the device model copies
// from and back into the speed record. V5 firmware only exchanges the on/off mode.
class TricRec : public VyrPacket
{
public:
    TricRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount);

    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    void reset();

    bool getTriColor() const { return m_tricolor; }
    bool setTriColor(bool tricolor);
    // 0 or 1; anything else switches tricolour off and returns false.
    bool setTriColorMode(int mode);
    void setDynamicMode(bool dynamic) { m_dynamic = dynamic; }

    quint8 getPositionSpeed(int position) const;
    quint8 getPositionOffset(int position) const;
    void setPositionSpeed(int position, quint8 speed);
    void setPositionOffset(int position, quint8 offset);
    // An offset received as an absolute speed at or above the threshold becomes the distance
    // above it.
    void consolidate(int position);

private:
    static bool isValidPosition(int position) { return position >= 1 && position <= 7; }
    quint8 entry(const QMap<int, quint8> &map, int position) const;
    void store(QMap<int, quint8> &map, int position, quint8 value);
    // Token as a number; a code-3 warning otherwise.
    bool readValue(const QVariantList &rgData, int index, int *value);

    bool m_tricolor = false;
    bool m_dynamic = false;
    QMap<int, quint8> m_speeds;
    QMap<int, quint8> m_offsets;
};
