#include "AboutBoxUnit.h"

#include "AppStrings.h"
#include "ExceptionHandler.h"
#include "PaperTextEdit.h"
#include "ProjectVersion.h"
#include "RtfResource.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>

TAboutBox* AboutBox = nullptr;

namespace {

constexpr int OkResult = 1;
constexpr int CancelResult = 2;

// "Liberation Sans" has the metrics of the fonts the window was designed with.
QFont DesignFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    CreateControls();
    ConnectControls();
    Guarded(this, [this] { FormCreate(this); })();
}

void TAboutBox::CreateControls() {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QString::fromUtf8(SAboutBox));
    setFont(DesignFont(11, false));
    setFixedSize(419, 263);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    // Created first, the button is first in the tab order and holds the focus on opening.
    OKButton = new QPushButton(QString::fromUtf8(SOKButton), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(336, 232, 75, 25);
    OKButton->setAutoDefault(false);
    OKButton->setDefault(false);

    AboutBoxRichEdit = new PaperTextEdit(this);
    AboutBoxRichEdit->setObjectName(QStringLiteral("AboutBoxRichEdit"));
    AboutBoxRichEdit->setGeometry(0, 32, 419, 193);
    AboutBoxRichEdit->setReadOnly(true);
    AboutBoxRichEdit->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                              Qt::TextSelectableByKeyboard);
    AboutBoxRichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    AboutBoxRichEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AboutBoxRichEdit->setLineWrapMode(QTextEdit::WidgetWidth);

    ProgramNameLabel =
        new QLabel(QStringLiteral("Kelvora ") + QString::fromLatin1(ProjectVersion), this);
    ProgramNameLabel->setObjectName(QStringLiteral("ProgramNameLabel"));
    ProgramNameLabel->setFont(DesignFont(19, true));
    ProgramNameLabel->setForegroundRole(QPalette::WindowText);
    ProgramNameLabel->move(8, 4);
    ProgramNameLabel->adjustSize();

    setTabOrder(OKButton, AboutBoxRichEdit);
    OKButton->setFocus();
}

void TAboutBox::ConnectControls() {
    connect(OKButton, &QPushButton::clicked, this, [this] { done(OkResult); });
}

void TAboutBox::FormCreate(QObject* Sender) {
    Q_UNUSED(Sender);
    LoadRtfResource(QStringLiteral(":/RTF/AboutBoxText"), *AboutBoxRichEdit->document());
    AboutBoxRichEdit->moveCursor(QTextCursor::Start); // shown from its beginning
}

// Closing by the caption, the system menu or Alt+F4 ends with the cancel result.
void TAboutBox::reject() {
    done(CancelResult);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept(); // no button is the cancel button
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The focused button is pressed by Enter as by Space, though none is the default.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            button->click();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* desktop = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(desktop->availableGeometry().center());
        move(frame.topLeft());
    }
}
