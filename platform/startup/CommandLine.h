#pragma once

#include <QString>
#include <optional>

// The command line of a windowed program, read before the application object exists, so that
// --help and --version work in a terminal without any display.
//
// The program takes no arguments of its own. Qt's documented options (-platform, -style,
// -display, ...) are accepted and left in place for the application object to act on. --version
// names the program as people see it, QCoreApplication::applicationName() (Kelvora), with
// applicationVersion(), which the program sets first; the help's usage line and the messages name
// the command as it was typed (the file name of argv[0], kelvora).
//
// Returns the exit status when the command line has been answered (0 after --help or
// --version, 2 after a short usage message on stderr for anything else), or nothing when the
// program should start.
std::optional<int> AnswerCommandLine(int argc, char* argv[], const QString& description);
