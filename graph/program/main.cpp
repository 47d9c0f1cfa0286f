/*
 * Hands the command line to runVyrgraph and returns its result as exit code.
 */
#include "graphstartup.h"

int main(int argc, char *argv[])
{
    return vyrgraph::runVyrgraph(argc, argv);
}
