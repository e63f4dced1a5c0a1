// Errors of the form-stream reader and writer.
#pragma once

#include "SysUtils.h"

#include <cstddef>

namespace Platform {

// Where something was found in a stored form: a byte offset into the data it was read from,
// and, for the readable text form, the 1-based line and column as well (0 when read from
// the binary form), since a person editing the text thinks in lines, not bytes.
struct TStoredPlace {
    std::size_t Offset = 0;
    int Line = 0;
    int Column = 0;

    // "byte 1234" or "line 12, column 5".
    String Describe() const;
};

// A stored form description that cannot be read, or a stored value that cannot be applied.
// The message names the place: "Error reading Form2.Duoflip1.Radius at byte 1234: <detail>".
class EReadError : public Exception {
public:
    using Exception::Exception;
    // Where is the dotted path of the object or property concerned, empty when not yet known.
    EReadError(const String& Where, const TStoredPlace& Place, const String& Detail);
};

// An object tree that cannot be written as a stored form:
// "Cannot write Form2.Duoflip1.OnText: <detail>".
class EWriteError : public Exception {
public:
    using Exception::Exception;
    EWriteError(const String& Where, const String& Detail);
};

} // namespace Platform
