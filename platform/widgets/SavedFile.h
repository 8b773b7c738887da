#pragma once

#include <QString>

// Gives the user a file the program has just saved, where the user cannot reach the program's
// files: in a browser page, whose files live in the tab's memory, the browser downloads it under
// its name. On a desktop the file is where the user chose, and nothing is done.
void HandOverSavedFile(const QString& fileName);
