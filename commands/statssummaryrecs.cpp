/*
 * Reads the sign's summary answers: the span of its statistics with their count, the state of the
 * statistics memory, and the reply to an erase. A sign without memory answers NOMEM, which each
 * parse() accepts without a warning. Bad fields are handled differently: the span keeps what was
 * stored before the fault, the memory record is reset when errors were recorded, and the erase
 * reply is checked without storing anything from it.
 */
#include "statssummaryrecs.h"

#include "clock.h"
#include "shortdate.h"

#include <QDebug>

namespace {
constexpr int kInfoTokens = 10;
} // namespace


QString StatsInfRec::setRequest()
{
    return storeRequest(getSetWord());
}

bool StatsInfRec::parse(const QVariantList &rgData)
{
    beginParse(rgData, 0);
    const QString kind = token(rgData, 2);
    if (kind == QLatin1String("INF")) {
        // parseSummary() raises this flag but does not lower it, so a value left from an earlier
        // answer has to be cleared first.
        m_endAdjusted = false;
        parseSummary(rgData);
    } else if (kind == QLatin1String("NOMEM")) {
        qDebug() << "Carte sans mémoire - statistiques indisponibles";
        // Without memory the span is one fixed, valid day with a count of 0. The year is written
        // with four digits because ShortDate would read "70" as 2070.
        m_startDate = QDate::fromString(QStringLiteral("01011970"), QStringLiteral("ddMMyyyy"));
        m_endDate = m_startDate;
        m_endAdjusted = false;
        m_count = 0;
    } else {
        qDebug() << "Incorrect subfield - abort";
    }
    return endParse();
}

// Fields are stored in order and the first bad date ends the reading: a bad start changes nothing,
// a bad end leaves the new start beside the earlier end and count.
void StatsInfRec::parseSummary(const QVariantList &rgData)
{
    const QString startText = token(rgData, 3);
    const QDate start = ShortDate::fromDdMMyy(startText);
    if (!start.isValid()) {
        addWarning(5, QStringLiteral("Incorrect start date field content=%1").arg(startText));
        qDebug().noquote() << "Start date " << startText << "incorrect";
        return;
    }
    m_startDate = start;

    const QString endText = token(rgData, 4);
    const QDate end = ShortDate::fromDdMMyy(endText);
    if (!end.isValid()) {
        addWarning(5, QStringLiteral("Incorrect end date field content=%1").arg(endText));
        return;
    }
    m_endDate = end;
    // A start of 10 March 2023 with an end of 1 January 2022 gets today as its end, and
    // m_endAdjusted tells that this end is not the sign's.
    if (m_endDate < m_startDate) {
        qWarning() << "End date adjusted";
        m_endDate = VyrClock::today();
        m_endAdjusted = true;
    }
    qDebug().noquote() << "Start statistics=" << m_startDate.toString(QStringLiteral("ddMMyyyy"))
                       << " End statistics=" << m_endDate.toString(QStringLiteral("ddMMyyyy"));

    bool ok = false;
    const int count = token(rgData, 5).toInt(&ok, 10);
    if (!ok) {
        addWarning(5, QStringLiteral("Incorrect statistics number field content=%1").arg(token(rgData, 5)));
        // An unreadable count becomes 0, so that the count of an earlier answer is not shown with
        // the new dates.
        m_count = 0;
    } else {
        m_count = count;
    }
}


QString StatsInfoRec::setRequest()
{
    return storeRequest(getRequest());
}

// Memory counts as present after a reset, so the NOMEM branch of parse() lowers the flag after
// this call and not before.
void StatsInfoRec::reset()
{
    m_memoryPresent = true;
    m_memoryText.clear();
    m_acquisitionOffset = 0;
    m_memoryOccupation = false;
    m_daysStored = 0;
    m_memoryUsed = 0;
    m_firstDay = QDate();
}

bool StatsInfoRec::parse(const QVariantList &rgData)
{
    beginParse(rgData, 0);
    // parseFields() reads up to token 9, so ten tokens are needed before it may run.
    if (rgData.size() < kInfoTokens) {
        reset();
        // The short answer of a sign without a memory card.
        if (token(rgData, 2) == QLatin1String("NOMEM")) {
            m_memoryPresent = false;
            qWarning() << "No memory";
        } else {
            addWarning(1, QStringLiteral("Incorrect field number=%1 expected %2").arg(rgData.size()).arg(kInfoTokens));
        }
        return endParse();
    }
    parseFields(rgData);
    if (!getErrors().isEmpty())
        reset();
    return endParse();
}

// Reading goes on after a bad field, so one answer can report several problems; token 6 is not
// looked at.
void StatsInfoRec::parseFields(const QVariantList &rgData)
{
    const QString memory = token(rgData, 3);
    if (memory == QLatin1String("0")) {
        m_memoryPresent = false;
        qWarning() << "No memory";
    } else {
        m_memoryPresent = true;
        m_memoryText = memory;
    }

    bool ok = false;
    // An offset of 0 or less also means no memory. This has to follow the memory field, which
    // would otherwise set m_memoryPresent back to true.
    const int offset = token(rgData, 4).toInt(&ok, 10);
    if (!ok) {
        addWarning(3, QStringLiteral("Incorrect field for acquisition offset ") + token(rgData, 4));
    } else if (offset < 1) {
        m_memoryPresent = false;
        m_acquisitionOffset = 0;
    } else {
        m_acquisitionOffset = offset;
    }

    const int occupation = token(rgData, 5).toInt(&ok, 10);
    if (!ok)
        addWarning(4, QStringLiteral("Incorrect field for memory occupation ") + token(rgData, 5));
    else if (occupation > 1 || occupation < 0)
        addWarning(4, QStringLiteral("Incorrect field value for memory occupation ") + token(rgData, 5));
    else
        m_memoryOccupation = occupation == 1;

    const int days = token(rgData, 7).toInt(&ok, 10);
    if (!ok)
        addWarning(4, QStringLiteral("Incorrect field for days stored") + token(rgData, 7));
    else
        m_daysStored = days;

    // "42%" is stored as 42; "42" is malformed for want of the sign, and "100%" is out of range.
    const QString used = token(rgData, 8);
    if (!used.endsWith(QLatin1Char('%'))) {
        addWarning(5, QStringLiteral("Malformed field for memory used ") + used);
    } else {
        const int percent = used.left(used.size() - 1).toInt(&ok, 10);
        if (!ok)
            addWarning(3, QStringLiteral("Incorrect field for memory used ") + used);
        else if (percent > 99 || percent < 0)
            addWarning(4, QStringLiteral("Incorrect field value for memory used ") + used);
        else
            m_memoryUsed = percent;
    }

    // A date such as "300223" is refused because there is no such day. Unlike the fields above,
    // this one is recorded with addError().
    const QDate first = ShortDate::fromDdMMyy(token(rgData, 9));
    if (!first.isValid())
        addError(6, QStringLiteral("Incorrect field value for first day available ") + token(rgData, 9));
    else
        m_firstDay = first;
}


QString StatsClearRec::getRequest()
{
    return storeRequest(isV5Firmware() ? QStringLiteral("STATS-CLEAR") : QStringLiteral("STATS-CLR"));
}

QString StatsClearRec::setRequest()
{
    return storeRequest(getRequest());
}

bool StatsClearRec::parse(const QVariantList &rgData)
{
    beginParse(rgData, 0);
    const QString word = token(rgData, 2);
    // Either erase word is accepted whatever the firmware, and NOMEM counts as success since there
    // is nothing to erase.
    if (word == QLatin1String("CLR") || word == QLatin1String("CLEAR") || word == QLatin1String("NOMEM"))
        qDebug() << "Statistics erasing [Ok]";
    else
        addWarning(4, QStringLiteral("Erasing fied value=%1 unexpected").arg(word));
    return endParse();
}
