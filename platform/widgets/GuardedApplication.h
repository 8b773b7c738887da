#pragma once

#include <QApplication>

// The last net under the application-wide exception handler: an exception that leaves any event
// handler without passing through Guarded() is reported here instead of crossing Qt's event loop.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};
