#pragma once

#include <cstdio>

namespace vyrgraph {

// Reads Vyrgraph's command line with getopt over "dhxvD": "-d" sets QORV_DEBUGMODE(),
// "-D" sets QORV_RECORDMODE(), each printing "Debug mode activated"; "-h" and "-x" are
// accepted and ignored; getopt reports other letters, which are ignored. "-v" prints the
// name and version and stops reading: the result is then false and the caller must end
// with status 0. Grouped letters ("-dv") are handled from left to right.
bool parseOptions(int argc, char **argv, std::FILE *out = stdout);

} // namespace vyrgraph
