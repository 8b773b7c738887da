#pragma once

#include "KelvoraEngine.h"
#include "TriangleInput.h"

#include <QColor>
#include <QList>
#include <QMainWindow>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class InkPicture;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QWidget;
class RichEdit;
struct ReportRow;

// The main window of Kelvora: the source-data page with the check boxes and edit boxes of the
// nine parameters, the list of methods they allow and the solve button; the results page with
// the report; the menu and its actions.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Controls, under the names the program and its tests use.
    QTabWidget* PageControl;
    QWidget* SourceDataTab;
    QWidget* ResultsTab;
    QStatusBar* StatusBar;
    InkPicture* TriangleImage;
    QGroupBox* InputGroupBox;
    QCheckBox* SideABCheckBox;
    QCheckBox* SideBCCheckBox;
    QCheckBox* SideACCheckBox;
    QCheckBox* AngleAlphaCheckBox;
    QCheckBox* AngleBetaCheckBox;
    QCheckBox* AngleGammaCheckBox;
    QCheckBox* PointACheckBox;
    QCheckBox* PointBCheckBox;
    QCheckBox* PointCCheckBox;
    QLineEdit* SideABEdit;
    QLineEdit* SideBCEdit;
    QLineEdit* SideACEdit;
    QLineEdit* AngleAlphaEdit;
    QLineEdit* AngleBetaEdit;
    QLineEdit* AngleGammaEdit;
    QLineEdit* PointAXEdit;
    QLineEdit* PointAYEdit;
    QLineEdit* PointBXEdit;
    QLineEdit* PointBYEdit;
    QLineEdit* PointCXEdit;
    QLineEdit* PointCYEdit;
    QLabel* LabelComma1;
    QLabel* LabelComma2;
    QLabel* LabelComma3;
    QLabel* AnglesMeasureLabel;
    QComboBox* AnglesMeasureComboBox;
    QLabel* ApplicableMethodsLabel;
    QListWidget* ApplicableMethodsListBox;
    QPushButton* SolveTriangleButton;
    RichEdit* ResultsRichEdit;

    QAction* FileNewAction;
    QAction* FileSaveReportAction;
    QAction* FileExitAction;
    QAction* HelpIndexAction;
    QAction* HelpAboutAction;
    QAction* SolveTriangleAction;

    QMenu* FileMenuItem;
    QMenu* HelpMenuItem;

    // The solver, for tests that look at what the window wrote into it.
    const TKelvora& Solver() const { return *FSolver; }

private:
    void CreateActions();
    void CreateMenu();
    void CreateSourceDataPage();
    void CreateResultsPage();
    void ConnectHandlers();

    void FormCreate(QObject* Sender);
    void FormDestroy(QObject* Sender);
    void FileNewActionExecute(QObject* Sender);
    void FileExitActionExecute(QObject* Sender);
    void FileSaveReportActionExecute(QObject* Sender);
    void HelpAboutActionExecute(QObject* Sender);
    void SolveTriangleActionExecute(QObject* Sender);
    void OnChangeDefinedParametersList(QObject* Sender);
    void SomeEditChange(QObject* Sender);
    void UpdateMethodList();
    void AppException(QObject* Sender, const std::exception& E);

    // The check box of a parameter and the edit box of a number, by their places in the
    // parameter table's order.
    QCheckBox* ParameterBox(size_t parameter) const;
    QLineEdit* NumberEdit(size_t number) const;
    // The nine check boxes' states, in the parameter table's order.
    GivenParameters CheckedParameters() const;
    bool ReadSourceData();

    void ShowReport();
    void AddReportLine(const QString& Line, bool Bold, int Size, const QColor& Color);
    // The row's format filled with its arguments, shown with its attributes.
    void AddReportLineFmt(const ReportRow& Row);

    std::unique_ptr<TKelvora> FSolver;
};
