#pragma once

// Makes standard input, output and error carry a program's bytes as they are, on every system:
// UTF-8 text whose lines end in "\n", so that what a command prints or reads is the same file
// everywhere. Where the C library would translate line ends (Windows), it stops doing so; where
// a console shows the output, it is told that the bytes are UTF-8, and told its own setting
// back when the program ends. Qt's command-line parser writes its help and messages to them,
// never into a message box.
void UseUtf8StandardStreams();
