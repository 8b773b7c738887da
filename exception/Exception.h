#pragma once

#include <exception>
#include <string>

// Base of every exception of the programs: carries a UTF-8 message meant for the user.
class Exception : public std::exception {
public:
    explicit Exception(std::string Message);

    const std::string& Message() const { return FMessage; }
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
};
