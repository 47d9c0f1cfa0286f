#pragma once

#include <QByteArray>

namespace vyrgraph {

class DatabaseManager;

// The time zone of a statistics database. Its campaign texts (begin, end, each day's last
// measure) are wall-clock texts written in the zone of the computer that recorded them,
// while its measures are Unix seconds: read in another zone, the two disagree (a campaign
// ending at 23:59 whose last measure shows 22:00). Vyrgraph shows a database in the zone
// its texts use, so its tables, charts, period and exports agree with its campaigns.
//
// The database names no zone; its day rows tell it: each day's last-measure text is the
// local time of one of its measures (a day found empty says midnight and tells nothing).
// The zone is the one in which those texts, sampled over the database, fall on a measure:
// the computer's own when it fits them (the usual case), else the first zone of the
// time-zone database that fits more of them than the computer's and more than half of them.
namespace DatabaseTimeZone {

// The zone of the open database's texts: empty for the computer's own zone (which also
// stands when the database tells nothing: no day row, or none matching a measure), else a
// zone name of the system's time-zone database ("America/Montreal").
QByteArray find(DatabaseManager &db);

// Makes a zone as find() gives it the program's local time zone; empty puts the computer's
// own zone back. Every local date and time of the program (the framework's and SQLite's)
// follows it from then on.
void apply(const QByteArray &zone);

// The zone apply() last set; empty for the computer's own.
QByteArray current();

} // namespace DatabaseTimeZone

} // namespace vyrgraph
