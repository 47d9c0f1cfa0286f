#include "shortdate.h"

namespace {

// Two-digit decimal fields; -1 when one holds something else.
bool readPairs(const QString &text, int count, int *values)
{
    if (text.size() != 2 * count)
        return false;
    for (int i = 0; i < count; ++i) {
        const QChar high = text.at(2 * i);
        const QChar low = text.at(2 * i + 1);
        if (high < QLatin1Char('0') || high > QLatin1Char('9') || low < QLatin1Char('0') || low > QLatin1Char('9'))
            return false;
        values[i] = (high.unicode() - '0') * 10 + (low.unicode() - '0');
    }
    return true;
}

} // namespace

namespace ShortDate {

QDate fromDdMMyy(const QString &text)
{
    int v[3];
    if (!readPairs(text, 3, v))
        return QDate();
    return QDate(2000 + v[2], v[1], v[0]); // invalid when there is no such day
}

QDateTime fromHhmmDdMMyy(const QString &text)
{
    int v[5];
    if (!readPairs(text, 5, v))
        return QDateTime();
    const QDate date(2000 + v[4], v[3], v[2]);
    const QTime time(v[0], v[1]);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid())
        return local;
    // A reading inside a spring-forward gap (the sign's own transition times are on the
    // clock before the change): the instant that much after local midnight.
    return QDateTime(date, QTime(0, 0), Qt::LocalTime).addSecs(QTime(0, 0).secsTo(time));
}

QString toDdMMyy(const QDate &date)
{
    return date.toString(QStringLiteral("ddMMyy"));
}

} // namespace ShortDate
