#pragma once

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

class QObject;

// The application-wide exception handler. No exception may cross Qt's event loop, so every
// handler the windows connect goes through Guarded(), which catches whatever the handler throws
// and passes it to the installed handler; with none installed the default report is shown.
using ExceptionHandler = std::function<void(QObject* sender, const std::exception& error)>;

void SetExceptionHandler(ExceptionHandler handler);

// Reports the exception being handled; call it only inside a catch block.
void HandleCurrentException(QObject* sender) noexcept;

// Wraps a handler so that an exception leaving it goes to the application-wide handler. The
// signal's arguments are passed on when the handler takes them and dropped otherwise.
template <class Handler> auto Guarded(QObject* sender, Handler handler) {
    return [sender, handler = std::move(handler)](auto&&... args) {
        try {
            if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>)
                handler(std::forward<decltype(args)>(args)...);
            else
                handler();
        } catch (...) {
            HandleCurrentException(sender);
        }
    };
}
