#pragma once

#include "Exception.h"

#include <string>

// Raised when an RTF document cannot be read: not RTF at all, cut off, nested too deeply, or
// carrying data that runs past its end. The message is meant for the user.
class RtfError : public Exception {
public:
    explicit RtfError(const std::string& message) : Exception(message) {}
};
