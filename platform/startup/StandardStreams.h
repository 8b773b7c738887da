#pragma once

#include <QString>
#include <cstdio>

// Makes standard input, output and error carry a program's bytes as they are, on every system:
// UTF-8 text whose lines end in "\n", so that what a command prints or reads is the same file
// everywhere. Where the C library would translate line ends (Windows), it stops doing so, but
// for input typed at a console, whose line ends and end of input are the console's; where a
// console shows the output or reads the typed input, it is told that the bytes are UTF-8, and
// told its own settings back when the program ends. Qt's command-line parser writes its help
// and messages to them, never into a message box.
void UseUtf8StandardStreams();

// Prints a windowed program's answer to its command line (its help, its version, a wrong
// argument) to standard output or error, in the user's encoding. On Windows such a program has
// no console of its own: where the stream is not redirected to a file or a pipe, the text goes
// into the console of the program that started it, if that has one; started from Explorer, the
// program shows no console.
void PrintCommandLineAnswer(FILE* stream, const QString& text);
