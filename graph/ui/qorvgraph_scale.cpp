/*
 * Turns a time range in epoch seconds into the tick lists of a QwtScaleDiv. The length of the
 * range picks one of five divisions, from the hours of a single day up to months, and the choice
 * is left in m_timeScale, where timeScale() reads it. Calling scaleDivision() therefore changes
 * the graph's state as well as returning a value. The ticks are doubles in epoch seconds, the unit
 * of the range.
 */
#include "qorvgraph.h"

#include <QDebug>

namespace vyrgraph {

namespace {
const qint64 hour = 3600;
const qint64 day = 86400;
const qint64 week = 7 * day;
const qint64 month31 = 31 * day;
const qint64 month62 = 62 * day;

QDateTime localTime(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds);
}

double secondsOf(const QDateTime &when)
{
    return double(when.toSecsSinceEpoch());
}
}

QwtScaleDiv qorvGraph::scaleDivision(qint64 start, qint64 end)
{
    const QDateTime from = localTime(start);
    const QDateTime to = localTime(end);
    qDebug() << "Interval de temps : [" << from.toString("dd/MM/yy hh:mm:ss") << ".."
             << to.toString("dd/MM/yy hh:mm:ss") << "]";

    // Every division but the year's counts calendar days from the start's local midnight,
    // so the days stay on midnight across a change of daylight-saving time.
    const QDateTime t0(from.date(), QTime(0, 0));
    const auto midnight = [&t0](qint64 i) { return secondsOf(t0.addDays(i)); };

    QList<double> minor;
    QList<double> medium;
    QList<double> major;

    qint64 span = end - start;
    bool dayDivision = false;
    // A short range that crosses midnight is lengthened by a day so that both dates are drawn:
    // 22:00 to 04:00 gives 21600 + 86400 = 108000 s, hence two days in the week division. Within
    // one date, the day division is used.
    if (span < day) {
        if (to.date() > from.date())
            span += day;
        else
            dayDivision = true;
    }
    if (!dayDivision && span <= day)
        dayDivision = true;

    if (dayDivision) {
        qDebug() << "DAY_SCALE";
        m_timeScale = DAY_SCALE;
        double t = midnight(0);
        for (int i = 0; i < 6; ++i) {
            major.append(t);
            minor << t + hour << t + 2 * hour << t + 3 * hour;
            t += 4 * hour;
        }
        major.append(t);
    } else {
        // Rounds up to whole days: 172800 s gives 2 and 172801 s gives 3. The span exceeds one day
        // here, so the result is at least 2.
        const qint64 days = ((span - 1) / day) + 1;
        if (span <= week) {
            qDebug() << "WEEK_SCALE (" << days << " jours)";
            m_timeScale = WEEK_SCALE;
            for (qint64 i = 0; i < days; ++i) {
                const double u = midnight(i);
                major.append(u);
                for (int h = 1; h <= 7; ++h)
                    minor.append(u + h * hour);
                medium.append(u + 8 * hour);
                for (int h = 9; h <= 15; ++h)
                    minor.append(u + h * hour);
                medium.append(u + 16 * hour);
                for (int h = 17; h <= 23; ++h)
                    minor.append(u + h * hour);
                major.append(u + day);
            }
        } else if (span <= month31) {
            qDebug() << "MONTH_SCALE";
            m_timeScale = MONTH_SCALE;
            for (qint64 i = 0; i < days; ++i) {
                major.append(midnight(i));
                minor.append(midnight(i) + 12 * hour);
            }
            major.append(midnight(days));
        } else if (span <= month62) {
            qDebug() << "BIMESTRIAL_SCALE";
            m_timeScale = BIMESTRIAL_SCALE;
            // Weeks are not cut short: for 40 days the major ticks stand at days 0, 7 and so on to
            // 35, and w leaves the loop at 42 for the closing tick.
            qint64 w = 0;
            for (; w < days; w += 7) {
                const double tw = midnight(w);
                major.append(tw);
                for (int k = 0; k < 7; ++k)
                    minor.append(tw + k * day);
            }
            major.append(midnight(w));
        } else {
            qDebug() << "YEAR_SCALE";
            m_timeScale = YEAR_SCALE;
            // The range gets two days of margin on each side. The loop body runs before its test,
            // so at least one month tick precedes the closing one at e.
            QDateTime t = t0.addDays(-2);
            const QDateTime e = to.addDays(2);
            qDebug() << "Date recadrees = " << t.toString("dd/MM/yyyy") << " - " << e.toString("dd/MM/yyyy");
            do {
                qDebug() << "Date courante = " << t.toString("dd/MM/yyyy") << " - " << e.toString("dd/MM/yyyy");
                major.append(secondsOf(t));
                // Integer division puts the medium tick 15 days after the major one when the month
                // has 31 days.
                medium.append(secondsOf(t) + (t.date().daysInMonth() / 2) * day);
                t = t.addMonths(1);
            } while (!(t.date() > e.date()));
            major.append(secondsOf(e));
        }
    }

    // Each branch has appended to major, so first() and last() exist and become the bounds of the
    // axis.
    return QwtScaleDiv(major.first(), major.last(), minor, medium, major);
}

} // namespace vyrgraph
