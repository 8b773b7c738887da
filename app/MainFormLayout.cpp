// Builds the main window's controls, actions and menu at their designed places and sizes.
#include "MainUnit.h"

#include "AppStrings.h"
#include "InstalledFont.h"
#include "ReportPage.h"
#include "RichEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QSvgWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

namespace {

template <class Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, int top) {
    auto* box = Place(new QCheckBox(caption, parent), name, 16, top, 41, 17);
    // The designed width leaves little room beside the box; a narrow gap keeps "AB =" whole.
    box->setStyleSheet(QStringLiteral("QCheckBox { spacing: 3px; }"));
    return box;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int left, int top, int width) {
    // The text is set once the box has its parent's font: a QLineEdit constructed with a text
    // shapes it first in the application's default font, a layout that is thrown away.
    auto* edit = Place(new QLineEdit(parent), name, left, top, width, 21);
    edit->setText(QStringLiteral("0"));
    return edit;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top,
                  int width, int height) {
    return Place(new QLabel(caption, parent), name, left, top, width, height);
}

// A push button that shows an action: its caption and enabled state follow the action, and a
// click triggers it.
void BindButtonToAction(QPushButton* button, QAction* action) {
    auto follow = [button, action] {
        button->setText(action->text());
        button->setEnabled(action->isEnabled());
    };
    follow();
    QObject::connect(action, &QAction::changed, button, follow);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
}

} // namespace

void TMainForm::CreateActions() {
    auto make = [this](const char* name, const QString& caption, const char* icon) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        if (icon)
            action->setIcon(QIcon(QString::fromLatin1(icon)));
        return action;
    };
    FileNewAction =
        make("FileNewAction", QString::fromUtf8(SFileNewAction), ":/images/filenew.svg");
    FileNewAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    FileSaveReportAction = make("FileSaveReportAction", QString::fromUtf8(SFileSaveReportAction),
                                ":/images/filesave.svg");
    FileSaveReportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    FileExitAction = make("FileExitAction", QString::fromUtf8(SFileExitAction), nullptr);
    HelpIndexAction =
        make("HelpIndexAction", QString::fromUtf8(SHelpIndexAction), ":/images/helpindex.svg");
    HelpIndexAction->setVisible(false);
    HelpAboutAction = make("HelpAboutAction", QString::fromUtf8(SHelpAboutAction), nullptr);
    SolveTriangleAction =
        make("SolveTriangleAction", QString::fromUtf8(SSolveTriangleAction), nullptr);
    // The shortcuts work wherever the focus is in the window.
    addActions({FileNewAction, FileSaveReportAction, FileExitAction, HelpAboutAction});
}

void TMainForm::CreateMenu() {
    FileMenuItem = menuBar()->addMenu(QString::fromUtf8(SFileMenuItem));
    FileMenuItem->setObjectName(QStringLiteral("FileMenuItem"));
    FileMenuItem->addAction(FileNewAction);
    FileMenuItem->addSeparator();
    FileMenuItem->addAction(FileSaveReportAction);
    FileMenuItem->addSeparator();
    FileMenuItem->addAction(FileExitAction);
    HelpMenuItem = menuBar()->addMenu(QString::fromUtf8(SHelpMenuItem));
    HelpMenuItem->setObjectName(QStringLiteral("HelpMenuItem"));
    HelpMenuItem->addAction(HelpIndexAction);
    HelpMenuItem->addAction(HelpAboutAction);
}

void TMainForm::CreateSourceDataPage() {
    QWidget* page = SourceDataTab;
    TriangleImage = Place(new QSvgWidget(QStringLiteral(":/images/triangle.svg"), page),
                          "TriangleImage", 8, 8, 185, 185);

    InputGroupBox = Place(new QGroupBox(QString::fromUtf8(SInputGroupBox), page), "InputGroupBox",
                          200, 0, 177, 281);
    QWidget* box = InputGroupBox;
    SideABCheckBox = MakeCheckBox(box, "SideABCheckBox", QString::fromUtf8(SSideABCheckBox), 24);
    SideABEdit = MakeEdit(box, "SideABEdit", 64, 24, 97);
    SideBCCheckBox = MakeCheckBox(box, "SideBCCheckBox", QString::fromUtf8(SSideBCCheckBox), 48);
    SideBCEdit = MakeEdit(box, "SideBCEdit", 64, 48, 97);
    SideACCheckBox = MakeCheckBox(box, "SideACCheckBox", QString::fromUtf8(SSideACCheckBox), 72);
    SideACEdit = MakeEdit(box, "SideACEdit", 64, 72, 97);

    AnglesMeasureLabel = MakeLabel(box, "AnglesMeasureLabel",
                                   QString::fromUtf8(SAnglesMeasureLabel), 16, 96, 36, 13);
    AnglesMeasureComboBox = Place(new QComboBox(box), "AnglesMeasureComboBox", 64, 96, 97, 21);
    AnglesMeasureComboBox->addItems(
        {QString::fromUtf8(SAnglesMeasureDegrees), QString::fromUtf8(SAnglesMeasureRadians)});

    // The angle captions are Greek letters in a larger face, 17 pixels high.
    AngleAlphaCheckBox =
        MakeCheckBox(box, "AngleAlphaCheckBox", QString::fromUtf8(SAngleAlphaCheckBox), 120);
    AngleAlphaEdit = MakeEdit(box, "AngleAlphaEdit", 64, 120, 97);
    AngleBetaCheckBox =
        MakeCheckBox(box, "AngleBetaCheckBox", QString::fromUtf8(SAngleBetaCheckBox), 144);
    AngleBetaEdit = MakeEdit(box, "AngleBetaEdit", 64, 144, 97);
    AngleGammaCheckBox =
        MakeCheckBox(box, "AngleGammaCheckBox", QString::fromUtf8(SAngleGammaCheckBox), 168);
    AngleGammaEdit = MakeEdit(box, "AngleGammaEdit", 64, 168, 97);
    QFont greek = font();
    greek.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    greek.setPixelSize(17);
    greek = WithInstalledFamily(greek);
    for (QCheckBox* angle : {AngleAlphaCheckBox, AngleBetaCheckBox, AngleGammaCheckBox})
        angle->setFont(greek);

    PointACheckBox = MakeCheckBox(box, "PointACheckBox", QString::fromUtf8(SPointACheckBox), 200);
    PointAXEdit = MakeEdit(box, "PointAXEdit", 64, 200, 41);
    LabelComma1 = MakeLabel(box, "LabelComma1", QString::fromUtf8(SLabelComma), 104, 208, 9, 13);
    PointAYEdit = MakeEdit(box, "PointAYEdit", 112, 200, 49);
    PointBCheckBox = MakeCheckBox(box, "PointBCheckBox", QString::fromUtf8(SPointBCheckBox), 224);
    PointBXEdit = MakeEdit(box, "PointBXEdit", 64, 224, 41);
    LabelComma2 = MakeLabel(box, "LabelComma2", QString::fromUtf8(SLabelComma), 104, 232, 9, 13);
    PointBYEdit = MakeEdit(box, "PointBYEdit", 112, 224, 49);
    PointCCheckBox = MakeCheckBox(box, "PointCCheckBox", QString::fromUtf8(SPointCCheckBox), 248);
    PointCXEdit = MakeEdit(box, "PointCXEdit", 64, 248, 41);
    LabelComma3 = MakeLabel(box, "LabelComma3", QString::fromUtf8(SLabelComma), 104, 256, 9, 13);
    PointCYEdit = MakeEdit(box, "PointCYEdit", 112, 248, 49);

    ApplicableMethodsLabel = MakeLabel(page, "ApplicableMethodsLabel",
                                       QString::fromUtf8(SApplicableMethodsLabel), 384, 8, 156, 13);
    ApplicableMethodsListBox =
        Place(new QListWidget(page), "ApplicableMethodsListBox", 384, 24, 217, 97);
    ApplicableMethodsListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    ApplicableMethodsListBox->setUniformItemSizes(true);
    ApplicableMethodsListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SolveTriangleButton = Place(new QPushButton(page), "SolveTriangleButton", 504, 128, 99, 25);
    BindButtonToAction(SolveTriangleButton, SolveTriangleAction);

    // Keyboard order: row by row, each check box before its edit boxes, the angle unit after
    // AC; then the list and the button.
    QWidget* order[] = {SideABCheckBox,
                        SideABEdit,
                        SideBCCheckBox,
                        SideBCEdit,
                        SideACCheckBox,
                        SideACEdit,
                        AnglesMeasureComboBox,
                        AngleAlphaCheckBox,
                        AngleAlphaEdit,
                        AngleBetaCheckBox,
                        AngleBetaEdit,
                        AngleGammaCheckBox,
                        AngleGammaEdit,
                        PointACheckBox,
                        PointAXEdit,
                        PointAYEdit,
                        PointBCheckBox,
                        PointBXEdit,
                        PointBYEdit,
                        PointCCheckBox,
                        PointCXEdit,
                        PointCYEdit,
                        ApplicableMethodsListBox,
                        SolveTriangleButton};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // What a screen reader says for each control: the parameter it stands for.
    const std::pair<QWidget*, const char*> spoken[] = {
        {SideABCheckBox, SSideABCheckBoxSpoken},
        {SideABEdit, SSideABEditSpoken},
        {SideBCCheckBox, SSideBCCheckBoxSpoken},
        {SideBCEdit, SSideBCEditSpoken},
        {SideACCheckBox, SSideACCheckBoxSpoken},
        {SideACEdit, SSideACEditSpoken},
        {AnglesMeasureComboBox, SAnglesMeasureComboBoxSpoken},
        {AngleAlphaCheckBox, SAngleAlphaCheckBoxSpoken},
        {AngleAlphaEdit, SAngleAlphaEditSpoken},
        {AngleBetaCheckBox, SAngleBetaCheckBoxSpoken},
        {AngleBetaEdit, SAngleBetaEditSpoken},
        {AngleGammaCheckBox, SAngleGammaCheckBoxSpoken},
        {AngleGammaEdit, SAngleGammaEditSpoken},
        {PointACheckBox, SPointACheckBoxSpoken},
        {PointAXEdit, SPointAXEditSpoken},
        {PointAYEdit, SPointAYEditSpoken},
        {PointBCheckBox, SPointBCheckBoxSpoken},
        {PointBXEdit, SPointBXEditSpoken},
        {PointBYEdit, SPointBYEditSpoken},
        {PointCCheckBox, SPointCCheckBoxSpoken},
        {PointCXEdit, SPointCXEditSpoken},
        {PointCYEdit, SPointCYEditSpoken},
        {ApplicableMethodsListBox, SApplicableMethodsListBoxSpoken},
        {SolveTriangleButton, SSolveTriangleButtonSpoken},
        {TriangleImage, STriangleImageSpoken},
    };
    for (const auto& [widget, name] : spoken)
        widget->setAccessibleName(QString::fromUtf8(name));
}

void TMainForm::CreateResultsPage() {
    // The report fills the page and follows the window's size.
    ResultsRichEdit = new RichEdit(ResultsTab);
    ResultsRichEdit->setObjectName(QStringLiteral("ResultsRichEdit"));
    // The page keeps the page font with all its families: the saved report names its first.
    ResultsRichEdit->setFont(PageFont());
    auto* layout = new QVBoxLayout(ResultsTab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ResultsRichEdit);
    ResultsRichEdit->setReadOnly(true);
    ResultsRichEdit->setLineWrapMode(QTextEdit::WidgetWidth);
    ResultsRichEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ResultsRichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}
