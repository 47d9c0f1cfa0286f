#pragma once

#include "measurebuffer.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

// One five-minute slot of a condensed day buffer.
struct StatsSlotRecord
{
    quint8 slotSize = 0;
    quint16 slotId = 0;
    quint8 speed = 0;
    quint16 totalVehicle = 0;
    quint8 vlPercent = 0;
    qint8 avgAcceleration = 0;
    quint8 incomingPercentage = 0;
};

// Turns the raw bytes of one recorded day into the vehicles of both directions. One parser
// serves one parse; its counters describe that parse only.
class StatsBufferParser
{
public:
    enum Storage { Detailed = 0, Condensed = 1 };
    static constexpr int SlotSeconds = 300;
    static constexpr int SlotsPerDay = 288;
    static constexpr int MaxSlotVehicles = 16383;
    // The most vehicles a day can hold: every slot at its largest count. A buffer that
    // expands beyond it is not one day's recording.
    static constexpr int MaxDayVehicles = SlotsPerDay * MaxSlotVehicles;
    static constexpr int SecondsPerDay = SlotsPerDay * SlotSeconds;

    StatsBufferParser(const QDate &day, int storage, int vehicle);

    // True when the mode is supported and no error was counted; the records read stay in the
    // buffers whatever the result, unless the day cap was reached: the buffers are then empty.
    bool parse(const QByteArray &buffer, MeasureBuffer *in, MeasureBuffer *out);
    bool parseTimestamps(const uchar *data);
    bool parseSlots(const uchar *data, int size);

    bool checkSlotSize(quint16 code);
    bool checkSlotId(quint16 id);
    // True for a clock reading of the day (hour 0..23, minute 0..59); otherwise counts one
    // error: the timestamp word and its vehicles are refused.
    bool checkClockReading(quint32 hour, quint32 minute);
    // True for a vehicle time before the end of the day (the sign's 23:59:62 is not);
    // otherwise counts one error: the vehicle is refused.
    bool checkDayOffset(quint32 seconds);
    // True while `more` vehicles keep the day within MaxDayVehicles; otherwise counts one
    // error, and the walk stops there: nothing of the buffer is kept.
    bool checkDayCapacity(int more);
    // The day cap was reached in the last parse.
    bool isOverDayCapacity() const { return m_full; }
    uint slotSeconds(const StatsSlotRecord &record) const;
    static bool isCoherent(const StatsSlotRecord &record);

    QDateTime getMaxDateTime() const { return m_maxDateTime; }
    void setTraceDay(const QString &day) { m_traceDay = day; }

    int errorCount() const { return m_errors; }
    int warningCount() const { return m_warnings; }
    int recordCount() const { return m_records; }

    QDate getDate() const { return m_day; }
    void setDate(const QDate &day) { m_day = day; }
    int getStorage() const { return m_storage; }
    void setStorage(int storage) { m_storage = storage; }
    int getVehicle() const { return m_vehicle; }
    void setVehicle(int vehicle) { m_vehicle = vehicle; }
    int getSpare() const { return m_spare; }
    void setSpare(int spare) { m_spare = spare; }
    MeasureBuffer *getInBuffer() const { return m_in; }
    MeasureBuffer *getOutBuffer() const { return m_out; }

private:
    quint32 dayStart() const;
    void updateMaxDateTime(const QDateTime &candidate, bool logged);

    QDate m_day;
    QDateTime m_maxDateTime;
    int m_storage;
    int m_vehicle;
    int m_spare = 0;
    const uchar *m_data = nullptr;
    int m_size = 0;
    int m_errors = 0;
    int m_warnings = 0;
    int m_records = 0;
    bool m_full = false; // the day cap was reached: the walk stopped
    MeasureBuffer *m_in = nullptr;
    MeasureBuffer *m_out = nullptr;
    QString m_traceDay;
};
