#pragma once

// When TZ is unset, glibc reads /etc/localtime again at every local-time conversion to see
// whether the zone changed: on a year of traffic that is most of the time spent in date
// texts. Naming the same file in TZ keeps the system's zone and reads it once; a change of
// the system zone is then seen at the next start. A TZ the user set is left alone.
void pinLocalTimeZone();
