// Writing the readable text form: one property per line, two spaces of indentation per
// level of nesting. The output is plain ASCII, since every character that is not printable
// ASCII is written as #<code>; the same tree therefore always gives the same bytes.
#include "FormStream.h"
#include "FormStreamRules.h"

#include <QStringList>

namespace Platform {

using namespace FormStreamRules;

namespace {

String FormatValue(const TStoredValue& Value)
{
    struct TFormatter {
        String operator()(std::int32_t Int) const { return String::number(Int); }
        String operator()(bool B) const { return B ? QStringLiteral("True") : QStringLiteral("False"); }
        String operator()(const String& S) const { return StringLiteral(S); }
        String operator()(const TStoredIdent& Ident) const { return Ident.Name; }
        String operator()(const TStoredSet& Set) const
        {
            return u'[' + QStringList(Set.Members.begin(), Set.Members.end()).join(QStringLiteral(", ")) + u']';
        }
    };
    return std::visit(TFormatter{}, Value);
}

void AppendObject(String& Out, const TStoredObject& Object, int Level)
{
    const String Indent(2 * Level, u' ');
    Out += Indent + QStringLiteral("object ");
    Out += Object.Name.isEmpty() ? Object.ClassName : Object.Name + QStringLiteral(": ") + Object.ClassName;
    Out += u'\n';
    for (const TStoredProperty& Property : Object.Properties)
        Out += Indent + QStringLiteral("  ") + Property.Name + QStringLiteral(" = ") + FormatValue(Property.Value) + u'\n';
    for (const TStoredObject& Child : Object.Children)
        AppendObject(Out, Child, Level + 1);
    Out += Indent + QStringLiteral("end\n");
}

} // namespace

QByteArray WriteTextForm(const TStoredObject& Root)
{
    CheckWritable(Root);
    String Out;
    AppendObject(Out, Root, 0);
    return Out.toLatin1(); // pure ASCII, see above
}

} // namespace Platform
