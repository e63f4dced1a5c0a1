// Rules that the binary and text forms of a stored form share, so that whatever one reader
// accepts both writers can write and both readers read back unchanged.
#pragma once

#include "FormStream.h"

#include <QByteArray>

#include <cstdint>

namespace Platform::FormStreamRules {

// The first bytes of every binary form stream.
inline const QByteArray BinarySignature = QByteArrayLiteral("TPF0");

// Names and strings are stored as one length byte and that many single-byte characters.
inline constexpr int MaxShortString = 255;

// The value tags of the binary stream, in the framework's value-type numbering.
enum TValueType : std::uint8_t {
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaSet = 11,
};

// A letter or underscore, then letters, digits and underscores, at most MaxShortString
// characters, and none of the text form's words ("object", "end", "True", "False"): an
// identifier spelt like one of those would read back from text as something else.
bool IsIdentifier(QStringView S);
// Identifiers joined by dots: "Font.Color".
bool IsPropertyName(const String& S);

// Why S cannot be stored as a short string, or an empty string when it can.
String ShortStringFault(const String& S);

// S as the text form writes a string: printable ASCII in single quotes with '' for a quote,
// every other character as #<code>. Messages quote names and strings the same way, which
// also keeps them on one line.
String StringLiteral(const String& S);

// "'T A' is not a valid class name": how every reader and writer refuses a name.
String InvalidName(const String& Name, const String& What);

// Throws EWriteError naming the first element of Root that the stream cannot hold, so that
// a writer never starts output it cannot finish.
void CheckWritable(const TStoredObject& Root);

} // namespace Platform::FormStreamRules
