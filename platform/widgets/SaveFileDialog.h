#pragma once

#include <QString>
#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

// Asks for the name of a report file to write: Qt's file-save dialog with the RTF filter
// preselected and "all files" as the other choice, no default suffix, and no overwrite warning
// of its own (the save command asks itself). Nothing when the user cancels.
std::optional<QString> AskSaveFileName(QWidget* parent);

// Tests answer the dialog through this seam: the responder gets the configured dialog, which it
// may inspect, and returns the chosen name instead of a person. An empty function restores the
// real dialog.
using SaveFileResponder = std::function<std::optional<QString>(QFileDialog&)>;
void SetSaveFileResponder(SaveFileResponder responder);
