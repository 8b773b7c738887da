// Kelvora's start-up as the program does it, reporting once the main window is shown.
#include "MainUnit.h"
#include "QtTranslations.h"
#include "StartupProbe.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    InstallQtTranslations(application);
    TMainForm MainForm;
    MainForm.show();
    ReportWhenExposed(MainForm);
    return QApplication::exec();
}
