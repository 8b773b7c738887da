/*
 * Satisfies the shared declaration with an empty body, ignoring the name.
 */
#include "SavedFile.h"

void HandOverSavedFile(const QString&) {}
