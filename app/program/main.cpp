/*
 * Hands the command line to runVyrcom and returns its result as exit code.
 */
#include "startup.h"

int main(int argc, char **argv)
{
    return runVyrcom(argc, argv);
}
