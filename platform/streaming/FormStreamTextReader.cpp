// Reading the readable text form:
//
//   object Form2: TForm2          (or "object TForm2" for an unnamed object)
//     Caption = 'Form2'           integers, 'strings', identifiers, True/False, [set, members]
//     object Duoflip1: TDuoflip   nested objects follow the properties
//     end
//   end
//
// Layout is free (line breaks are only whitespace), but the rules for names and strings are
// those of the binary stream, so everything read here can be written in either form.
#include "FormStream.h"
#include "FormStreamRules.h"
#include "FormStreamTextLexer.h"

namespace Platform {

using namespace FormStreamRules;
using namespace FormStreamText;

namespace {

class TTextFormReader {
public:
    explicit TTextFormReader(const QByteArray& Text) : FLexer(Text) {}

    TStoredObject ReadForm()
    {
        Advance(String());
        TStoredObject Root = ReadObject(String(), 1);
        if (FToken.Kind != TTokenKind::End)
            Fail(StoredObjectPath(String(), Root), QStringLiteral("unexpected text after the end of the form"));
        return Root;
    }

private:
    void Advance(const String& Where) { FToken = FLexer.Next(Where); }

    [[noreturn]] void Fail(const String& Where, const String& Detail) const
    {
        throw EReadError(Where, FToken.Place, Detail);
    }

    static String Describe(const TTextToken& Token)
    {
        switch (Token.Kind) {
        case TTokenKind::End: return QStringLiteral("the end of the text");
        case TTokenKind::Word: return u'"' + Token.Text.left(40) + u'"';
        case TTokenKind::Integer: return QStringLiteral("a number");
        case TTokenKind::String: return QStringLiteral("a string");
        case TTokenKind::Symbol: return u'\'' + Token.Text + u'\'';
        }
        return String();
    }

    [[noreturn]] void Expected(const String& Where, const String& What) const
    {
        Fail(Where, QStringLiteral("expected %1 but found %2").arg(What, Describe(FToken)));
    }

    void ExpectSymbol(const String& Where, QChar Symbol)
    {
        if (!FToken.IsSymbol(Symbol))
            Expected(Where, u'\'' + String(Symbol) + u'\'');
        Advance(Where);
    }

    // The current token as an identifier, without moving on: the caller knows best what the
    // next token belongs to. Wanted is what a message asks for ("a class name"), What what
    // it calls a bad one.
    String ExpectIdentifier(const String& Where, const char* Wanted, const char* What) const
    {
        if (FToken.Kind != TTokenKind::Word)
            Expected(Where, QLatin1String(Wanted));
        if (!IsIdentifier(FToken.Text))
            Fail(Where, InvalidName(FToken.Text, QLatin1String(What)));
        return FToken.Text;
    }

    TStoredObject ReadObject(const String& OwnerPath, int Depth)
    {
        if (!FToken.IsWord(u"object"))
            Expected(OwnerPath, QStringLiteral("\"object\""));
        TStoredObject Object;
        Object.Place = FToken.Place;
        if (Depth > MaxStoredDepth)
            Fail(OwnerPath, QStringLiteral("objects are nested deeper than %1 levels").arg(MaxStoredDepth));
        Advance(OwnerPath);

        // "object Name: Class" or just "object Class"; the first word names the object in
        // messages either way.
        Object.ClassName = ExpectIdentifier(OwnerPath, "an object or class name", "object or class name");
        Advance(StoredObjectPath(OwnerPath, Object));
        if (FToken.IsSymbol(u':')) {
            Object.Name = Object.ClassName;
            Advance(StoredObjectPath(OwnerPath, Object));
            Object.ClassName = ExpectIdentifier(StoredObjectPath(OwnerPath, Object), "a class name", "class name");
            Advance(StoredObjectPath(OwnerPath, Object));
        }
        const String Path = StoredObjectPath(OwnerPath, Object);

        for (;;) {
            if (FToken.IsWord(u"end")) {
                Advance(OwnerPath);
                return Object;
            }
            if (FToken.IsWord(u"object")) {
                Object.Children.push_back(ReadObject(Path, Depth + 1));
            } else if (FToken.Kind == TTokenKind::Word) {
                // The binary stream keeps all properties before the children.
                if (!Object.Children.empty())
                    Fail(Path, QStringLiteral("property %1 follows a nested object").arg(StringLiteral(FToken.Text)));
                Object.Properties.push_back(ReadProperty(Path));
            } else {
                Expected(Path, QStringLiteral("a property, \"object\" or \"end\""));
            }
        }
    }

    TStoredProperty ReadProperty(const String& ObjectPath)
    {
        TStoredProperty Property;
        Property.Place = FToken.Place;
        Property.Name = FToken.Text;
        if (!IsPropertyName(Property.Name))
            Fail(ObjectPath, InvalidName(Property.Name, QStringLiteral("property name")));
        const String Where = StoredPropertyPath(ObjectPath, Property);
        Advance(Where);
        ExpectSymbol(Where, u'=');
        Property.Value = ReadValue(Where);
        Advance(ObjectPath); // what follows belongs to the object again
        return Property;
    }

    // Leaves the value's last token current.
    TStoredValue ReadValue(const String& Where)
    {
        switch (FToken.Kind) {
        case TTokenKind::Integer:
            return FToken.Integer;
        case TTokenKind::String:
            return FToken.Text;
        case TTokenKind::Word:
            if (FToken.IsWord(u"end") || FToken.IsWord(u"object"))
                Expected(Where, QStringLiteral("a value"));
            if (FToken.IsWord(u"True") || FToken.IsWord(u"False"))
                return FToken.IsWord(u"True");
            return TStoredIdent{ExpectIdentifier(Where, "an identifier", "identifier")};
        case TTokenKind::Symbol:
            if (FToken.IsSymbol(u'['))
                return ReadSet(Where);
            break;
        case TTokenKind::End:
            break;
        }
        Expected(Where, QStringLiteral("a value"));
    }

    TStoredSet ReadSet(const String& Where)
    {
        TStoredSet Set;
        Advance(Where); // '['
        if (!FToken.IsSymbol(u']')) {
            for (;;) {
                Set.Members.push_back(ExpectIdentifier(Where, "a set member", "set member"));
                Advance(Where);
                if (!FToken.IsSymbol(u','))
                    break;
                Advance(Where);
            }
        }
        if (!FToken.IsSymbol(u']'))
            Expected(Where, QStringLiteral("']'"));
        return Set;
    }

    TTextFormLexer FLexer;
    TTextToken FToken;
};

} // namespace

TStoredObject ReadTextForm(const QByteArray& Text)
{
    return TTextFormReader(Text).ReadForm();
}

} // namespace Platform
