/*
 * Runs Qt's event delivery inside a catch-all; an event whose handler throws is returned as not
 * handled.
 */
#include "GuardedApplication.h"

#include "ExceptionHandler.h"

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleCurrentException(receiver);
        return false;
    }
}
