// The framework's exception classes and its assertion.
#pragma once

#include "Types.h"

#include <stdexcept>

namespace Platform {

// Base of every error the framework raises; Message is what the user is shown.
class Exception : public std::runtime_error {
public:
    explicit Exception(const String& Message);
    String Message() const { return FMessage; }

private:
    String FMessage;
};

// Raised by Assert; the message reads "<message> (<unit>, line <n>)".
class EAssertionFailed : public Exception {
public:
    EAssertionFailed(const String& Message, const String& UnitName, int LineNumber);
};

// Raised when a named resource is missing from the program.
class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

// Raises EAssertionFailed with "Assertion failure" when Condition is false.
void Assert(bool Condition, const char* UnitName, int LineNumber);

} // namespace Platform
