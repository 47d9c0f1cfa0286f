/*
 * Turns the raw bytes of one recorded day into two buffers of vehicles, one per direction, and
 * keeps the error counts and latest time that go with them. Each parse builds its own
 * StatsBufferParser, lets it fill the member buffers, then copies its counters before it goes out
 * of scope. The self-tests run fixed byte strings through the same buffers, replacing the records
 * of the last parsed day.
 */
#include "vyrstatistics.h"

#include "statsbufferparser.h"

#include "app/core/clock.h"

#include <QDebug>
#include <QMap>

VyrStatistics::VyrStatistics() = default;

bool VyrStatistics::parse(const QDate &day, const QByteArray &buffer)
{
    // Refused before any member changes, so the previous day's records and counters stay in place.
    if (!day.isValid()) {
        qCritical() << "Invalid date - abort";
        return false;
    }
    m_day = day;
    m_overCapacity = false;
    m_in.clear();
    m_out.clear();
    StatsBufferParser parser(day, m_storage, m_vehicle);
    parser.setTraceDay(day.toString(QStringLiteral("yyyy-MM-dd")));
    qDebug() << "Parsing statistics" << day.toString(Qt::TextDate) << "Storage=" << m_storage << "Vehicle"
             << m_vehicle;
    // A false result can still leave records: those read stay beside the error count, except past
    // the day cap, which empties both buffers.
    const bool result = parser.parse(buffer, &m_in, &m_out);
    qDebug() << "Parse result=" << (result ? "true" : "false");
    m_maxTime = parser.getMaxDateTime().toLocalTime().time();
    m_errorCount = parser.errorCount();
    m_warningCount = parser.warningCount();
    m_overCapacity = parser.isOverDayCapacity();
    return result;
}

MeasureBuffer *VyrStatistics::getRecords(int direction)
{
    // Any direction other than 0 gives the out buffer; the next parse clears and refills what the
    // pointer shows.
    return direction == 0 ? &m_in : &m_out;
}

bool VyrStatistics::testCondensed()
{
    StatsBufferParser parser(VyrClock::today(), StatsBufferParser::Condensed, 0);
    const QList<QByteArray> buffers {
        QByteArray::fromHex("8098B7F0A2C0BFC8"),
        QByteArray::fromHex("8098B7F0A2C0BFC8" "8098B8F0A2C0BFC8" "8098B9F0A2C0BFC8" "8098BAF0A2C0BFC8"
                            "8098BBF0A2C0BFC8" "8098BCF0A2C0BFC8" "008098B7F0A2C0BFC8" "8098BDF0A2C0BFC8"
                            "8098B7F0A2C0BF" "8098BEF0A2C0BFC8" "8098C0F0A2C0BFC8" "8098C1F0A2C0BFC8"),
    };
    for (const QByteArray &buffer : buffers) {
        m_in.clear();
        m_out.clear();
        parser.parse(buffer, &m_in, &m_out);
    }
    return true;
}

bool VyrStatistics::testDetailed()
{
    StatsBufferParser parser(VyrClock::today(), StatsBufferParser::Detailed, 0);
    const QMap<QString, QPair<QByteArray, bool>> cases {
        {QStringLiteral("#1 0 vehicule"), {QByteArray::fromHex("414283"), true}},
        {QStringLiteral("#2 1 vehicule"), {QByteArray::fromHex("41428387"), true}},
    };
    for (auto it = cases.cbegin(); it != cases.cend(); ++it) {
        m_in.clear();
        m_out.clear();
        if (parser.parse(it.value().first, &m_in, &m_out) == it.value().second)
            qDebug() << "test : " << it.key() << "[Ok]";
        else
            qCritical() << "test : " << it.key() << "[Failed]";
    }
    return true;
}
