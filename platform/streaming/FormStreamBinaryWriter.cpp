// Writing the binary form stream. The tree is checked as a whole first, so a writer never
// hands back half a stream.
#include "FormStream.h"
#include "FormStreamRules.h"

#include <QtEndian>

#include <limits>

namespace Platform {

using namespace FormStreamRules;

namespace {

template <typename Int>
void AppendLittleEndian(QByteArray& Out, Int Value)
{
    char Bytes[sizeof(Int)];
    qToLittleEndian(Value, Bytes);
    Out.append(Bytes, sizeof(Int));
}

// Only called on checked trees: S fits in one length byte and in Latin-1.
void AppendShortString(QByteArray& Out, const String& S)
{
    Out.append(static_cast<char>(S.size()));
    Out.append(S.toLatin1());
}

template <typename Int>
constexpr bool Fits(std::int32_t Value)
{
    return Value >= std::numeric_limits<Int>::min() && Value <= std::numeric_limits<Int>::max();
}

void AppendValue(QByteArray& Out, const TStoredValue& Value)
{
    struct TAppender {
        QByteArray& Out;
        void operator()(std::int32_t Int) const
        {
            // Always the narrowest tag that holds the number.
            if (Fits<std::int8_t>(Int)) {
                Out.append(char(vaInt8));
                Out.append(static_cast<char>(static_cast<std::int8_t>(Int)));
            } else if (Fits<std::int16_t>(Int)) {
                Out.append(char(vaInt16));
                AppendLittleEndian(Out, static_cast<std::int16_t>(Int));
            } else {
                Out.append(char(vaInt32));
                AppendLittleEndian(Out, Int);
            }
        }
        void operator()(bool B) const { Out.append(char(B ? vaTrue : vaFalse)); }
        void operator()(const String& S) const
        {
            Out.append(char(vaString));
            AppendShortString(Out, S);
        }
        void operator()(const TStoredIdent& Ident) const
        {
            Out.append(char(vaIdent));
            AppendShortString(Out, Ident.Name);
        }
        void operator()(const TStoredSet& Set) const
        {
            Out.append(char(vaSet));
            for (const String& Member : Set.Members)
                AppendShortString(Out, Member);
            Out.append('\0');
        }
    };
    std::visit(TAppender{Out}, Value);
}

void AppendObject(QByteArray& Out, const TStoredObject& Object)
{
    AppendShortString(Out, Object.ClassName);
    AppendShortString(Out, Object.Name);
    for (const TStoredProperty& Property : Object.Properties) {
        AppendShortString(Out, Property.Name);
        AppendValue(Out, Property.Value);
    }
    Out.append('\0'); // end of the properties
    for (const TStoredObject& Child : Object.Children)
        AppendObject(Out, Child);
    Out.append('\0'); // end of the children
}

} // namespace

QByteArray WriteBinaryForm(const TStoredObject& Root)
{
    CheckWritable(Root);
    QByteArray Out = BinarySignature;
    AppendObject(Out, Root);
    return Out;
}

} // namespace Platform
