#pragma once

#include "vyrpacket.h"

#include <QMap>
#include <QPair>
#include <QVector>

// The daily time-slot table: SCREN / GCREN. Up to 8 configurations of exactly four
// windows (start, end in minutes since midnight); configuration k holds slots 4k..4k+3.
// A (-1, -1) slot is a window the source definition did not have; it is never sent.
class CrenRec : public VyrPacket
{
public:
    using Slot = QPair<int, int>;
    // Window number (1..4) -> (start minute, end minute), as a time-slot definition has them.
    using TimeRanges = QMap<int, QPair<int, int>>;

    static constexpr int kSlotsPerConfiguration = 4;
    static constexpr int kMaximumConfigurations = 8;
    // setTimeSlots takes at most this many pairs (the device model gives three).
    static constexpr int kMaximumInitialSlots = 8;

    using VyrPacket::VyrPacket;

    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    // At most 8 pairs (more empties the record); replaces the slots.
    bool setTimeSlots(const QVector<Slot> &timeSlots);
    // Appends one configuration; pads to four windows with the first one, or four (-1, -1).
    void loadTimeSlotMap(const TimeRanges &ranges);
    // Empties the cached request and the slots, and marks the data not sendable.
    void clear();

    QVector<Slot> getTimeSlots() const { return m_slots; }
    int getConfigurationCount() const { return m_slots.size() / kSlotsPerConfiguration; }
    bool isDataValid() const { return m_dataValid; }
    void setDataValid(bool valid) { m_dataValid = valid; }

    // "hhmm" -> minutes since midnight, -1 (with a warning) for anything else.
    static int decodeTime(const QString &text);

private:
    bool readConfiguration(int tokenIndex, const QString &configuration);
    static QString slotText(const Slot &slot);

    QString m_payload;
    bool m_dataValid = false;
    QVector<Slot> m_slots;
};
