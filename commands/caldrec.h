#pragma once

#include "vyrpacket.h"

#include <QDate>
#include <QMap>

// The yearly calendar: SCALD / GCALD. Each day of a one-year validity period gets the
// number of a daily time-slot configuration (1..8, 0 for none). The set request lays the
// days out on a 366-day year in which 29 February is always position 59; the answer's day
// string runs chronologically and ends on the validity end.
class CaldRec : public VyrPacket
{
public:
    static constexpr int kLayoutDays = 366;
    static constexpr int kOwnAuthor = 0x100;

    CaldRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount);

    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    // Empty request and day map, operating day 0, every flag false, code "00", period today.
    void reset();
    // Stored under the date's "yyyy-MM-dd" text (an invalid date under an empty key).
    void setDayValue(const QDate &date, int value);
    QMap<QString, int> getDayMap() const { return m_dayMap; }

    bool isDataValid() const { return m_dataValid; }
    void setDataValid(bool valid) { m_dataValid = valid; }
    bool getActivity() const { return m_activity; }
    int getOperatingDay() const { return m_operatingDay; }
    bool getSlotRunningMode() const { return m_slotRunningMode; }
    QDate getValidityStart() const { return m_validityStart; }
    void setValidityStart(const QDate &date) { m_validityStart = date; }
    QDate getValidityEnd() const { return m_validityEnd; }
    void setValidityEnd(const QDate &date) { m_validityEnd = date; }
    QString getRevisionCode() const { return m_revisionCode; }
    void setRevisionCode(const QString &code) { m_revisionCode = code; }

    // True when this program wrote the stored calendar (author bit 0x100).
    bool isOwnCalendar() const;
    void dump() const;

    static QDate validityEnd(const QDate &start);
    static QDate validityStart(const QDate &end);
    // Position 0..365 of the date in the 366-day layout; -1 for an invalid date.
    static int dayIndex(const QDate &date);
    // The author part of a base-36 revision code (value with its low 8 bits cleared).
    static int decodeRevision(const QString &code);
    // The calendar revision: the low 8 bits of the code.
    static int revisionValue(const QString &code);
    // The code of a number: base 36, at least two characters.
    static QString encodeRevision(int value);

private:
    bool readFlag(const QString &text, const char *field, bool *value);
    bool readDayString(const QString &days);

    QString m_payload;
    bool m_dataValid = false;
    bool m_activity = false;
    int m_operatingDay = 0;
    bool m_slotRunningMode = false;
    QString m_revisionCode;
    QDate m_validityStart;
    QDate m_validityEnd;
    QMap<QString, int> m_dayMap;
};
