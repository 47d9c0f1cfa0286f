#pragma once

#include <QDateTime>

namespace vyrgraph {

// Vyrgraph's source of "now" (stamps written into files and databases). Production code
// reads the system clock; tests freeze it.
class GraphClock
{
public:
    static QDateTime now();
    // An invalid value restores the system clock.
    static void setFixedNow(const QDateTime &fixed);
};

} // namespace vyrgraph
