/*
 * Decodes a position report by fixed token index: state, flag, two date-times, two texts,
 * coordinates and three values. Setting and reading send the same request, because the record has
 * nothing to write to the sign. parse starts from the reset state and returns to it when errors
 * were recorded.
 */
#include "gpsrec.h"

namespace {
const QString kEpochDate = QStringLiteral("010170");
const QString kEpochTime = QStringLiteral("0000");
// Two-digit years from here on are 19yy, below it 20yy.
constexpr int kPivotYear = 70;

short shortField(const QString &text)
{
    return text.toShort();
}

double coordinate(QString text)
{
    // "M4.85" becomes "-4.85"; text that is still no number gives 0.
    return text.replace(QLatin1Char('M'), QLatin1Char('-')).toDouble();
}
} // namespace

GpsRec::GpsRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount)
    : VyrPacket(revision, setWord, getWord, expectedTokenCount)
{
    // The date-time members start null; this gives them the 1970 value.
    reset();
}

QString GpsRec::getRequest()
{
    return storeRequest(getGetWord());
}

QString GpsRec::setRequest()
{
    return getRequest();
}

void GpsRec::reset()
{
    setFirstDateTime(kEpochDate, kEpochTime);
    setSecondDateTime(kEpochDate, kEpochTime);
    gpsFlag = true;
    gpsState = 0;
    gpsValue2 = 0;
    gpsValue3 = 0;
    firstText.clear();
    secondText.clear();
}

QDateTime GpsRec::readDateTime(const QString &date, const QString &time)
{
    // "ddMMyy hhmm", read by hand: the framework's "yy" means 19yy, which would put every
    // fix of this century in the last one (and make 29 February 2000 no date at all).
    if (date.size() != 6 || time.size() != 4)
        return QDateTime();
    const QString text = date + time;
    int fields[5] = {};
    // toInt would accept a sign or spaces inside a pair, so each character must be a digit.
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QDateTime();
    }
    // "290200" and "1230" give 29, 2, 0, 12, 30, hence 29 February 2000 at 12:30.
    for (int i = 0; i < 5; ++i)
        fields[i] = text.midRef(2 * i, 2).toInt();
    const int year = fields[2] + (fields[2] >= kPivotYear ? 1900 : 2000);
    const QDate day(year, fields[1], fields[0]);
    const QTime clock(fields[3], fields[4]);
    if (!day.isValid() || !clock.isValid())
        return QDateTime();
    return QDateTime(day, clock);
}

bool GpsRec::parse(const QVariantList &rgData)
{
    reset();
    beginParse(rgData, 0);
    gpsState = shortField(token(rgData, 2));
    gpsFlag = token(rgData, 3).toInt() != 0;
    setFirstDateTime(token(rgData, 4), token(rgData, 5));
    setSecondDateTime(token(rgData, 6), token(rgData, 7));
    firstText = token(rgData, 8);
    secondText = token(rgData, 9);
    latitude = coordinate(token(rgData, 10));
    longitude = coordinate(token(rgData, 11));
    gpsValue1 = shortField(token(rgData, 12));
    gpsValue2 = shortField(token(rgData, 13));
    gpsValue3 = shortField(token(rgData, 14));
    // The reset spares both coordinates and gpsValue1, so these three hold the values just read
    // even after an error.
    if (!getErrors().isEmpty())
        reset();
    return endParse();
}
