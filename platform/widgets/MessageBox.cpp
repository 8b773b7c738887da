/*
 * Shows a message or question and turns the outcome into an answer, by one of two routes. A
 * responder, held in a function-local static, answers at once if it is set. Otherwise a modal box
 * is built on the stack, run, and the pressed button matched by pointer.
 */
#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Created at the first call, so a responder can be set at any time, even during static
// initialisation.
MessageBoxResponder& Responder() {
    static MessageBoxResponder responder;
    return responder;
}

struct KindLook {
    QMessageBox::Icon icon;
    const char* title;
};

KindLook LookOf(MessageBoxKind kind) {
    switch (kind) {
    case MessageBoxKind::Warning:
        return {QMessageBox::Warning, "Warning"};
    case MessageBoxKind::Error:
        return {QMessageBox::Critical, "Error"};
    case MessageBoxKind::Confirmation:
        return {QMessageBox::Question, "Confirm"};
    }
    // Reached only by a value outside the enumeration, since each named kind returns above.
    return {QMessageBox::NoIcon, ""};
}

} // namespace

void SetMessageBoxResponder(MessageBoxResponder responder) {
    Responder() = std::move(responder);
}

MessageBoxAnswer ShowMessageBox(MessageBoxKind kind, const QString& text,
                                MessageBoxButtons buttons) {
    if (Responder())
        return Responder()(kind, text, buttons);

    const KindLook look = LookOf(kind);
    QMessageBox box(look.icon, QString::fromLatin1(look.title), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText); // a typed "<b>" is shown as "<b>"
    if (buttons == MessageBoxButtons::Ok) {
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        // With a single button it makes no difference how the box was closed, so the result is not
        // looked at.
        box.exec();
        return MessageBoxAnswer::Ok;
    }
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    // Escape or closing the window counts as Cancel, so neither can be taken for Yes or No.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes)
        return MessageBoxAnswer::Yes;
    if (box.clickedButton() == no)
        return MessageBoxAnswer::No;
    return MessageBoxAnswer::Cancel;
}
