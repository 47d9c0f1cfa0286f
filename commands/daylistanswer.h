#pragma once

#include <QString>
#include <QVariantList>

#include <functional>

class VyrPacket;

// What the day-list answers of V5 signs (STATS-LIST, PSTAT-LIST) share: "OK", the stem,
// "LIST", the echoed block size, the announced day count, then one token per day.
namespace DayListAnswer {

constexpr int kFixedTokens = 5;
constexpr int kMaximumDayCount = 999;

// Token 3, the echoed block size, read in decimal: a code-3 warning when it is no number,
// `reportMismatch(echoed, configured)` when it differs. The requests send the size in
// hexadecimal, so the two agree only up to 9: any echo that matches only in hexadecimal
// ("10" for 16, "0a" for 10) is also logged as a warning, which makes such a sign easy to spot.
void checkBlockSizeEcho(VyrPacket *record, const QString &echo,
                        const std::function<void(int echoed, int configured)> &reportMismatch);

// Token 4 and the day tokens: the announced count is kept in *dayCount when it is 0..999
// (else a code-7 warning; no number: a code-3 warning and 0 days expected); when the answer
// holds count + 5 tokens each day token goes to `readDay`, else a code-2 warning.
void readDays(VyrPacket *record, const QVariantList &rgData, int *dayCount,
              const std::function<void(const QString &day)> &readDay);

// The 0..999 check of a day count; a code-7 warning when it fails.
bool checkDayCount(VyrPacket *record, int count);

} // namespace DayListAnswer
