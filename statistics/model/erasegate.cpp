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
    // A day the sign holds and no figure names (a list entry that was not read, a day left
    // out of the list) would be erased unseen. Like is judged with like: the list's count of
    // itself and the walk name its entries, those with no block included; the summary
    // counts the days stored, which leaves out or counts the days listed with no block (the
    // running day before its first vehicle) as signs differ, and may leave out the running
    // day. A summary that counts fewer days is no day missing; one that counts more than
    // the list names is.
    const int listed = facts.listedDays.size();
    const bool disagree = (facts.listCount >= 0 && facts.listCount != listed)
                          || (facts.daysWalked >= 0 && facts.daysWalked != listed)
                          || facts.summaryDaysStored > listed;
    if (disagree) {
        verdict.reason = Reason::CountsDisagree;
        return verdict;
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
