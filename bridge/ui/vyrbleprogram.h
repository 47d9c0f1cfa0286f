#pragma once

// vyrble's whole run, from the command line to the end of the event loop. The program's
// entry calls it; the test build of the program installs its simulated sign first.
int runVyrble(int argc, char *argv[]);
