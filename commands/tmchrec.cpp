/*
 * Tells the sign its time zone and the clock changes ahead, and reads the stored ones back to
 * decide whether they need renewing. Building a request turns the zone id into its position in the
 * fixed zone table and adds the daylight phase and a list of transitions. Parsing goes the other
 * way, from position to zone id, and then compares phase and transitions with the computer's
 * clock. Both directions share the zone id, and both empty the transition list through clear().
 */
#include "tmchrec.h"

#include "clock.h"
#include "shortdate.h"
#include "timezonetable.h"

#include <QDebug>

#include <cstdlib>

namespace {
constexpr int kMaximumTokens = 14;
// Tokens 2 to 5 hold zone index, phase, last transition date and count. Transitions start at 6, so
// 14 tokens leave room for eight.
constexpr int kFirstTransitionToken = 6;
const char kDefaultZone[] = "Europe/Paris";

QByteArray upToNul(const QByteArray &bytes)
{
    // An id with a NUL at its end would not compare equal to its entry in the zone table.
    const int nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.left(nul);
}

QString base36Field(int value)
{
    // Two digits in base 36, padded with a zero: 35 becomes "0z" and 400 becomes "b4". parse()
    // reads the index back in the same base.
    return QStringLiteral("%1").arg(value, 2, 36, QLatin1Char('0'));
}
} // namespace


QList<QByteArray> TmchRec::availableZones()
{
    return TimeZoneTable::ids();
}

int TmchRec::ianaIndex(const QByteArray &id) const
{
    // An empty id stands for the record's own zone. The result is -1 when the table lacks the
    // zone.
    return TimeZoneTable::ids().indexOf(id.isEmpty() ? zoneId : id);
}

QByteArray TmchRec::zoneIdAt(int index)
{
    const QList<QByteArray> &ids = TimeZoneTable::ids();
    // The index can come straight from an answer, so it may lie outside the table.
    return index >= 0 && index < ids.size() ? ids.at(index) : QByteArray();
}

QString TmchRec::getTimeZoneId() const
{
    return QString::fromLatin1(upToNul(zoneId));
}

bool TmchRec::zoneHasTransitions(const QByteArray &id) const
{
    const QTimeZone zone = id.isEmpty() ? QTimeZone() : QTimeZone(id);
    if (!zone.isValid()) {
        qWarning().noquote() << "Invalid time-zone" << id << "[Ignore]";
        return false;
    }
    // A zone Qt knows is not enough: the sign stores a table position, so the id must be listed
    // too.
    if (ianaIndex(id) < 0) {
        qWarning().noquote() << "Unknown time-zone" << id << "[Ignore]";
        return false;
    }
    qInfo().noquote() << "Calculating daylight adjustement applicable to" << id << "for the next" << kYearsAhead
                      << "years";
    return zone.hasTransitions();
}

void TmchRec::clear()
{
    // Zone id, zone index and last transition date stay, which lets setRequest() clear first and
    // still use the zone.
    storeRequest(QString());
    transitions.clear();
    dstPhase = 0;
}

int TmchRec::localPhase()
{
    // Follows VyrClock::now(), not the zone in zoneId.
    return VyrClock::now().isDaylightTime() ? 1 : 0;
}

QString TmchRec::setRequest()
{
    // An empty id would name the computer's zone.
    const QTimeZone zone = zoneId.isEmpty() ? QTimeZone() : QTimeZone(zoneId);
    if (!zone.isValid()) {
        qCritical().noquote() << "Invalid time-zone" << zoneId << "[Abort]";
        return QString();
    }
    const int index = ianaIndex(zoneId);
    if (index < 0) {
        qWarning().noquote() << "Unknown time-zone" << zoneId << "[Abort]";
        // Index 0 with phase 2 and no transitions is the pattern checkTransitions() looks for in a
        // sign with factory settings.
        return storeRequest(getSetWord() + QStringLiteral("-00-2-0"));
    }
    qInfo().noquote() << "Calculating daylight adjustement applicable to" << zoneId << "for the next" << kYearsAhead
                      << "years";
    clear();
    QString request = getSetWord() + QLatin1Char('-') + base36Field(index) + QLatin1Char('-')
                      + QString::number(localPhase());
    if (!zone.hasTransitions()) {
        qInfo().noquote() << "No transitions available for timezone" << zoneId << "[Ok]";
        return storeRequest(request + QStringLiteral("-0"));
    }
    // One unusable transition discards the whole request, since the count already written would no
    // longer match the entries.
    if (!appendTransitions(zone, &request)) {
        qCritical().noquote() << "Cannot adjust clock for time-zone" << zoneId
                              << ". Contact your local reseller. [Abort]";
        return storeRequest(QString());
    }
    return storeRequest(request);
}

bool TmchRec::appendTransitions(const QTimeZone &zone, QString *request) const
{
    const QDateTime now = VyrClock::now();
    const QTimeZone::OffsetDataList list = zone.transitions(now, now.addYears(kYearsAhead));
    *request += QLatin1Char('-') + QString::number(list.size());
    bool built = true;
    for (const QTimeZone::OffsetData &t : list) {
        // One second before the change the old offset still applies.
        const int before = zone.offsetFromUtc(t.atUtc.addSecs(-1));
        // Paris in spring goes from 3600 to 7200, so delta is -3600: 01:00 UTC plus 7200 minus
        // 3600 gives 02:00, the old clock's reading at the change, with P for 60 minutes. In
        // autumn delta is +3600 and the reading is 03:00 with M.
        const int delta = std::abs(before) - std::abs(t.offsetFromUtc);
        QDateTime wall;
        QChar sign;
        if (t.standardTimeOffset >= 0) {
            wall = t.atUtc.addSecs(t.offsetFromUtc + delta);
            sign = delta < 0 ? QLatin1Char('P') : QLatin1Char('M');
        } else {
            // West of Greenwich the absolute values run the other way, so both signs flip. New
            // York in spring goes from -18000 to -14400, delta is 3600, and 07:00 UTC becomes
            // 02:00 with P.
            wall = t.atUtc.addSecs(t.offsetFromUtc - delta);
            sign = delta < 0 ? QLatin1Char('M') : QLatin1Char('P');
        }
        const int minutes = delta / 60;
        if (minutes < -kMaximumMinutes || minutes > kMaximumMinutes) {
            qCritical() << "Cannot apply correction for a number of minutes exceeding" << kMaximumMinutes;
            built = false;
            // The loop goes on so that further oversized changes are logged too, although the
            // request is already lost.
            continue;
        }
        // wall is a UTC value holding the sign's wall-clock reading.
        const QDateTime reading = wall.toUTC();
        *request += QLatin1Char('-') + reading.time().toString(QStringLiteral("hhmm")) + ShortDate::toDdMMyy(reading.date())
                    + QLatin1Char(',') + sign + decimalField(std::abs(delta) / 60, 3) + QLatin1Char(',')
                    + (t.daylightTimeOffset != 0 ? QLatin1Char('1') : QLatin1Char('0'));
    }
    return built;
}

bool TmchRec::parse(const QVariantList &rgData)
{
    clear();
    beginParse(rgData, 0);
    if (rgData.size() > kMaximumTokens) {
        qCritical() << "Too many fields" << rgData.size() - 3 << "Max configuration supported=" << 8;
        addWarning(1, QStringLiteral("Too many fields %1 expected %2").arg(rgData.size()).arg(kMaximumTokens - 2));
        return false;
    }

    bool ok = false;
    const QString indexText = token(rgData, 2);
    const int index = indexText.toInt(&ok, 36);
    if (ok) {
        zoneIndex = index;
        // An index outside the table leaves the zone id empty; zoneHasTransitions() then reports
        // it as invalid.
        zoneId = zoneIdAt(index);
    } else {
        // An unreadable index does not end the parse: the computer's zone stands in and the
        // remaining tokens are still read.
        zoneId = upToNul(QTimeZone::systemTimeZoneId());
        zoneIndex = ianaIndex(zoneId);
        qCritical().noquote() << "Iana index" << indexText << "incorrect. [Abort]";
    }

    dstPhase = token(rgData, 3).toInt(&ok, 36);
    if (!ok) {
        dstPhase = 0;
        qCritical() << "DST phase" << 0 << "incorrect. [Abort]";
    }

    lastTransitionDate = ShortDate::fromDdMMyy(token(rgData, 4));
    if (!lastTransitionDate.isValid()) {
        lastTransitionDate = QDate();
        qCritical().noquote() << "Last transition date" << token(rgData, 4) << "incorrect. [Abort]";
    }

    // The count must be a number, but it does not steer the loop; a count that differs from the
    // entries stored is only logged.
    const int count = token(rgData, 5).toInt(&ok, 10);
    if (!ok) {
        qWarning().noquote() << "Transition number" << token(rgData, 5) << "incorrect. [Abort]";
        return false;
    }

    bool failed = false;
    // Stops at the first bad entry. Those read before it stay in the list, but the answer is
    // refused and updateRequired is not worked out anew.
    for (int i = kFirstTransitionToken; i < rgData.size() && !failed; ++i)
        failed = !readTransition(token(rgData, i));
    if (count != transitions.size())
        qWarning() << "Global Transition sub-field inconsistancy, expected=" << count
                   << "stored=" << transitions.size() << "[Ignore]";
    if (failed)
        return false;
    checkTransitions();
    return true;
}

bool TmchRec::readTransition(const QString &field)
{
    // Time with date, signed minutes and the daylight flag; the flag must be there but is not
    // kept.
    const QStringList parts = field.split(QLatin1Char(','));
    if (parts.size() != 3) {
        qWarning().noquote() << "Transition sub-field" << field << "incorrect. [Abort]";
        return false;
    }
    const QDateTime when = ShortDate::fromHhmmDdMMyy(parts.at(0));
    if (!when.isValid()) {
        qWarning().noquote() << "Transition date" << parts.at(0) << "incorrect. [Abort]";
        return false;
    }
    QString offset = parts.at(1);
    // The letter becomes a sign toInt() understands: "M060" gives -60 and "P060" gives 60. An
    // empty part fails the conversion below.
    if (!offset.isEmpty())
        offset[0] = offset.at(0) == QLatin1Char('M') ? QLatin1Char('-') : QLatin1Char('+');
    bool ok = false;
    const int minutes = offset.toInt(&ok, 10);
    if (!ok) {
        qWarning().noquote() << "Date offset" << offset << "incorrect. [Abort]";
        return false;
    }
    transitions.append(TmchTransition{when, minutes});
    return true;
}

bool TmchRec::checkTransitions()
{
    const int local = localPhase();
    updateRequired = false;
    // The cases exclude each other and go from the most specific on: never configured, nothing
    // stored although the zone has changes, and last stored change already past. The last entry is
    // taken as the latest.
    if (zoneIndex == 0 && dstPhase == 2 && lastTransitionDate == QDate(2000, 1, 1)) {
        updateRequired = true;
        qInfo() << "Radar timezone configuration : Factory settings (never updated)";
    } else if (transitions.isEmpty()) {
        updateRequired = zoneHasTransitions(zoneId);
    } else if (transitions.last().when.date() < VyrClock::today()) {
        qWarning() << "Radar timezone configuration : Last transition record out-of-date";
        updateRequired = true;
    }
    // The local phase is 0 or 1, so a sign reporting phase 2 always ends up needing an update.
    if (dstPhase != local && !updateRequired) {
        updateRequired = true;
        qWarning() << "Radar timezone configuration : Out-of-phase" << "Phases local=" << local
                   << "remote=" << dstPhase;
    }
    return updateRequired;
}

bool TmchRec::matchesPhase(const QDateTime &dateTime) const
{
    // Phase 2 matches no date at all.
    return (dateTime.isDaylightTime() ? 1 : 0) == dstPhase;
}

QString TmchRec::clearAndGetRequestText()
{
    clear();
    return getLastRequest();
}

void TmchRec::resetToSystemZone()
{
    clear();
    // zoneIndex is not refreshed here; setRequest() looks the position up from the id itself.
    zoneId = upToNul(QTimeZone::systemTimeZoneId());
    if (zoneId.isEmpty()) {
        zoneId = kDefaultZone;
        qWarning() << "No local zone available. Using default value" << kDefaultZone;
    }
}
