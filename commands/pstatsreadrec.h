/*
 * Holds one day of power monitoring between the sign's answer and the CSV files, with values
 * already scaled rather than as sent. parse fills the members through the private decoders, and
 * writeCsvFiles reads them through the three line builders. The setters allow the daily part to be
 * filled by hand, while the periodical samples come only from parse. The sizes declared here drive
 * both the decoding and the layout of the files.
 */
#pragma once

#include "vyrpacket.h"

#include <QDate>
#include <QMap>

// One day of power monitoring (V5 firmware): PSTAT-READ. The answer carries a daily summary
// buffer (256 hexadecimal characters) and a periodical buffer of 240 six-minute samples
// (16 characters each); writeCsvFiles keeps the day in the sign's three energy CSV files.
class PstatsReadRec : public VyrPacket
{
public:
    // One of the day's four event slots; a slot that is all zeros is still written to the file.
    struct CriticalEvent
    {
        quint8 hour = 0;
        quint8 minute = 0;
        // Source and reason are raw codes, written to the CSV file as plain numbers without
        // translation.
        quint8 source = 0;
        quint8 reason = 0;
    };

    // One sample with its values scaled. It holds no time: the key in the map gives it, at six
    // minutes a step, so key 10 is one hour after midnight.
    struct PeriodicalRecord
    {
        float batteryVoltage = 0.0f;
        float externalVoltage = 0.0f; // or the solar peak
        // The offset of 50 used in the answer is already taken off.
        qint8 temperature = 0;
        // 0 or 1, from the top bit of the byte shared with loaderState.
        quint8 energySource = 0;
        // 0 to 15, from the low four bits of that byte.
        quint8 loaderState = 0;
        float batteryLoadCurrent = 0.0f;
        float loaderPeakCurrent = 0.0f;
        // This flag and the five after it are bits 0 to 5 of one byte, in this order.
        bool defaultBattery = false;
        bool defaultDisplay = false;
        bool defaultRadar = false;
        bool defaultExtended = false;
        bool defaultMemory = false;
        bool defaultText = false;
    };

    static constexpr int kDailyLength = 256;
    // Multiplied by kPeriodicalCount, this gives the only accepted length of the periodical
    // buffer, 3840.
    static constexpr int kPeriodicalRecordLength = 16;
    // Also the number of lines for each day in the periodical file. Days are found there in steps
    // of this size, so files written with another count would no longer line up.
    static constexpr int kPeriodicalCount = 240;
    // Also the number of numbered state columns at the end of the daily file.
    static constexpr int kLoaderStateCount = 16;
    static constexpr int kCriticalEventCount = 4;

    PstatsReadRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount);

    QString getRequest() override;
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    // Writes the day into the daily file at `path` and its companions "<base>-periodical.csv"
    // and "<base>-critical.csv" (base: the path without its extension and the character
    // before it). A day already in a file is replaced. False when a file could not be
    // read or written; the files after it are then left alone.
    bool writeCsvFiles(const QString &path) const;
    static QString companionBase(const QString &path);

    QDate getDay() const { return m_day; }
    // Needed before getRequest, which sends this day; parse then replaces it with the day found in
    // the answer, if that is valid.
    void setDay(const QDate &day) { m_day = day; }

    float getExternalEnergy() const { return m_externalEnergy; }
    void setExternalEnergy(float value) { m_externalEnergy = value; }
    float getUsedEnergy() const { return m_usedEnergy; }
    void setUsedEnergy(float value) { m_usedEnergy = value; }
    float getBatteryLoadingEnergy() const { return m_batteryLoadingEnergy; }
    void setBatteryLoadingEnergy(float value) { m_batteryLoadingEnergy = value; }
    float getPublicLightingDuration() const { return m_publicLightingDuration; }
    void setPublicLightingDuration(float value) { m_publicLightingDuration = value; }
    float getSolarDuration() const { return m_solarDuration; }
    void setSolarDuration(float value) { m_solarDuration = value; }
    float getPowerSupplyDuration() const { return m_powerSupplyDuration; }
    void setPowerSupplyDuration(float value) { m_powerSupplyDuration = value; }
    float getNominalStateDuration() const { return m_nominalStateDuration; }
    void setNominalStateDuration(float value) { m_nominalStateDuration = value; }
    float getSleepStateDuration() const { return m_sleepStateDuration; }
    void setSleepStateDuration(float value) { m_sleepStateDuration = value; }
    float getDeepSleepStateDuration() const { return m_deepSleepStateDuration; }
    void setDeepSleepStateDuration(float value) { m_deepSleepStateDuration = value; }
    float getOffStateDuration() const { return m_offStateDuration; }
    void setOffStateDuration(float value) { m_offStateDuration = value; }
    QMap<int, float> getLoaderStateDurations() const { return m_loaderStateDurations; }
    // Use states 0 to 15: dailyLines writes every entry of the map, so another key would add a
    // value with no column title.
    void setLoaderStateDuration(int state, float value) { m_loaderStateDurations.insert(state, value); }
    QMap<int, CriticalEvent> getCriticalEvents() const { return m_criticalEvents; }
    // Replaces the whole map, and each entry becomes one line of the critical file, so the number
    // of events may differ from four.
    void setCriticalEvents(const QMap<int, CriticalEvent> &events) { m_criticalEvents = events; }
    short getCardMinTemperature() const { return m_cardMinTemperature; }
    void setCardMinTemperature(short value) { m_cardMinTemperature = value; }
    short getCardMaxTemperature() const { return m_cardMaxTemperature; }
    void setCardMaxTemperature(short value) { m_cardMaxTemperature = value; }
    float getBatteryMinVoltage() const { return m_batteryMinVoltage; }
    void setBatteryMinVoltage(float value) { m_batteryMinVoltage = value; }
    float getBatteryMaxVoltage() const { return m_batteryMaxVoltage; }
    void setBatteryMaxVoltage(float value) { m_batteryMaxVoltage = value; }
    float getPublicLightingMaxVoltage() const { return m_publicLightingMaxVoltage; }
    void setPublicLightingMaxVoltage(float value) { m_publicLightingMaxVoltage = value; }
    float getPeakCurrentMaxSolarLoader() const { return m_peakCurrentMaxSolarLoader; }
    void setPeakCurrentMaxSolarLoader(float value) { m_peakCurrentMaxSolarLoader = value; }
    float getPeakCurrentMaxAcdcLoader() const { return m_peakCurrentMaxAcdcLoader; }
    void setPeakCurrentMaxAcdcLoader(float value) { m_peakCurrentMaxAcdcLoader = value; }
    short getOvpLoadingEvents() const { return m_ovpLoadingEvents; }
    void setOvpLoadingEvents(short value) { m_ovpLoadingEvents = value; }
    // Returned by value: changing the result does not change the record.
    QMap<int, PeriodicalRecord> getPeriodicalRecords() const { return m_periodicalRecords; }

private:
    void clearPeriodicalRecords();
    // Records a warning or an error but does not stop parse.
    void checkBlockSizeEcho(const QString &text);
    void decodeDaily(const QString &buffer);
    // Called by decodeDaily only once the length, magic number, date and version have been
    // accepted.
    void decodeDailyValues(const QString &buffer);
    void decodePeriodical(const QString &buffer);
    void decodePeriodicalRecord(int index, const QString &text);
    // Position and limits refer to the raw hexadecimal field, before the factor is applied.
    float scaled(const QString &buffer, int position, ushort minimum, ushort maximum, const char *label, float factor);

    // Gives a single line, in a list so that the three files can be handled alike.
    QStringList dailyLines() const;
    QStringList periodicalLines() const;
    QStringList criticalLines() const;

    // Null until it is set or parsed, and null again after an answer with errors.
    QDate m_day;
    float m_externalEnergy = 0.0f;
    float m_usedEnergy = 0.0f;
    float m_batteryLoadingEnergy = 0.0f;
    float m_publicLightingDuration = 0.0f;
    float m_solarDuration = 0.0f;
    float m_powerSupplyDuration = 0.0f;
    float m_nominalStateDuration = 0.0f;
    float m_sleepStateDuration = 0.0f;
    float m_deepSleepStateDuration = 0.0f;
    float m_offStateDuration = 0.0f;
    // Keys 0 to 15, filled by the constructor; the order of the keys is the order of the columns.
    QMap<int, float> m_loaderStateDurations;
    QMap<int, CriticalEvent> m_criticalEvents;
    short m_cardMinTemperature = 0;
    short m_cardMaxTemperature = 0;
    float m_batteryMinVoltage = 0.0f;
    float m_batteryMaxVoltage = 0.0f;
    float m_publicLightingMaxVoltage = 0.0f;
    float m_peakCurrentMaxSolarLoader = 0.0f;
    float m_peakCurrentMaxAcdcLoader = 0.0f;
    short m_ovpLoadingEvents = 0;
    // Keys 0 to 239, all present from construction on, including after a reset.
    QMap<int, PeriodicalRecord> m_periodicalRecords;
};
