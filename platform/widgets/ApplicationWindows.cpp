#include "ApplicationWindows.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace {

// A child of the application object holding the windows it owns. Its destructor deletes them.
// It is deleted at the start of the application object's destruction (a post routine), while
// the application still serves widgets, and otherwise with the application's children.
class WindowOwner : public QObject {
public:
    explicit WindowOwner(QObject* application) : QObject(application) {
        setObjectName(QStringLiteral("ApplicationWindows"));
    }
    ~WindowOwner() override {
        for (const QPointer<QWidget>& window : FWindows)
            delete window.data();
    }
    WindowOwner(const WindowOwner&) = delete;
    WindowOwner& operator=(const WindowOwner&) = delete;

    void Add(QWidget* window) { FWindows.append(window); }

private:
    QList<QPointer<QWidget>> FWindows;
};

QPointer<WindowOwner>& Owner() {
    static QPointer<WindowOwner> owner;
    return owner;
}

void DeleteOwner() {
    delete Owner().data();
}

} // namespace

void OwnByApplication(QWidget* window) {
    if (!Owner()) {
        Owner() = new WindowOwner(QCoreApplication::instance());
        qAddPostRoutine(DeleteOwner);
    }
    Owner()->Add(window);
}
