// Reading the binary form stream. The data is untrusted: every read is bounds-checked, the
// only length fields are single bytes (so nothing large is ever allocated on their word),
// nesting is capped, and every failure names the byte and the object or property concerned.
#include "FormStream.h"
#include "FormStreamRules.h"

#include <QtEndian>

namespace Platform {

using namespace FormStreamRules;

namespace {

// Where an item of the stream lies: the path of its object and, while a value is read, the
// property it belongs to. The property's path is spelled out only for an error's message: a
// stream read without error builds none.
struct TWhere {
    TWhere(const String& AObjectPath, const TStoredProperty* AProperty = nullptr)
        : ObjectPath(AObjectPath), Property(AProperty)
    {
    }
    String Text() const { return Property ? StoredPropertyPath(ObjectPath, *Property) : ObjectPath; }

    const String& ObjectPath;
    const TStoredProperty* Property;
};

class TBinaryFormReader {
public:
    explicit TBinaryFormReader(const QByteArray& Data) : FData(Data) {}

    TStoredObject ReadForm()
    {
        if (!IsBinaryForm(FData))
            Fail(String(), 0, QStringLiteral("the signature \"TPF0\" is missing"));
        FPos = static_cast<std::size_t>(BinarySignature.size());
        TStoredObject Root = ReadObject(String(), 1);
        if (FPos != Size())
            Fail(StoredObjectPath(String(), Root), FPos,
                 QStringLiteral("%1 unexpected byte%2 after the end of the form")
                     .arg(Size() - FPos)
                     .arg(Size() - FPos == 1 ? "" : "s"));
        return Root;
    }

private:
    [[noreturn]] static void Fail(const TWhere& Where, std::size_t At, const String& Detail)
    {
        throw EReadError(Where.Text(), TStoredPlace{At, 0, 0}, Detail);
    }

    std::size_t Size() const { return static_cast<std::size_t>(FData.size()); }

    // Count bytes at the current position, or an error saying which item the data ends in.
    const char* Take(std::size_t Count, const TWhere& Where, const String& What)
    {
        if (Size() - FPos < Count)
            Fail(Where, FPos, Size() == FPos
                                  ? QStringLiteral("the data ends before the %1").arg(What)
                                  : QStringLiteral("the data ends inside the %1 (%2 of %3 bytes present)")
                                        .arg(What).arg(Size() - FPos).arg(Count));
        const char* Bytes = FData.constData() + FPos;
        FPos += Count;
        return Bytes;
    }

    std::uint8_t ReadByte(const TWhere& Where, const String& What)
    {
        return static_cast<std::uint8_t>(*Take(1, Where, What));
    }

    String ReadShortString(const TWhere& Where, const String& What)
    {
        const std::size_t At = FPos;
        const std::uint8_t Length = ReadByte(Where, What);
        if (Size() - FPos < Length)
            Fail(Where, At, QStringLiteral("the %1 of %2 bytes runs past the end of the data (%3 bytes left)")
                                .arg(What).arg(Length).arg(Size() - FPos));
        return String::fromLatin1(Take(Length, Where, What), Length);
    }

    // A short string that must be an identifier (or, with AllowEmpty, nothing at all).
    String ReadIdentifier(const TWhere& Where, const String& What, bool AllowEmpty = false)
    {
        const std::size_t At = FPos;
        String Name = ReadShortString(Where, What);
        if (!(AllowEmpty && Name.isEmpty()) && !IsIdentifier(Name))
            Fail(Where, At, InvalidName(Name, What));
        return Name;
    }

    TStoredObject ReadObject(const String& OwnerPath, int Depth)
    {
        TStoredObject Object;
        Object.Place.Offset = FPos;
        if (Depth > MaxStoredDepth)
            Fail(OwnerPath, FPos, QStringLiteral("objects are nested deeper than %1 levels").arg(MaxStoredDepth));
        Object.ClassName = ReadIdentifier(OwnerPath, QStringLiteral("class name"));
        Object.Name = ReadIdentifier(StoredObjectPath(OwnerPath, Object), QStringLiteral("object name"), true);
        const String Path = StoredObjectPath(OwnerPath, Object);

        for (;;) {
            TStoredProperty Property;
            Property.Place.Offset = FPos;
            Property.Name = ReadShortString(Path, QStringLiteral("property name"));
            if (Property.Name.isEmpty())
                break; // an empty name ends the property list
            if (!IsPropertyName(Property.Name))
                Fail(Path, Property.Place.Offset,
                     InvalidName(Property.Name, QStringLiteral("property name")));
            Property.Value = ReadValue(TWhere(Path, &Property));
            Object.Properties.push_back(std::move(Property));
        }

        // A zero byte ends the child list; anything else is the class name of the next child.
        while (Take(1, Path, QStringLiteral("end of the child list"))[0] != 0) {
            --FPos;
            Object.Children.push_back(ReadObject(Path, Depth + 1));
        }
        return Object;
    }

    TStoredValue ReadValue(const TWhere& Where)
    {
        const std::size_t At = FPos;
        const std::uint8_t Tag = ReadByte(Where, QStringLiteral("value"));
        switch (Tag) {
        case vaInt8:
            return std::int32_t(static_cast<std::int8_t>(*Take(1, Where, QStringLiteral("1-byte integer"))));
        case vaInt16:
            return std::int32_t(qFromLittleEndian<std::int16_t>(Take(2, Where, QStringLiteral("2-byte integer"))));
        case vaInt32:
            return qFromLittleEndian<std::int32_t>(Take(4, Where, QStringLiteral("4-byte integer")));
        case vaString:
            return ReadShortString(Where, QStringLiteral("string"));
        case vaIdent:
            return TStoredIdent{ReadIdentifier(Where, QStringLiteral("identifier"))};
        case vaFalse:
            return false;
        case vaTrue:
            return true;
        case vaSet: {
            TStoredSet Set;
            // An empty name ends the member list.
            for (String Member; !(Member = ReadIdentifier(Where, QStringLiteral("set member"), true)).isEmpty();)
                Set.Members.push_back(Member);
            return Set;
        }
        default:
            Fail(Where, At, QStringLiteral("unknown value tag %1").arg(Tag));
        }
    }

    const QByteArray& FData;
    std::size_t FPos = 0;
};

} // namespace

TStoredObject ReadBinaryForm(const QByteArray& Data)
{
    return TBinaryFormReader(Data).ReadForm();
}

} // namespace Platform
