// The solve command, the report it appends and saving the report.
#include "MainUnit.h"

#include "AppStrings.h"
#include "LocaleNumbers.h"
#include "MessageBox.h"
#include "ReportModel.h"
#include "RichEdit.h"
#include "SaveFileDialog.h"
#include "SavedFile.h"

#include <QFileInfo>
#include <QListWidget>

void TMainForm::SolveTriangleActionExecute(QObject*) {
    // A rejected number has already been marked and reported there, so the command ends before the
    // solver runs or the report grows.
    if (!ReadSourceData())
        return;
    // constFirst() here and in ShowReport() needs a selected item, so with none selected the first
    // row is taken.
    if (ApplicableMethodsListBox->selectedItems().isEmpty())
        ApplicableMethodsListBox->setCurrentRow(0);
    const QListWidgetItem* selected = ApplicableMethodsListBox->selectedItems().constFirst();
    // The method comes from the item's user data, not its row number, so the two may differ.
    FSolver->Solve(TSolveMethod(selected->data(Qt::UserRole).toInt()));
    ShowReport();
}

void TMainForm::AddReportLine(const QString& Line, bool Bold, int Size, const QColor& Color) {
    ResultsRichEdit->SetAttributes(Bold, Size, Color);
    ResultsRichEdit->AppendLine(Line);
}

void TMainForm::AddReportLineFmt(const ReportRow& Row) {
    AddReportLine(Row.Text(DecimalSeparator()), Row.Bold, Row.Size, Row.Color);
}

// Reads the method from the selection again, so the selection must still be the one Solve() ran
// with.
void TMainForm::ShowReport() {
    const int method =
        ApplicableMethodsListBox->selectedItems().constFirst()->data(Qt::UserRole).toInt();
    BuildReport(*FSolver, TSolveMethod(method),
                [this](const ReportRow& row) { AddReportLineFmt(row); });
}

void TMainForm::FileSaveReportActionExecute(QObject*) {
    const std::optional<QString> fileName = AskSaveFileName(this);
    if (!fileName)
        return;
    if (QFileInfo::exists(*fileName)) {
        const MessageBoxAnswer answer = ShowMessageBox(
            MessageBoxKind::Confirmation, QString::fromUtf8(SOverwriteFile).arg(*fileName),
            MessageBoxButtons::YesNoCancel);
        // No and Cancel both end the command with the existing file untouched.
        if (answer != MessageBoxAnswer::Yes)
            return;
    }
    // Saving comes first: an exception here skips the hand-over.
    ResultsRichEdit->SaveRtf(*fileName);
    HandOverSavedFile(*fileName);
}
