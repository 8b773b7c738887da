// An empty main window with the same probe: a second yardstick, below the window with a line of
// text, for it never starts the font system before it is shown.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(615, 420);
    window.show();
    return QApplication::exec();
}
