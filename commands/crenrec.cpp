/*
 * Converts time-slot configurations between a flat list of start and end minutes and the sign's
 * text. Each run of kSlotsPerConfiguration entries in m_slots is one configuration, which is why
 * short ones are padded to full length. setTimeSlots() and parse() clear the record, fill the list
 * and mark it valid on success; loadTimeSlotMap() only appends. setRequest() needs the valid flag
 * and keeps its text in m_payload, returning that same text until clear() runs.
 */
#include "crenrec.h"

#include <QDebug>

namespace {
constexpr int kMaximumTokens = 11;
constexpr int kFixedTokens = 3;

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
} // namespace


void CrenRec::clear()
{
    m_payload.clear();
    m_slots.clear();
    m_dataValid = false;
}

bool CrenRec::setTimeSlots(const QVector<Slot> &timeSlots)
{
    // Clearing before the size check means that a refused list leaves the record empty and
    // invalid, not holding its former slots.
    clear();
    if (timeSlots.size() > kMaximumInitialSlots) {
        qDebug().noquote() << "Cannot initialize more than" << kMaximumInitialSlots << "slots. [Ignore]";
        return false;
    }
    m_slots = timeSlots;
    // An empty list is valid as well: setRequest() then builds a request with a count of 0.
    m_dataValid = true;
    return true;
}

// Adds one configuration behind those already in m_slots and leaves m_dataValid and m_payload
// alone. Missing slots repeat the first range, whereas readConfiguration() repeats the last.
void CrenRec::loadTimeSlotMap(const TimeRanges &ranges)
{
    if (ranges.isEmpty()) {
        // -1 marks a slot without times; setRequest() refuses the whole table when it meets one.
        for (int i = 0; i < kSlotsPerConfiguration; ++i)
            m_slots.append(Slot(-1, -1));
        return;
    }
    for (auto it = ranges.cbegin(); it != ranges.cend(); ++it)
        m_slots.append(it.value());
    const Slot first = ranges.first();
    for (int added = ranges.size(); added < kSlotsPerConfiguration; ++added)
        m_slots.append(first);
}

// Slot (495, 1050) becomes "0815:1730". Times must not be negative, or a minus sign, the same
// character as the field separator, would enter the text; setRequest() checks this first.
QString CrenRec::slotText(const Slot &slot)
{
    return twoDigits(slot.first / 60) + twoDigits(slot.first % 60) + QLatin1Char(':') + twoDigits(slot.second / 60)
           + twoDigits(slot.second % 60);
}

QString CrenRec::setRequest()
{
    // Only the last request's refusal is listed; the entries of the last answer stay.
    clearRequestRefusals();
    if (!m_dataValid) {
        qDebug().noquote() << "Invalid data - cannot create valid payload [Rejected]";
        return storeRequest(QString());
    }
    // Slots appended after a request was built do not change it; clear() has to run first.
    if (!m_payload.isEmpty()) {
        qWarning().noquote() << "Cannot overwrite already existing slot payload - [Ignore]";
        return storeRequest(m_payload);
    }
    if (m_slots.isEmpty()) {
        m_payload = getSetWord() + QStringLiteral("-0");
        return storeRequest(m_payload);
    }
    // Slots are grouped by position alone, so an incomplete block at the end cannot be written as
    // a configuration.
    if (m_slots.size() % kSlotsPerConfiguration != 0) {
        qCritical().noquote() << "TimeSlot size issue : cannot create reliable slot record with" << m_slots.size()
                              << "record(s) - [Abort]";
        return storeRequest(QString());
    }
    // A window without times has no form on the line; sending it would give the sign a
    // table it cannot read.
    for (int i = 0; i < m_slots.size(); ++i) {
        const Slot &slot = m_slots.at(i);
        if (slot.first < 0 || slot.second < 0) {
            // The message counts slots and configurations from 1. m_payload is still empty at this
            // point, so a later call checks the slots afresh.
            addWarning(6, QStringLiteral("Time slot %1 of configuration %2 has no time window - [Abort]")
                              .arg(i % kSlotsPerConfiguration + 1)
                              .arg(i / kSlotsPerConfiguration + 1));
            return storeRequest(QString());
        }
    }
    QString text = getSetWord() + QLatin1Char('-') + QString::number(getConfigurationCount()) + QLatin1Char('-');
    for (int i = 0; i < m_slots.size(); ++i) {
        // A dash opens each further configuration and a semicolon separates slots within one. The
        // first slot needs neither, as the text already ends with a dash.
        if (i > 0)
            text += i % kSlotsPerConfiguration == 0 ? QLatin1Char('-') : QLatin1Char(';');
        text += slotText(m_slots.at(i));
    }
    m_payload = text;
    return storeRequest(m_payload);
}

// Returns minutes since midnight: "0815" gives 8 * 60 + 15 = 495. Failure is -1 because 0 is a
// real time, midnight. "2400" is refused, so the latest time is "2359", or 1439.
int CrenRec::decodeTime(const QString &text)
{
    if (text.size() != 4) {
        qWarning().noquote() << "Time field size error" << quoted(text) << ". format hhmm expected";
        return -1;
    }
    bool ok = false;
    const QString hourText = text.left(2);
    const int hour = hourText.toInt(&ok, 10);
    if (!ok) {
        qWarning().noquote() << "Error while decoding hour value" << quoted(hourText);
        return -1;
    }
    if (hour < 0 || hour >= 24) {
        qWarning().noquote() << "Hour value" << hour << "out-of-bound";
        return -1;
    }
    const QString minuteText = text.right(2);
    const int minute = minuteText.toInt(&ok, 10);
    if (!ok) {
        qWarning().noquote() << "Error while decoding min value" << quoted(minuteText);
        return -1;
    }
    if (minute < 0 || minute >= 60) {
        qWarning().noquote() << "Min value" << minute << "out-of-bound";
        return -1;
    }
    return hour * 60 + minute;
}

// Slots read before a failure stay in m_slots, but m_dataValid remains false, so setRequest() does
// not send them.
bool CrenRec::parse(const QVariantList &rgData)
{
    clear();
    clearErrors();
    // The limit is the three leading tokens plus eight configurations.
    if (rgData.size() > kMaximumTokens) {
        qWarning().noquote() << "Too many fields" << rgData.size() - kFixedTokens << "Max configuration supported="
                             << kMaximumConfigurations;
        return false;
    }
    bool ok = false;
    const int expected = token(rgData, 2).toInt(&ok, 10);
    if (!ok) {
        // QDebug writes its message when the object is destroyed, here on leaving the block. The
        // named object lets quoting be switched on for the raw token alone.
        QDebug line = qWarning().noquote();
        line << "Configuration number value";
        line.quote() << rgData.value(2);
        line.noquote() << "incorrect. [Abort]";
        return false;
    }
    for (int i = kFixedTokens; i < rgData.size(); ++i) {
        if (!readConfiguration(i, token(rgData, i)))
            return false;
    }
    // Padding turns each configuration token into a full block, so the stored count can be
    // compared with the number announced in token 2.
    const int stored = getConfigurationCount();
    qDebug().noquote() << "Total slots=" << m_slots.size() << "configuration=" << stored;
    if (stored != expected) {
        qWarning().noquote() << "Stored configuration=" << stored << "Expected=" << expected << "[Rejected]";
        return false;
    }
    m_dataValid = true;
    return true;
}

bool CrenRec::readConfiguration(int tokenIndex, const QString &configuration)
{
    // split() returns at least one part even for empty text. An empty token therefore fails below
    // for lack of two times, and last() after the loop has an element to return.
    const QStringList parts = configuration.split(QLatin1Char(';'));
    if (parts.size() > kSlotsPerConfiguration) {
        qWarning().noquote() << "Too many slot fields for configuration" << tokenIndex << quoted(configuration)
                             << "[Abort]";
        return false;
    }
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        const QStringList times = part.split(QLatin1Char(':'));
        if (times.size() != 2) {
            qWarning().noquote() << (times.size() < 2 ? "Not enough hour fields for timeslot"
                                                      : "Too many hour fields for timeSlot")
                                 << i << quoted(part) << "[Abort]";
            return false;
        }
        const int start = decodeTime(times.at(0));
        const int end = decodeTime(times.at(1));
        if (start < 0 || end < 0) {
            qWarning().noquote() << "Start=" << start << "End=" << end << "values incorrect" << quoted(part)
                                 << "[Abort]";
            return false;
        }
        // A window cannot cross midnight: "2200:0600" gives 1320 and 360 and is refused, as is one
        // of zero length.
        if (start >= end) {
            qWarning().noquote() << "End hour must be higher than start hour" << quoted(times.at(0)) << "/"
                                 << quoted(times.at(1)) << "[Abort]";
            return false;
        }
        m_slots.append(Slot(start, end));
    }
    // Taken as a copy, since a reference into m_slots would dangle once append() reallocates.
    // After "0800:1200;1400:1800" the remaining slots are filled with 14:00 to 18:00.
    const Slot last = m_slots.last();
    for (int count = parts.size(); count < kSlotsPerConfiguration; ++count)
        m_slots.append(last);
    return true;
}
