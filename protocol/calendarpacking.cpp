/*
 * Fills two shared records from one calendar. Each slot used by the days becomes a numbered
 * configuration in one record, and each date is stored in the other with its configuration number.
 * Both records are cleared and reset before filling, then flagged with the same result that is
 * returned. The first slot that is missing or exceeds the limit ends the loop.
 */
#include "qorvframe.h"

#include "caldrec.h"
#include "calrec.h"
#include "crenrec.h"
#include "dayrec.h"
#include "slotrec.h"

#include <QDebug>

namespace {

constexpr int kRevisionSource = 0x100;

} // namespace

bool QorvFrame::buildCalendarPackets(const CalRec &calendar, int revision, const QMap<int, SlotRec *> &slotMap)
{
    CrenRec *cren = crenRecord();
    CaldRec *cald = caldRecord();
    if (!cren || !cald) {
        qCritical() << "Calendar records not available. [Abort]";
        return false;
    }
    cren->clear();
    cald->reset();

    bool result = true;
    if (calendar.dayCount() == 0) {
        qDebug() << "Empty calendar. [Skip]";
        result = false;
    } else {
        // Sets bit 8 on top of the revision: 5 becomes 261. A revision that already has this bit
        // is unchanged.
        const int coded = revision | kRevisionSource;
        qDebug().noquote() << "Coded version=" << coded << "Revision=" << revision << "Source=" << kRevisionSource
                           << QStringLiteral("0x%1").arg(kRevisionSource, 4, 16, QLatin1Char('0'));
        cald->setRevisionCode(CaldRec::encodeRevision(coded));
        const QDate start = currentDate();
        cald->setValidityStart(start);
        cald->setValidityEnd(CaldRec::validityEnd(start));

        QMap<int, int> configurationOfSlot;
        int current = 0;
        const CalRec::Days days = calendar.getDays();
        for (auto it = days.cbegin(); it != days.cend() && result; ++it) {
            const DayRec *day = it.value();
            if (!day)
                continue;
            const int slotId = day->getSlotId();
            // Days sharing a slot share its configuration, so each slot is loaded only once.
            if (configurationOfSlot.contains(slotId)) {
                current = configurationOfSlot.value(slotId);
            } else if (!slotMap.contains(slotId) || !slotMap.value(slotId)) {
                qCritical() << "Calendar inconsistency. Slot Id" << slotId << "not found ? [Abort]";
                result = false;
            } else if (configurationOfSlot.size() >= CrenRec::kMaximumConfigurations) {
                // The sign holds no more configurations: giving this day another slot's
                // windows would run it on a schedule nobody chose.
                qCritical() << "too many slots for a single calendar" << slotId;
                result = false;
                continue;
            } else {
                // Numbers start at 1 and follow first use: slots 7, 3, 7 give 1, 2, 1.
                current = configurationOfSlot.size() + 1;
                configurationOfSlot.insert(slotId, current);
                cren->loadTimeSlotMap(slotMap.value(slotId)->getTimeRanges());
            }
            cald->setDayValue(day->getDate(), current);
        }
    }

    // Also runs after a failure, so partly filled records are marked invalid.
    cren->setDataValid(result);
    cald->setDataValid(result);
    qInfo() << "Calendar creation process" << cald->getRevisionCode() << "result=" << (result ? "true" : "false");
    return result;
}
