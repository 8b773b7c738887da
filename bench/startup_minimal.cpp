// The yardstick for start-up: the smallest Qt Widgets main window that shows a line of text, a
// QLabel with a Cyrillic line in the report page's font, as Kelvora's window takes it. Unlike an
// empty window, it starts the font system and lays out and draws text before it is shown.
#include "InstalledFont.h"
#include "ReportPage.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setFont(WithInstalledFamily(PageFont()));
    window.setCentralWidget(
        new QLabel(QString::fromUtf8("Решаем треугольник по трём сторонам"), &window));
    window.resize(615, 420);
    window.show();
    return QApplication::exec();
}
