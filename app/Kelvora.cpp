/*
 * Passes the command line to StartKelvora and returns its status as the process's exit code.
 */
#include "KelvoraStart.h"

int main(int argc, char* argv[]) {
    return StartKelvora(argc, argv);
}
