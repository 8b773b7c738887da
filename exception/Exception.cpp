/*
 * Takes the message by value and moves it into the exception.
 */
#include "Exception.h"

#include <utility>

Exception::Exception(std::string Message) : FMessage(std::move(Message)) {}
