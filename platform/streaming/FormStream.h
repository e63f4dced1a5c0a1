// Stored form descriptions: the object tree a form is built from, read from and written to
// the binary form stream and its readable text form.
//
// This layer is generic: it knows the encoding, not the classes. Turning a stored tree into
// live objects (class lookup, property setters, range checks) belongs to the form loader,
// which names its own errors through EReadError and the places kept here.
#pragma once

#include "FormStreamErrors.h"
#include "Types.h"

#include <QByteArray>

#include <cstdint>
#include <variant>
#include <vector>

namespace Platform {

// An identifier value: an enumeration member's name or a named constant ("clWhite").
struct TStoredIdent {
    String Name;
    friend bool operator==(const TStoredIdent&, const TStoredIdent&) = default;
};

// A set value: its members' names, in stored order ("[fsBold]").
struct TStoredSet {
    std::vector<String> Members;
    friend bool operator==(const TStoredSet&, const TStoredSet&) = default;
};

// One stored value. The three integer encodings are one kind: only the number matters, and
// the writer always picks the narrowest encoding that holds it. Strings are single-byte
// characters in the stream, so only Latin-1 text can be stored.
using TStoredValue = std::variant<std::int32_t, bool, String, TStoredIdent, TStoredSet>;

struct TStoredProperty {
    String Name; // may address a sub-object's property: "Font.Color"
    TStoredValue Value;
    TStoredPlace Place; // where the property's name begins
};

struct TStoredObject {
    String ClassName;
    String Name; // empty for an unnamed object
    std::vector<TStoredProperty> Properties; // in stored order, which is assignment order
    std::vector<TStoredObject> Children;
    TStoredPlace Place; // where the object's record begins
};

// Objects nest no deeper than this (the root is level 1); deeper data is rejected as damaged
// rather than followed, so hostile input cannot exhaust the stack.
inline constexpr int MaxStoredDepth = 32;

// The binary form stream, signature "TPF0".
bool IsBinaryForm(const QByteArray& Data);
TStoredObject ReadBinaryForm(const QByteArray& Data);
QByteArray WriteBinaryForm(const TStoredObject& Root);

// The readable text form: "object Form2: TForm2", "  Left = 0", ..., "end".
TStoredObject ReadTextForm(const QByteArray& Text);
QByteArray WriteTextForm(const TStoredObject& Root);

// How messages name an object below its owner: "Form2.Duoflip1". An unnamed object is named
// by its class. OwnerPath is empty for the root.
String StoredObjectPath(const String& OwnerPath, const TStoredObject& Object);
// "Form2.Duoflip1.Radius".
String StoredPropertyPath(const String& ObjectPath, const TStoredProperty& Property);

} // namespace Platform
