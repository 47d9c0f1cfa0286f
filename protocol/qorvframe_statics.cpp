/*
 * Holds the conversions and checks that need no frame object: revision comparisons, speed units,
 * the ordering of speed limits, and the reading of short codes and dates. Results depend on the
 * arguments alone, except for the current date and time, which come from the clock.
 */
#include "qorvframe.h"

#include "clock.h"

#include <QDebug>

#include <cmath>

// The comparisons are strict: revision 399 is not above 399, while 400 is, which is where the V4
// behaviour starts.
bool QorvFrame::isRevisionAbove210(const QString &revision) { return DeviceRevision::revisionNumber(revision) > 210; }
bool QorvFrame::isRevisionAbove225(const QString &revision) { return DeviceRevision::revisionNumber(revision) > 225; }
bool QorvFrame::isRevisionAbove399(const QString &revision) { return DeviceRevision::revisionNumber(revision) > 399; }
bool QorvFrame::isRevisionAbove499(const QString &revision) { return DeviceRevision::revisionNumber(revision) > 499; }

// The limit is one past the last mode, for loops that start at 1: 6 covers modes 1 to 5, and 8
// covers 1 to 7.
int QorvFrame::getModeLimit(const QString &revision)
{
    const int value = DeviceRevision::revisionNumber(revision);
    // The first firmware revisions know five display modes, the others seven.
    return (value == 100 || value == 136 || value == 137) ? 6 : 8;
}

// Code 0 turns miles into kilometres, 1 does the reverse and 2 turns knots into kilometres. The
// first two round to the nearest number, so 50 gives 80 and 31; the third rounds down, so 50 gives
// 92. Other codes return the value unchanged.
ushort QorvFrame::convertSpeed(ushort value, short conversion)
{
    const float milesPerKilometre = 0.621371f;
    const float kilometresPerKnot = 1.852f;
    switch (conversion) {
    case 0:
        return ushort(qint64(std::floor(float(value) / milesPerKilometre + 0.5f)));
    case 1:
        return ushort(qint64(std::floor(float(value) * milesPerKilometre + 0.5f)));
    case 2:
        return ushort(qint64(std::floor(float(value) * kilometresPerKnot)));
    default:
        return value;
    }
}

bool QorvFrame::constrainTricolorSpeeds(int *min, int *threshold, int *blink, int *max, int gap, bool tricolour)
{
    int &lo = *min;
    int &colourChange = *threshold;
    int &blinking = *blink;
    int &hi = *max;
    // Here conflicts are mostly solved upwards from the minimum, so the order of the steps
    // matters. Minimum 60, threshold 50, blink 55 and maximum 70 with gap 10 become 60, 61, 62 and
    // 72.
    if (tricolour) {
        lo = qMin(lo, 252);
        colourChange = qMin(colourChange, 253);
        if (colourChange <= 0)
            colourChange = 1;
        if (gap > colourChange)
            colourChange = gap + 1;
        if (colourChange + gap > 253)
            colourChange = 253 - gap;
        blinking = qMin(blinking, 254);
        hi = qMin(hi, 255);
        if (colourChange < lo)
            colourChange = lo + 1;
        if (colourChange > blinking)
            blinking = colourChange + 1;
        if (gap + colourChange >= hi)
            hi = gap + colourChange + 1;
        if (blinking > hi)
            hi = blinking + 1;
    } else {
        // Here the floors come first: four zeros with gap 0 become 0, 1, 2 and 3. Remaining
        // conflicts are then solved downwards from the maximum: 60, 50, 40 and 45 become 38, 39,
        // 40 and 45.
        if (lo < 0)
            lo = 0;
        if (colourChange <= 0)
            colourChange = 1;
        if (gap >= colourChange)
            colourChange = gap + 1;
        if (gap + 1 >= blinking)
            blinking = gap + 2;
        if (gap + 2 >= hi)
            hi = gap + 3;
        if (blinking > hi)
            blinking = hi - 1;
        if (colourChange > blinking)
            colourChange = blinking - 1;
        if (colourChange < lo)
            lo = colourChange - 1;
    }
    return true;
}

// P5 gives 5 and M3 gives -3. Text that is no number gives 0, which looks the same as a real zero
// offset.
int QorvFrame::parseSpeedOffset(const QString &text)
{
    QString signedText = text;
    signedText.replace(QLatin1Char('M'), QLatin1Char('-'));
    signedText.replace(QLatin1Char('P'), QLatin1Char('+'));
    return signedText.toInt();
}

bool QorvFrame::parseStatisticsDirection(const QString &text)
{
    qDebug().noquote() << "verifying statistics Direction" << text;
    if (text == QLatin1String("D"))
        return true;
    if (text == QLatin1String("I"))
        return false;
    // An unknown text gives the same result as I; only this warning tells them apart.
    qWarning().noquote() << "Unknown direction statistics mode" << text << "- default value selected";
    return false;
}

bool QorvFrame::matchesFunctionCode(FunctionCode code, char stored)
{
    // Only the low byte of the code is compared. Both sides become unsigned because a plain char
    // may be signed, and a stored 0xE1 would then read as -31 and never match.
    return quint8(code & 0xff) == quint8(stored);
}

bool QorvFrame::isDateSet(const QDate &date)
{
    const QDate reference = QDate::fromString(QStringLiteral("1970-01-01"), QStringLiteral("yyyy-MM-dd"));
    qDebug().noquote() << "comparing" << date.toString(QStringLiteral("yyyy-MM-dd")) << "vs"
                       << reference.toString(QStringLiteral("yyyy-MM-dd"));
    // The first day of 1970 stands for no date. An invalid date differs from it and so gives true.
    return date != reference;
}

QDateTime QorvFrame::currentDateTime()
{
    // Time is taken from VyrClock and not from Qt directly, so formatStime sends whatever that
    // clock shows.
    return VyrClock::now();
}

QDate QorvFrame::currentDate()
{
    return VyrClock::today();
}
