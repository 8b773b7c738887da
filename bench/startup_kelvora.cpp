// Kelvora started as the program starts it, with StartupProbe.cpp linked beside it.
#include "KelvoraStart.h"

int main(int argc, char* argv[]) {
    return StartKelvora(argc, argv);
}
