#pragma once

// Process-wide mode flags. Written on the GUI thread (options, debug and record commands),
// read from any thread; atomics keep those reads well defined.
#include <atomic>

std::atomic_bool &QORV_DEBUGMODE();     // "-d"; false at start
std::atomic_bool &QORV_RECORDMODE();    // "-D"; false at start
std::atomic_bool &QORV_VERBOSEMODE();   // long log pattern; false at start
std::atomic_bool &QORV_HIGHSPEEDMODE(); // "-x"; true at start (460800 baud offered)
