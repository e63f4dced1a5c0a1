/*
 * Builds the exceptions, whose text is held twice, as UTF-8 in the standard base for what() and as
 * a String for Message, and throws on failed assertions.
 */
#include "SysUtils.h"

namespace Platform {

Exception::Exception(const String& Message)
    : std::runtime_error(Message.toStdString()), FMessage(Message)
{
}

EAssertionFailed::EAssertionFailed(const String& Message, const String& UnitName, int LineNumber)
    : Exception(QStringLiteral("%1 (%2, line %3)").arg(Message, UnitName).arg(LineNumber))
{
}

void Assert(bool Condition, const char* UnitName, int LineNumber)
{
    if (!Condition)
        throw EAssertionFailed(QStringLiteral("Assertion failure"), QString::fromUtf8(UnitName), LineNumber);
}

} // namespace Platform
