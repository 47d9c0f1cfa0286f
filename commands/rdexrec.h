#pragma once

#include "vyrpacket.h"

#include <QMap>

// Extended radar counting settings: SRDEX / GRDEX. Six values per radar mode (0, and 1 on V5
// firmware, which sends and answers a second group for it), gain max and threshold in a
// one-digit code. Requests and answers leave mode 0 selected; until mode 1 holds a value
// of its own, the second group repeats mode 0's.
class RdexRec : public VyrPacket
{
public:
    // The six settings of one radar mode, in request order.
    struct Values
    {
        ushort gainMax;
        ushort thresholdMin;
        ushort minIncoming;
        ushort missingIncoming;
        ushort minOutgoing;
        ushort missingOutgoing;
    };

    RdexRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount);

    QString getRequest() override;
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    ushort getMode() const { return wMode; }
    // 0 or 1; anything else selects 0.
    void setMode(ushort mode);

    ushort getGainMax() const { return rgGainMax.value(wMode, 0); }
    ushort getThresholdMin() const { return rgThresholdMin.value(wMode, 0); }
    ushort getMinIncomingDistance() const { return rgMinIncomingDistance.value(wMode, 0); }
    ushort getMissingIncomingDistance() const { return rgMissingIncomingDistance.value(wMode, 0); }
    ushort getMinOutgoingDistance() const { return rgMinOutgoingDistance.value(wMode, 0); }
    ushort getMissingOutgoingDistance() const { return rgMissingOutgoingDistance.value(wMode, 0); }
    void setGainMax(ushort gain) { rgGainMax[wMode] = gain; }
    void setThresholdMin(ushort threshold) { rgThresholdMin[wMode] = threshold; }
    // Distances are 5..90; another value stores the field's default (logged).
    void setMinIncomingDistance(ushort distance);
    void setMissingIncomingDistance(ushort distance);
    void setMinOutgoingDistance(ushort distance);
    void setMissingOutgoingDistance(ushort distance);

    // Selects mode 0 and gives it the factory values.
    void resetDefaults();
    // Defaults of the maker's own radar (model index 2) by antenna, on the selected mode.
    void initAntennaDefaults(ushort radarModel, int antenna);

    // Wire codes; a value outside the code's range is logged and replaced by the nearest end.
    static ushort encodeGainMax(ushort gain);
    static ushort decodeGainMax(ushort code);
    static ushort encodeThreshold(ushort threshold);
    static ushort decodeThreshold(ushort code);

    // One group of six fields from token `first` into the selected mode.
    bool parseMode(const QVariantList &tokens, int first);

private:
    void setValues(const Values &values);
    // The values a request carries for `mode`, mode 0's where `mode` has none.
    Values requestValues(ushort mode) const;
    static QString group(const Values &values);
    void setDistance(QMap<ushort, ushort> &map, ushort distance, ushort fallback, const char *name);
    bool readCode(const QVariantList &tokens, int index, const char *message, int *value);

    ushort wMode = 0;
    QMap<ushort, ushort> rgGainMax;
    QMap<ushort, ushort> rgThresholdMin;
    QMap<ushort, ushort> rgMinIncomingDistance;
    QMap<ushort, ushort> rgMissingIncomingDistance;
    QMap<ushort, ushort> rgMinOutgoingDistance;
    QMap<ushort, ushort> rgMissingOutgoingDistance;
};
