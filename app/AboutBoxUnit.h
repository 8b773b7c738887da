#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

// The About window: the program's name and version above its description, a formatted
// document kept among the program's resources. Shown modally, it returns 1 when closed with
// OKButton and 2 when closed by the caption; closing hides it.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QPushButton* OKButton = nullptr;
    QTextEdit* AboutBoxRichEdit = nullptr;
    QLabel* ProgramNameLabel = nullptr;

    // Loads the description from the resource ":/RTF/AboutBoxText".
    void FormCreate(QObject* Sender);

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void ConnectControls();
};

// The About window the About command created last.
extern TAboutBox* AboutBox;
