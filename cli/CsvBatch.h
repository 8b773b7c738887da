#pragma once

#include "CsvReader.h"
#include "CsvWriter.h"

// Solves one triangle per CSV record. The header names the columns the input uses, any of
// AB, BC, AC, Alpha, Beta, Gamma, AX, AY, BX, BY, CX, CY, Method in any order; an empty cell is
// a number not given, a point is given when either of its cells is filled. Numbers are read
// with a point as the decimal separator by the window's number reader. The output has one
// record per input record: every side and angle (angles in the input's unit), the perimeter,
// the area, both radii, the name of the method used and the error that stopped the row, if
// any; a failing row never stops the batch and keeps the sides and angles it was given. Blank
// lines are skipped. Records are read, solved and written one at a time.
struct CsvBatchOptions {
    bool Radians = false;
};

struct CsvBatchCounts {
    long long Rows = 0;
    long long Failed = 0;
};

// The names of the columns a header may use and of those of the output, as the messages and the
// help list them.
QString ListInputColumns();
QString ListOutputColumns();

// An unusable header throws EBadInput before anything is written; an input that cannot be read
// or an output that cannot be written throws after the records written so far.
CsvBatchCounts RunCsvBatch(CsvReader& in, CsvWriter& out, const CsvBatchOptions& options);
