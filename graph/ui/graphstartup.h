#pragma once

namespace vyrgraph {

// Vyrgraph's whole start-up and run, from the roots to the end of the event loop; returns
// the process exit code.
int runVyrgraph(int argc, char **argv);

} // namespace vyrgraph
