#include "ExceptionHandler.h"

#include "Exception.h"
#include "MessageBox.h"

#include <QString>

namespace {

ExceptionHandler& InstalledHandler() {
    static ExceptionHandler handler;
    return handler;
}

// Without an installed handler the program still tells the user what went wrong.
void DefaultReport(const std::exception& error) {
    ShowMessageBox(MessageBoxKind::Error, QString::fromUtf8(error.what()), MessageBoxButtons::Ok);
}

void Report(QObject* sender, const std::exception& error) {
    if (InstalledHandler())
        InstalledHandler()(sender, error);
    else
        DefaultReport(error);
}

} // namespace

void SetExceptionHandler(ExceptionHandler handler) {
    InstalledHandler() = std::move(handler);
}

void HandleCurrentException(QObject* sender) noexcept {
    try {
        try {
            throw;
        } catch (const std::exception& error) {
            Report(sender, error);
        } catch (...) {
            Report(sender, Exception("Unknown exception"));
        }
    } catch (...) {
        // The reporter itself failed; there is nobody left to tell, and the event loop must
        // not see the exception.
    }
}
