#pragma once

// Kelvora as it starts from its command line: answers --help and --version, or shows the main
// window and runs until it is closed. Returns the process's exit status. The program's main and
// the start-up benchmark's both call it, so that both start the same way.
int StartKelvora(int argc, char* argv[]);
