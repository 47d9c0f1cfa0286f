/*
 * Converts a slot's daily windows between minutes and the texts of an edit form. The start and end
 * setters all go through setWindowEdge() and textToMinutes(), the getters through windowText(),
 * over the shared map m_ranges, where the form uses keys 0 to 3. Confirming or rejecting only
 * emits a signal and leaves the edited data as it is.
 */
#include "extendedslot.h"

#include <QDebug>

namespace {
// A part of a typed time: its digits as a number, blanks ignored, 0 when it is no number.
int timePart(QString text)
{
    text.remove(' ');
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}
} // namespace

ExtendedSlot::ExtendedSlot(QObject *parent)
    : QObject(parent)
{
}

void ExtendedSlot::setName(const QString &name)
{
    m_name = name;
}

void ExtendedSlot::setColor(const QString &color)
{
    m_color = color.isEmpty() ? QStringLiteral("#000000") : color;
}

void ExtendedSlot::setTimeRanges(const SlotRec::TimeRanges &ranges)
{
    m_ranges = ranges;
    // Take keys 0 and 2 alone: key 1 is inserted, which raises the size to 3 and so lets the loop
    // reach key 2; the second loop then adds key 3. Given more than four windows, the second loop
    // adds nothing and none is dropped.
    int index = 0;
    for (; index < m_ranges.size(); ++index) {
        // The size is read again at each step: a missing key inserted here grows the map.
        const QPair<int, int> range = m_ranges.value(index, qMakePair(0, 0));
        m_ranges.insert(index, range);
        qDebug() << "RgRange[" << index << "]=" << range.first << range.second;
    }
    for (; m_ranges.size() < windowCount; ++index) {
        qDebug() << "RgRange[" << index << "]=" << "inserting complement record";
        m_ranges.insert(index, qMakePair(0, 0));
    }
}

QString ExtendedSlot::minutesToText(int minutes)
{
    return SlotRec::minutesToText(minutes);
}

int ExtendedSlot::textToMinutes(const QString &text)
{
    const int colon = text.indexOf(':');
    // "0730" has no colon and gives 7 * 60 + 30 = 450, the same as "7:30" below. An empty text
    // gives 0.
    if (colon < 0)
        return timePart(text.left(2)) * 60 + timePart(text.right(2));
    return timePart(text.left(colon)) * 60 + timePart(text.mid(colon + 1));
}

QString ExtendedSlot::windowText(int index, Edge edge) const
{
    // A missing window reads as 0 to 0 without being added to the map.
    const QPair<int, int> range = m_ranges.value(index, qMakePair(0, 0));
    return minutesToText(edge == Start ? range.first : range.second);
}

void ExtendedSlot::setWindowEdge(int index, Edge edge, const QString &text, void (ExtendedSlot::*changed)())
{
    // operator[] adds a missing window as 0 to 0, so a setter also works before setTimeRanges().
    // The reference changes one edge and leaves the other.
    QPair<int, int> &range = m_ranges[index];
    (edge == Start ? range.first : range.second) = textToMinutes(text);
    emit(this->*changed)(); // on every write, also when the minutes stay the same
}

// Window 1 of the form is key 0 of the map, window 4 is key 3.
void ExtendedSlot::setStart1(const QString &szHour) { setWindowEdge(0, Start, szHour, &ExtendedSlot::start1Changed); }
void ExtendedSlot::setStart2(const QString &szHour) { setWindowEdge(1, Start, szHour, &ExtendedSlot::start2Changed); }
void ExtendedSlot::setStart3(const QString &szHour) { setWindowEdge(2, Start, szHour, &ExtendedSlot::start3Changed); }
void ExtendedSlot::setStart4(const QString &szHour) { setWindowEdge(3, Start, szHour, &ExtendedSlot::start4Changed); }
void ExtendedSlot::setEnd1(const QString &szHour) { setWindowEdge(0, End, szHour, &ExtendedSlot::end1Changed); }
void ExtendedSlot::setEnd2(const QString &szHour) { setWindowEdge(1, End, szHour, &ExtendedSlot::end2Changed); }
void ExtendedSlot::setEnd3(const QString &szHour) { setWindowEdge(2, End, szHour, &ExtendedSlot::end3Changed); }
void ExtendedSlot::setEnd4(const QString &szHour) { setWindowEdge(3, End, szHour, &ExtendedSlot::end4Changed); }

void ExtendedSlot::confirmed()
{
    qDebug() << "Reception demande confirmation name=" << m_name;
    emit updateConfirmed();
}

void ExtendedSlot::rejected()
{
    qDebug() << "Reception demande annulation";
    emit updateRejected();
}
