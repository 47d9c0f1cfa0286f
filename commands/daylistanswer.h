#pragma once

#include <QString>
#include <QVariantList>

class VyrPacket;

// What the day-list answers of V5 signs (STATS-LIST, PSTAT-LIST) share: "OK", the stem,
// "LIST", the echoed block size, the announced day count, then one token per day.
namespace DayListAnswer {

constexpr int kFixedTokens = 5;
constexpr int kMaximumDayCount = 999;

// The list requests send the block size in hexadecimal while the echo is read in decimal;
// the two agree only up to 9. An echo that differs in decimal but matches in hexadecimal
// is logged as a warning, so such a sign is easy to spot.
void warnIfOnlyHexadecimalMatch(const QString &echo, int configured);

// Token 4: the announced count, 0 after a code-3 warning when it is no number. *storable
// tells whether the record may keep it (0..999; else a code-7 warning).
int readDayCount(VyrPacket *record, const QVariantList &rgData, bool *storable);

// The day tokens may be read: the answer holds count + 5 tokens (else a code-2 warning).
bool hasDayTokens(VyrPacket *record, const QVariantList &rgData, int count);

// The 0..999 check of a day count; a code-7 warning when it fails.
bool checkDayCount(VyrPacket *record, int count);

} // namespace DayListAnswer
