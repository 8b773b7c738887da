#pragma once

#include "Exception.h"

// Input the program refuses: a number that cannot be read, an unknown parameter, method or
// column, a usage error.
class EBadInput : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be opened, read or written.
class EFileError : public Exception {
public:
    using Exception::Exception;
};
