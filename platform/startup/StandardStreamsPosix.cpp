#include "StandardStreams.h"

// The streams already pass bytes through, and a terminal is told the encoding by the locale.
void UseUtf8StandardStreams() {}

void PrintCommandLineAnswer(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}
