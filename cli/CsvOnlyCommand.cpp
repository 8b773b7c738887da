#include "CsvOnlyCommand.h"

#include <string_view>

// A CSV batch reads and writes text only, so Qt Core is all it needs; building the GUI
// application costs more than a small batch's work. The rule is deliberately narrow: any other
// option (Qt's own, such as -platform, which only the GUI application takes out of the
// arguments; --help and --version, whose text must not change; the single triangle's options)
// keeps the GUI application and so behaves exactly as before. As the parser does, --csv takes the
// next argument as its value whatever it looks like, and after "--" everything is positional.
bool IsCsvOnlyCommand(int argc, const char* const argv[]) {
    bool csv = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (optionsEnded || argument == "-" || !argument.starts_with('-'))
            continue;
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--csv" && i + 1 < argc) {
            csv = true;
            ++i; // its value
        } else if (argument.starts_with("--csv=")) {
            csv = true;
        } else if (argument != "--radians") {
            return false;
        }
    }
    return csv;
}
