/*
 * Builds the main window and keeps its method list in step with the check boxes. Construction
 * makes the actions, menu, status bar and two tab pages, connects the handlers, then creates the
 * solver and triggers the New action to reach the starting state. A toggled box leads to
 * UpdateMethodList, which writes the ticked parameters into the solver and refills the list from
 * what the solver then allows. AppException is installed as the exception handler for the window's
 * lifetime and shows the error in a message box.
 */
#include "MainUnit.h"

#include "AboutBoxUnit.h"
#include "AppStrings.h"
#include "ApplicationWindows.h"
#include "ExceptionHandler.h"
#include "InstalledFont.h"
#include "MessageBox.h"
#include "ReportPage.h"
#include "ReportStrings.h"
#include "RichEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm"));
    // The program's title: the window's caption, which taskbars show, and the name of the
    // window when it is minimised. No other window's caption carries it.
    setWindowTitle(QString::fromUtf8(SMainForm));
    setWindowIconText(windowTitle());
    setFont(WithInstalledFamily(PageFont()));

    CreateActions();
    CreateMenu();
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    // The same 19 pixels are added to the window height in the resize below, so the two must
    // change together.
    StatusBar->setFixedHeight(19);
    setStatusBar(StatusBar);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // Made without a parent: addTab hands both pages to the tab widget, which then owns them.
    SourceDataTab = new QWidget;
    SourceDataTab->setObjectName(QStringLiteral("SourceDataTab"));
    ResultsTab = new QWidget;
    ResultsTab->setObjectName(QStringLiteral("ResultsTab"));
    PageControl->addTab(SourceDataTab, QString::fromUtf8(SSourceDataTab));
    PageControl->addTab(ResultsTab, QString::fromUtf8(SResultsTab));
    setCentralWidget(PageControl);
    CreateSourceDataPage();
    CreateResultsPage();

    // The page control gets 615 x 368 and the status bar 19 below the menu.
    resize(615, menuBar()->sizeHint().height() + 368 + 19);
    move(192, 103);

    // Needs the controls and actions made above, and must precede FormCreate, whose trigger of the
    // New action would otherwise reach no handler.
    ConnectHandlers();
    Guarded(this, [this] { FormCreate(this); })();
}

TMainForm::~TMainForm() {
    // Runs while the child controls still exist; the base class deletes them only after this body.
    FormDestroy(this);
}

void TMainForm::ConnectHandlers() {
    auto onTriggered = [this](QAction* action, void (TMainForm::*handler)(QObject*)) {
        connect(action, &QAction::triggered, this,
                Guarded(action, [this, action, handler] { (this->*handler)(action); }));
    };
    onTriggered(FileNewAction, &TMainForm::FileNewActionExecute);
    onTriggered(FileSaveReportAction, &TMainForm::FileSaveReportActionExecute);
    onTriggered(FileExitAction, &TMainForm::FileExitActionExecute);
    onTriggered(HelpAboutAction, &TMainForm::HelpAboutActionExecute);
    onTriggered(SolveTriangleAction, &TMainForm::SolveTriangleActionExecute);

    // A check box's handler runs whenever its state changes, by the user or from code.
    for (size_t i = 0; i < ParameterCount; ++i) {
        QCheckBox* box = ParameterBox(i);
        connect(box, &QCheckBox::toggled, this,
                Guarded(box, [this, box] { OnChangeDefinedParametersList(box); }));
    }
    // textChanged also fires when code sets a different text, so resetting a box from 5 to 0 runs
    // SomeEditChange too.
    for (size_t i = 0; i < NumberCount; ++i) {
        QLineEdit* edit = NumberEdit(i);
        connect(edit, &QLineEdit::textChanged, this,
                Guarded(edit, [this, edit] { SomeEditChange(edit); }));
    }
}

void TMainForm::FormCreate(QObject*) {
    SetExceptionHandler(
        [this](QObject* Sender, const std::exception& E) { AppException(Sender, E); });
    // Must exist before the New action runs, since UpdateMethodList dereferences it.
    FSolver = std::make_unique<TKelvora>();
    FileNewAction->trigger();
}

void TMainForm::FormDestroy(QObject*) {
    FSolver.reset();
    // The installed handler captures this window, so it must not outlive it.
    SetExceptionHandler(nullptr);
}

void TMainForm::FileNewActionExecute(QObject*) {
    for (size_t i = 0; i < ParameterCount; ++i)
        ParameterBox(i)->setChecked(false);
    for (size_t i = 0; i < NumberCount; ++i)
        NumberEdit(i)->setText(QStringLiteral("0"));
    // Unticking a box that is already clear emits no signal, so with none ticked this call alone
    // fills the list.
    UpdateMethodList();
    AnglesMeasureComboBox->setCurrentIndex(0);
    ResultsRichEdit->Clear();
}

void TMainForm::FileExitActionExecute(QObject*) {
    close();
}

void TMainForm::HelpAboutActionExecute(QObject*) {
    AboutBox = new TAboutBox();
    OwnByApplication(AboutBox);
    AboutBox->exec();
}

void TMainForm::OnChangeDefinedParametersList(QObject*) {
    UpdateMethodList();
}

GivenParameters TMainForm::CheckedParameters() const {
    GivenParameters given;
    for (size_t i = 0; i < given.size(); ++i)
        given[i] = ParameterBox(i)->isChecked();
    return given;
}

void TMainForm::UpdateMethodList() {
    // Comes first because ApplicableMethods works from the solver, not from the check boxes.
    SetDefined(CheckedParameters(), *FSolver);
    ApplicableMethodsListBox->clear();
    for (const TSolveMethod method : ApplicableMethods(*FSolver)) {
        auto* item = new QListWidgetItem(MethodName(method));
        item->setData(Qt::UserRole, int(method));
        ApplicableMethodsListBox->addItem(item);
    }
    // Taken before the placeholder is added: with no methods the count is 0 here but 1 afterwards,
    // and the list and the solve action would stay enabled.
    const bool empty = ApplicableMethodsListBox->count() == 0;
    if (empty) {
        auto* placeholder = new QListWidgetItem(QString::fromUtf8(SNotEnoughData));
        placeholder->setData(Qt::UserRole, 0);
        ApplicableMethodsListBox->addItem(placeholder);
    }
    ApplicableMethodsListBox->setEnabled(!empty);
    SolveTriangleAction->setEnabled(!empty);
}

void TMainForm::AppException(QObject*, const std::exception& E) {
    ShowMessageBox(MessageBoxKind::Error,
                   QString::fromUtf8(SInternalError).arg(QString::fromUtf8(E.what())),
                   MessageBoxButtons::Ok);
}
