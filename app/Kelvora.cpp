#include "GuardedApplication.h"
#include "MainUnit.h"
#include "QtTranslations.h"

int main(int argc, char* argv[]) {
    GuardedApplication application(argc, argv);
    InstallQtTranslations(application);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/kelvora.svg")));
    TMainForm MainForm;
    MainForm.show();
    return QApplication::exec();
}
