#pragma once

#include <QStringList>

// Exit codes of the program.
enum ExitCode : int {
    ExitSolved = 0,
    ExitNotSolved = 1, // the engine's failure, no applicable method, a CSV row that failed
    ExitBadInput = 2,  // a number that cannot be read, a usage error, an unusable CSV header
    ExitFileError = 3, // a file that cannot be read or written
};

// Runs kelvora-solve with its command line (the program's name first) and returns its exit
// code. The report and the CSV go to standard output or to the files named, messages to
// standard error, all in UTF-8. --help and --version print and exit.
int RunSolveCommand(const QStringList& arguments);
