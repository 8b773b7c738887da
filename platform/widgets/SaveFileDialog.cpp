/*
 * Configures a file-save dialog, then takes the name from the responder if one is set and from the
 * user otherwise.
 */
#include "SaveFileDialog.h"

#include "WidgetStrings.h"

#include <QFileDialog>

namespace {

SaveFileResponder& Responder() {
    static SaveFileResponder responder;
    return responder;
}

} // namespace

void SetSaveFileResponder(SaveFileResponder responder) {
    Responder() = std::move(responder);
}

std::optional<QString> AskSaveFileName(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters({QString::fromUtf8(SRtfFilter), QString::fromUtf8(SAllFilesFilter)});
    dialog.selectNameFilter(QString::fromUtf8(SRtfFilter));
    dialog.setDefaultSuffix(QString());

    // Comes after the whole set-up, so that the responder sees the dialog just as the user would.
    if (Responder())
        return Responder()(dialog);
    // Accepting without a selection counts as cancelling, which also keeps constFirst() from being
    // called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
