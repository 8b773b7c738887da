#include "GuardedApplication.h"
#include "MainUnit.h"

int main(int argc, char* argv[]) {
    GuardedApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Решение треугольников"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/kelvora.svg")));
    TMainForm MainForm;
    MainForm.show();
    return QApplication::exec();
}
