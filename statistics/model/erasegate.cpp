#include "erasegate.h"

#include <algorithm>

EraseGate::Verdict EraseGate::judge(const Facts &facts)
{
    Verdict verdict;
    // A database that does not open may hold an erase waiting to be settled: never taken
    // as holding none.
    if (facts.eraseNoteUnknown) {
        verdict.reason = Reason::EraseNoteUnknown;
        return verdict;
    }
    if (facts.eraseUnsettled) {
        verdict.reason = Reason::EraseUnsettled;
        return verdict;
    }
    if (facts.daysUnknown) {
        verdict.reason = Reason::DaysUnknown;
        return verdict;
    }
    // A day the sign holds and no figure names (a list entry that was not read, a day begun
    // between the summary and the list) would be erased unseen: every figure must agree.
    const int listed = facts.listedDays.size();
    for (int figure : {facts.listCount, facts.summaryDaysStored, facts.daysWalked}) {
        if (figure >= 0 && figure != listed) {
            verdict.reason = Reason::CountsDisagree;
            return verdict;
        }
    }
    for (const QDate &day : facts.listedDays) {
        if (!facts.storedWhole.contains(day))
            verdict.notStored.append(day);
    }
    std::sort(verdict.notStored.begin(), verdict.notStored.end());
    if (!verdict.notStored.isEmpty())
        verdict.reason = Reason::DaysNotStored;
    return verdict;
}
