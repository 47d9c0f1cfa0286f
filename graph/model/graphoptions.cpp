#include "graphoptions.h"

#include "graphpaths.h"
#include "graphversion.h"

#include <unistd.h>

namespace vyrgraph {

bool parseOptions(int argc, char **argv, std::FILE *out)
{
    // getopt keeps its position between calls; glibc restarts fully only from 0.
#ifdef __GLIBC__
    optind = 0;
#else
    optind = 1;
#endif
    int option;
    while ((option = getopt(argc, argv, "dhxvD")) != -1) {
        switch (option) {
        case 'd':
            QORV_DEBUGMODE() = true;
            std::fprintf(out, "Debug mode activated\n");
            std::fflush(out);
            break;
        case 'D':
            QORV_RECORDMODE() = true;
            std::fprintf(out, "Debug mode activated\n");
            std::fflush(out);
            break;
        case 'v':
            std::fprintf(out, "%s %s\n", GraphVersion::programName, GraphVersion::version);
            std::fflush(out);
            return false;
        default: // "-h", "-x" and the letters getopt has already reported
            break;
        }
    }
    return true;
}

} // namespace vyrgraph
