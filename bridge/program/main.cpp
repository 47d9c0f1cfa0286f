/*
 * Passes the arguments to runVyrble, whose result becomes the exit code.
 */
#include "vyrbleprogram.h"

int main(int argc, char *argv[])
{
    return runVyrble(argc, argv);
}
