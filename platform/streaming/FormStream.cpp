// What the binary and text forms share: places and errors, paths, naming rules, and the
// check that a tree can be written at all.
#include "FormStream.h"
#include "FormStreamRules.h"

#include <QStringList>
#include <QStringTokenizer>

#include <algorithm>

namespace Platform {

namespace {

// Plain ASCII ranges, so an accented letter such as "é" is refused in a name although a stored
// string may hold it.
bool IsIdentStart(QChar C)
{
    return (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z') || C == u'_';
}

bool IsIdentChar(QChar C)
{
    return IsIdentStart(C) || (C >= u'0' && C <= u'9');
}

} // namespace

// The binary reader leaves the line at 0 and fills in the offset, so a positive line marks a place
// in the text form.
String TStoredPlace::Describe() const
{
    if (Line > 0)
        return QStringLiteral("line %1, column %2").arg(Line).arg(Column);
    return QStringLiteral("byte %1").arg(Offset);
}

// The three values are substituted in one call, so a "%1" inside a name or detail stays as it is.
EReadError::EReadError(const String& Where, const TStoredPlace& Place, const String& Detail)
    : Exception(QStringLiteral("Error reading %1 at %2: %3")
                    .arg(Where.isEmpty() ? QStringLiteral("stored form") : Where, Place.Describe(), Detail))
{
}

EWriteError::EWriteError(const String& Where, const String& Detail)
    : Exception(QStringLiteral("Cannot write %1: %2")
                    .arg(Where.isEmpty() ? QStringLiteral("stored form") : Where, Detail))
{
}

// Looks at the signature alone; data that passes may still be refused by ReadBinaryForm.
bool IsBinaryForm(const QByteArray& Data)
{
    return Data.startsWith(FormStreamRules::BinarySignature);
}

String StoredObjectPath(const String& OwnerPath, const TStoredObject& Object)
{
    // The binary reader also calls this when only the class name has been read, so an error in the
    // object's name is reported under its class.
    const String& Label = Object.Name.isEmpty() ? Object.ClassName : Object.Name;
    return OwnerPath.isEmpty() ? Label : OwnerPath + u'.' + Label;
}

String StoredPropertyPath(const String& ObjectPath, const TStoredProperty& Property)
{
    return ObjectPath.isEmpty() ? Property.Name : ObjectPath + u'.' + Property.Name;
}

namespace FormStreamRules {

// The length limit lets the writer put a name's size into one byte. The excluded words are
// compared exactly, so "End" or "true" still passes.
bool IsIdentifier(QStringView S)
{
    if (S.isEmpty() || S.size() > MaxShortString || !IsIdentStart(S[0]))
        return false;
    for (QChar C : S)
        if (!IsIdentChar(C))
            return false;
    return S != u"object" && S != u"end" && S != u"True" && S != u"False";
}

// The limit covers the whole dotted name. The tokenizer keeps empty parts, so an empty name,
// "Font." and "Font..Color" all fail in IsIdentifier.
bool IsPropertyName(const String& S)
{
    if (S.size() > MaxShortString)
        return false;
    for (const QStringView Name : QStringTokenizer(S, u'.'))
        if (!IsIdentifier(Name))
            return false;
    return true;
}

// Returns an empty string when S can be stored, otherwise the text of the first fault found.
String ShortStringFault(const String& S)
{
    if (S.size() > MaxShortString)
        return QStringLiteral("a string of %1 characters is longer than %2").arg(S.size()).arg(MaxShortString);
    // Most strings have no such character: only a string that does is counted in characters.
    if (std::all_of(S.cbegin(), S.cend(), [](QChar C) { return C.unicode() <= 0xFF; }))
        return String();
    // Positions and names are of characters, not of the halves of a surrogate pair.
    const QList<uint> Characters = S.toUcs4();
    // For "ab€" the loop stops at index 2 and reports U+20AC at position 3, counting from one.
    // Short codes are padded to four digits, so 0x100 reads U+0100.
    for (qsizetype I = 0; I < Characters.size(); ++I)
        if (Characters[I] > 0xFF)
            return QStringLiteral("character U+%1 at position %2 has no single-byte form")
                .arg(QString::number(Characters[I], 16).toUpper().rightJustified(4, u'0'))
                .arg(I + 1);
    return String();
}

// Printable ASCII goes into quoted runs, with a quote doubled, and other characters become decimal
// codes outside the quotes. The text a'b followed by a line feed gives 'a''b'#10: the quote opens
// at a, the apostrophe doubles, and the line feed closes the run before its code.
String StringLiteral(const String& S)
{
    String Result;
    bool Quoted = false;
    for (QChar C : S) {
        const bool Printable = C.unicode() >= 0x20 && C.unicode() <= 0x7E;
        if (Printable != Quoted) {
            Result += u'\'';
            Quoted = Printable;
        }
        if (!Printable)
            Result += u'#' + String::number(C.unicode());
        else if (C == u'\'')
            Result += QStringLiteral("''");
        else
            Result += C;
    }
    // A string ending in a printable character leaves its run open; one ending in a code has
    // already closed it.
    if (Quoted)
        Result += u'\'';
    return Result.isEmpty() ? QStringLiteral("''") : Result;
}

String InvalidName(const String& Name, const String& What)
{
    // A name can be any length of garbage; the message shows enough of it to find it.
    constexpr qsizetype Shown = 40;
    if (Name.size() > Shown)
        return QStringLiteral("%1... (%2 characters) is not a valid %3").arg(StringLiteral(Name.left(Shown))).arg(Name.size()).arg(What);
    return QStringLiteral("%1 is not a valid %2").arg(StringLiteral(Name), What);
}

namespace {

// Returns an empty string for a value that can be stored. Integers and booleans match none of the
// tests, as any of them can be written.
String ValueFault(const TStoredValue& Value)
{
    if (const auto* Text = std::get_if<String>(&Value))
        return ShortStringFault(*Text);
    if (const auto* Ident = std::get_if<TStoredIdent>(&Value)) {
        if (!IsIdentifier(Ident->Name))
            return InvalidName(Ident->Name, QStringLiteral("identifier"));
    }
    if (const auto* Set = std::get_if<TStoredSet>(&Value)) {
        for (const String& Member : Set->Members)
            if (!IsIdentifier(Member))
                return InvalidName(Member, QStringLiteral("set member"));
    }
    return String();
}

// Goes through the tree in the order it would be written and throws at the first fault. An invalid
// class or object name is reported under the owner's path, an invalid property name under the
// object's.
void CheckObject(const TStoredObject& Object, const String& OwnerPath, int Depth)
{
    // The path is only extended by names already found valid, so messages stay readable.
    if (!IsIdentifier(Object.ClassName))
        throw EWriteError(OwnerPath, InvalidName(Object.ClassName, QStringLiteral("class name")));
    if (!Object.Name.isEmpty() && !IsIdentifier(Object.Name))
        throw EWriteError(OwnerPath, InvalidName(Object.Name, QStringLiteral("object name")));
    const String Path = StoredObjectPath(OwnerPath, Object);
    // Tested before descending, so the check's own recursion is bounded too: level 32 passes and
    // level 33 throws.
    if (Depth > MaxStoredDepth)
        throw EWriteError(Path, QStringLiteral("objects are nested deeper than %1 levels").arg(MaxStoredDepth));

    for (const TStoredProperty& Property : Object.Properties) {
        if (!IsPropertyName(Property.Name))
            throw EWriteError(Path, InvalidName(Property.Name, QStringLiteral("property name")));
        if (const String Fault = ValueFault(Property.Value); !Fault.isEmpty())
            throw EWriteError(StoredPropertyPath(Path, Property), Fault);
    }
    for (const TStoredObject& Child : Object.Children)
        CheckObject(Child, Path, Depth + 1);
}

} // namespace

// Must run before any output is produced: the binary writer casts lengths to one byte and converts
// to Latin-1 without testing either again.
void CheckWritable(const TStoredObject& Root)
{
    CheckObject(Root, String(), 1);
}

} // namespace FormStreamRules

} // namespace Platform
