#pragma once

// True when the command line (the program's name first) is a CSV batch that needs no GUI
// application: it names --csv FILE (or --csv=FILE) and holds no other option than --radians and
// "--", beside at most its positional arguments. Read before the application is built.
bool IsCsvOnlyCommand(int argc, const char* const argv[]);
