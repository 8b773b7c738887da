#pragma once

#include "Exception.h"

#include <string>

// Raised when a document stored among the program's resources cannot be opened or read.
class ResourceError : public Exception {
public:
    explicit ResourceError(const std::string& message) : Exception(message) {}
};
