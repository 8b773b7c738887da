#pragma once

#include <QFont>

// The font of the report page, and so of the main window: the saved report names its first
// family, and the command line's documents take it as their default font.
QFont PageFont();
