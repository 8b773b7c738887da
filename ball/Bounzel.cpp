#include "QtTranslations.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    InstallQtTranslations(application);
    TForm1 window;
    Form1 = &window;
    window.show();
    return application.exec();
}
