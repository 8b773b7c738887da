// A Qt Widgets window for the browser checks and the web benchmark: a label with Cyrillic and
// Greek text, a line edit and a button that changes the label. It fills the page's canvas, and
// its widgets sit at fixed places, so that a check can click and look at known coordinates
// (tests/web/check_minimal.mjs lists them).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // A steady cursor: the line edit's pixels change only when its text does.
    QApplication::setCursorFlashTime(0);
    QWidget window;
    auto* label = new QLabel(QString::fromUtf8("Привет, αβγ"), &window);
    label->setGeometry(20, 20, 300, 40);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(20, 80, 300, 32);
    auto* button = new QPushButton(QString::fromUtf8("Нажми"), &window);
    button->setGeometry(20, 140, 140, 36);
    QObject::connect(button, &QPushButton::clicked, label,
                     [label] { label->setText(QString::fromUtf8("Нажато: ΩΨ")); });
    edit->setFocus();
    window.showFullScreen();
    return QApplication::exec();
}
