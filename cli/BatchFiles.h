#pragma once

#include "CsvBatch.h"

#include <QString>

// Solves the CSV file `inName` into `outName` ("-" for standard input or output). A named
// output takes its name only once written whole; an existing pipe or device is written
// directly. An unusable header throws EBadInput, a file that cannot be opened, read or written
// EFileError.
CsvBatchCounts SolveCsvFiles(const QString& inName, const QString& outName, bool radians);
