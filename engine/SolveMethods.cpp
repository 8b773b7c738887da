/*
 * Defines the method names by number, copied from StringTable's constexpr list.
 */
#include "SolveMethods.h"

#include "StringTable.h"

const std::array<std::string_view, SolveMethodCount> SolveMethodNames = StringTable::SMethodNames;
