#include "StandardStreams.h"

// The streams already pass bytes through, and a terminal is told the encoding by the locale.
void UseUtf8StandardStreams() {}
