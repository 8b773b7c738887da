#pragma once

#include <QString>

class QSaveFile;

// What a name that a file is to be saved under stands for now.
enum class SaveTarget {
    NewOrRegularFile, // nothing yet, or (through any links) a regular file
    LinkCircle,       // a symbolic link that leads in a circle: exists, but names no file
    Other,            // a folder, a pipe, a device
};
SaveTarget ClassifySaveTarget(const QString& fileName);

// Opens the save file for writing, unbuffered so that a short write (a full disk) shows in the
// count written. The content takes the name by a rename once written whole; only where the
// folder refuses the temporary file but the file itself may be written (a shared folder, a file
// handed over by its owner) is it written in place.
bool OpenSaveFile(QSaveFile& file);
