// The solve command, the report it appends and saving the report.
#include "MainUnit.h"

#include "AppStrings.h"
#include "CheckedMath.h"
#include "LocaleNumbers.h"
#include "MessageBox.h"
#include "ReportFormat.h"
#include "RichEdit.h"
#include "SaveFileDialog.h"

#include <QFileInfo>
#include <QListWidget>

namespace {

constexpr int ReportSize = 10;
const QColor ReportColor(0, 0, 0);
constexpr long double RadiansToDegrees = 180.0L / Pi;

} // namespace

void TMainForm::SolveTriangleActionExecute(QObject*) {
    if (!ReadSourceData())
        return;
    if (ApplicableMethodsListBox->selectedItems().isEmpty())
        ApplicableMethodsListBox->setCurrentRow(0);
    const QListWidgetItem* selected = ApplicableMethodsListBox->selectedItems().constFirst();
    FSolver->Solve(TSolveMethod(selected->data(Qt::UserRole).toInt()));
    ShowReport();
}

void TMainForm::AddReportLine(const QString& Line, bool Bold, int Size, const QColor& Color) {
    ResultsRichEdit->SetAttributes(Bold, Size, Color);
    ResultsRichEdit->AppendLine(Line);
}

void TMainForm::AddReportLineFmt(const char* Format, std::initializer_list<ReportArg> Args,
                                 bool Bold, int Size, const QColor& Color) {
    AddReportLine(FormatReport(QString::fromUtf8(Format), Args, DecimalSeparator()), Bold, Size,
                  Color);
}

void TMainForm::ShowReport() {
    const TKelvora& s = *FSolver;
    auto line = [this](const char* format, std::initializer_list<ReportArg> args = {}) {
        AddReportLineFmt(format, args, false, ReportSize, ReportColor);
    };
    auto heading = [this](const char* text) {
        AddReportLine(QString::fromUtf8(text), true, ReportSize, ReportColor);
    };
    // Degrees with the engine's checked arithmetic: an overflow is an error, not a number.
    auto degrees = [](long double radians) {
        return (CheckedReal(radians) * RadiansToDegrees).Value();
    };

    heading("Дано:");
    if (s.DefinedA && s.InputA)
        line("\tТочка A = (%f, %f)", {s.AX, s.AY});
    if (s.DefinedB && s.InputB)
        line("\tТочка B = (%f, %f)", {s.BX, s.BY});
    if (s.DefinedC && s.InputC)
        line("\tТочка C = (%f, %f)", {s.CX, s.CY});
    if (s.DefinedAB && s.InputAB)
        line("\tAB = %f", {s.AB});
    if (s.DefinedBC && s.InputBC)
        line("\tBC = %f", {s.BC});
    if (s.DefinedAC && s.InputAC)
        line("\tAC = %f", {s.AC});
    if (s.DefinedAlpha && s.InputAlpha)
        line("\tAlpha = %f градусов", {degrees(s.Alpha)});
    if (s.DefinedBeta && s.InputBeta)
        line("\tBeta = %f градусов", {degrees(s.Beta)});
    if (s.DefinedGamma && s.InputGamma)
        line("\tGamma = %f градусов", {degrees(s.Gamma)});
    line("");

    const int method =
        ApplicableMethodsListBox->selectedItems().constFirst()->data(Qt::UserRole).toInt();
    const std::string_view name = SolveMethodNames.at(method);
    line("Решаем треугольник используя метод решения %s",
         {QString::fromUtf8(name.data(), qsizetype(name.size()))});
    line("");

    heading("Результаты:");
    if (!s.InputAB)
        line("\tAB = %f", {s.AB});
    if (!s.InputBC)
        line("\tBC = %f", {s.BC});
    if (!s.InputAC)
        line("\tAC = %f", {s.AC});
    if (!s.InputAlpha)
        line("\tAlpha = %f градусов", {degrees(s.Alpha)});
    if (!s.InputBeta)
        line("\tBeta = %f градусов", {degrees(s.Beta)});
    if (!s.InputGamma)
        line("\tGamma = %f градусов", {degrees(s.Gamma)});
    line("\tПериметр треугольника = %f", {s.Perimeter});
    line("\tПлощадь треугольника = %f", {s.Area});
    line("\tРадиус вписанной окружности = %f", {s.InRadius});
    line("\tРадиус описанной окружности = %f", {s.CircumRadius});
    line("");
}

void TMainForm::FileSaveReportActionExecute(QObject*) {
    const std::optional<QString> fileName = AskSaveFileName(this);
    if (!fileName)
        return;
    if (QFileInfo::exists(*fileName)) {
        const MessageBoxAnswer answer = ShowMessageBox(
            MessageBoxKind::Confirmation, QString::fromUtf8(SOverwriteFile).arg(*fileName),
            MessageBoxButtons::YesNoCancel);
        if (answer != MessageBoxAnswer::Yes)
            return;
    }
    ResultsRichEdit->SaveRtf(*fileName);
}
