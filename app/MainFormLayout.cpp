// Builds the main window's controls, actions and menu at their designed places and sizes.
#include "MainUnit.h"

#include "AppStrings.h"
#include "BuiltImages.h"
#include "DeferredIcon.h"
#include "InkPicture.h"
#include "InstalledFont.h"
#include "ReportPage.h"
#include "RichEdit.h"
#include "SourceDataLayout.h"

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
#include <QTabWidget>
#include <QVBoxLayout>
#include <variant>

namespace {

namespace Layout = SourceDataLayout;

template <class Widget> Widget* Place(Widget* widget, const Layout::Control& row) {
    widget->setObjectName(QString::fromLatin1(row.Name));
    widget->setGeometry(row.Place);
    return widget;
}

QString CaptionOf(const Layout::Control& row) {
    return QString::fromUtf8(row.Caption);
}

QCheckBox* MakeCheckBox(const Layout::Control& row, QWidget* parent) {
    auto* box = Place(new QCheckBox(CaptionOf(row), parent), row);
    // The designed width leaves little room beside the box; a narrow gap keeps "AB =" whole.
    box->setStyleSheet(QStringLiteral("QCheckBox { spacing: 3px; }"));
    return box;
}

QLineEdit* MakeEdit(const Layout::Control& row, QWidget* parent) {
    // The text is set once the box has its parent's font: a QLineEdit constructed with a text
    // shapes it first in the application's default font, a layout that is thrown away.
    auto* edit = Place(new QLineEdit(parent), row);
    edit->setText(QStringLiteral("0"));
    return edit;
}

QComboBox* MakeUnitBox(const Layout::Control& row, QWidget* parent) {
    auto* box = Place(new QComboBox(parent), row);
    box->addItems(
        {QString::fromUtf8(SAnglesMeasureDegrees), QString::fromUtf8(SAnglesMeasureRadians)});
    return box;
}

QListWidget* MakeMethodList(const Layout::Control& row, QWidget* parent) {
    auto* list = Place(new QListWidget(parent), row);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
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

// The angle captions are Greek letters in a larger serif face, 17 pixels high.
QFont AngleCaptionFont(QFont font) {
    font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    font.setPixelSize(17);
    return WithInstalledFamily(font);
}

// What the page's controls take from the window.
struct PageContext {
    QFont AngleFont;
    QAction* SolveAction;
};

// Makes the row's control in its parent, with the touches its kind needs.
QWidget* MakeControl(const Layout::Control& row, QWidget* parent, const PageContext& context) {
    switch (row.Type) {
    case Layout::Image:
        return Place(new InkPicture(TrianglePicture(), parent), row);
    case Layout::Group:
        return Place(new QGroupBox(CaptionOf(row), parent), row);
    case Layout::Label:
        return Place(new QLabel(CaptionOf(row), parent), row);
    case Layout::CheckBox:
        return MakeCheckBox(row, parent);
    case Layout::AngleCheckBox: {
        QCheckBox* box = MakeCheckBox(row, parent);
        box->setFont(context.AngleFont);
        return box;
    }
    case Layout::Edit:
        return MakeEdit(row, parent);
    case Layout::UnitBox:
        return MakeUnitBox(row, parent);
    case Layout::MethodList:
        return MakeMethodList(row, parent);
    case Layout::SolveButton: {
        auto* button = Place(new QPushButton(parent), row);
        BindButtonToAction(button, context.SolveAction);
        return button;
    }
    }
    return nullptr;
}

// Stores a control in the member of its type; the table's rows pair each kind with that type.
template <class Widget> void Fill(Widget*& member, QWidget* control) {
    member = static_cast<Widget*>(control);
}

} // namespace

void TMainForm::CreateActions() {
    auto make = [this](const char* name, const QString& caption, const char* icon = nullptr,
                       const QByteArray& rendered = QByteArray()) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        if (icon)
            action->setIcon(DeferredIcon::Make(QString::fromLatin1(icon), rendered));
        return action;
    };
    FileNewAction = make("FileNewAction", QString::fromUtf8(SFileNewAction), ":/images/filenew.svg",
                         FileNewIconPixmaps());
    FileNewAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    FileSaveReportAction = make("FileSaveReportAction", QString::fromUtf8(SFileSaveReportAction),
                                ":/images/filesave.svg", FileSaveIconPixmaps());
    FileSaveReportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    FileExitAction = make("FileExitAction", QString::fromUtf8(SFileExitAction));
    HelpIndexAction = make("HelpIndexAction", QString::fromUtf8(SHelpIndexAction),
                           ":/images/helpindex.svg", HelpIndexIconPixmaps());
    HelpIndexAction->setVisible(false);
    HelpAboutAction = make("HelpAboutAction", QString::fromUtf8(SHelpAboutAction));
    SolveTriangleAction = make("SolveTriangleAction", QString::fromUtf8(SSolveTriangleAction));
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
    const PageContext context{AngleCaptionFont(font()), SolveTriangleAction};
    QList<QWidget*> keyboardOrder;
    for (const Layout::Control& row : Layout::Controls) {
        QWidget* parent = row.Parent == Layout::Page ? SourceDataTab : InputGroupBox;
        QWidget* control = MakeControl(row, parent, context);
        std::visit([this, control](auto member) { Fill(this->*member, control); }, row.Filled);
        if (row.Spoken)
            control->setAccessibleName(QString::fromUtf8(row.Spoken));
        if (control->focusPolicy() & Qt::TabFocus)
            keyboardOrder.append(control);
    }
    // Tab visits the controls that take focus in the table's order.
    for (qsizetype i = 1; i < keyboardOrder.size(); ++i)
        setTabOrder(keyboardOrder[i - 1], keyboardOrder[i]);
}

QCheckBox* TMainForm::ParameterBox(size_t parameter) const {
    return this->*Layout::ParameterBoxes[parameter];
}

QLineEdit* TMainForm::NumberEdit(size_t number) const {
    return this->*Layout::NumberEdits[number];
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
