#pragma once

#include <QString>
#include <functional>

class QWidget;

// The program's standard message box: a kind with its icon and title ("Warning", "Error",
// "Confirm"), a plain-text message and a fixed set of buttons. It returns the button pressed.
enum class MessageBoxKind { Warning, Error, Confirmation };
enum class MessageBoxButtons { Ok, YesNoCancel };
enum class MessageBoxAnswer { Ok, Yes, No, Cancel };

MessageBoxAnswer ShowMessageBox(MessageBoxKind kind, const QString& text,
                                MessageBoxButtons buttons);

// Tests answer message boxes through this seam instead of a person. While a responder is set,
// ShowMessageBox calls it and shows nothing; an empty function restores the real box.
using MessageBoxResponder =
    std::function<MessageBoxAnswer(MessageBoxKind, const QString&, MessageBoxButtons)>;
void SetMessageBoxResponder(MessageBoxResponder responder);
