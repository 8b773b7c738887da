// The smallest Qt Widgets program with a main window, as the yardstick for start-up.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(615, 420);
    window.show();
    return QApplication::exec();
}
