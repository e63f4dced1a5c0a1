// The text form is read as bytes: outside strings only ASCII may appear, and inside quotes
// the bytes are UTF-8, so that a hand-edited "é" works; what a single byte cannot hold is
// refused where it stands rather than stored as something else.
#include "FormStreamTextLexer.h"
#include "FormStreamRules.h"

#include <QStringDecoder>

#include <algorithm>

namespace Platform::FormStreamText {

namespace {

bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsWordStart(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_'; }
bool IsWordChar(char C) { return IsWordStart(C) || IsDigit(C); }
bool IsSpace(char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; }
bool IsSymbol(char C) { return C == ':' || C == '=' || C == '[' || C == ']' || C == ','; }

const QByteArray Utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// The number a form can hold at most; larger ones are cut here so that reading a long run
// of digits can neither overflow nor take longer than scanning it.
constexpr std::int64_t Int32Limit = std::int64_t(1) << 31;

} // namespace

TTextFormLexer::TTextFormLexer(const QByteArray& Text) : FText(Text)
{
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (FText.startsWith(Utf8Bom))
        FPos = Utf8Bom.size();
}

void TTextFormLexer::Advance()
{
    const char C = FText[FPos++];
    if (C == '\n') {
        ++FLine;
        FColumn = 1;
    } else if ((static_cast<unsigned char>(C) & 0xC0) != 0x80) {
        ++FColumn; // columns count characters, not the continuation bytes of UTF-8
    }
}

TStoredPlace TTextFormLexer::Here() const
{
    return TStoredPlace{static_cast<std::size_t>(FPos), FLine, FColumn};
}

void TTextFormLexer::Fail(const String& Where, const TStoredPlace& At, const String& Detail)
{
    throw EReadError(Where, At, Detail);
}

TTextToken TTextFormLexer::Next(const String& Where)
{
    while (!AtEnd() && IsSpace(Peek()))
        Advance();

    TTextToken Token;
    Token.Place = Here();
    if (AtEnd())
        return Token;

    const char C = Peek();
    if (IsWordStart(C)) {
        ReadWord(Token);
    } else if (IsDigit(C) || C == '-') {
        ReadInteger(Token, Where);
    } else if (C == '\'' || C == '#') {
        ReadString(Token, Where);
    } else if (IsSymbol(C)) {
        Token.Kind = TTokenKind::Symbol;
        Token.Text = QChar::fromLatin1(C);
        Advance();
    } else {
        const auto Byte = static_cast<unsigned char>(C);
        Fail(Where, Token.Place,
             Byte >= 0x21 && Byte <= 0x7E
                 ? QStringLiteral("unexpected character '%1'").arg(QChar::fromLatin1(C))
                 : QStringLiteral("unexpected byte 0x%1").arg(Byte, 2, 16, QLatin1Char('0')));
    }
    return Token;
}

void TTextFormLexer::ReadWord(TTextToken& Token)
{
    // Dots belong to the word, so "Font.Color" is one property name; whether the dots are
    // allowed where the word stands is the reader's business.
    const qsizetype Start = FPos;
    while (!AtEnd() && (IsWordChar(Peek()) || Peek() == '.'))
        Advance();
    Token.Kind = TTokenKind::Word;
    Token.Text = String::fromLatin1(FText.constData() + Start, FPos - Start);
}

void TTextFormLexer::ReadInteger(TTextToken& Token, const String& Where)
{
    const bool Negative = Peek() == '-';
    if (Negative)
        Advance();
    if (!IsDigit(Peek()))
        Fail(Where, Token.Place, QStringLiteral("'-' must be followed by digits"));
    std::int64_t Magnitude = 0;
    while (IsDigit(Peek())) {
        Magnitude = std::min(Magnitude * 10 + (Peek() - '0'), Int32Limit + 1);
        Advance();
    }
    if (IsWordChar(Peek()) || Peek() == '.')
        Fail(Where, Token.Place, QStringLiteral("malformed number"));
    if (Magnitude > (Negative ? Int32Limit : Int32Limit - 1))
        Fail(Where, Token.Place, QStringLiteral("the number is outside the 32-bit integer range"));
    Token.Kind = TTokenKind::Integer;
    Token.Integer = static_cast<std::int32_t>(Negative ? -Magnitude : Magnitude);
}

void TTextFormLexer::ReadString(TTextToken& Token, const String& Where)
{
    // Quoted runs and #<code> characters written next to each other make one string:
    // 'Line one'#13#10'Line two'.
    String Result;
    for (;;) {
        if (Peek() == '\'')
            Result += ReadQuoted(Token, Where);
        else if (Peek() == '#')
            Result += ReadCharCode(Where);
        else
            break;
    }
    if (const String Fault = FormStreamRules::ShortStringFault(Result); !Fault.isEmpty())
        Fail(Where, Token.Place, Fault);
    Token.Kind = TTokenKind::String;
    Token.Text = Result;
}

String TTextFormLexer::ReadQuoted(const TTextToken& Token, const String& Where)
{
    const TStoredPlace Start = Here();
    Advance(); // the opening quote
    QByteArray Bytes;
    for (;;) {
        if (AtEnd() || Peek() == '\n' || Peek() == '\r')
            Fail(Where, Token.Place, QStringLiteral("the string is not closed before the end of the line"));
        const char C = Peek();
        Advance();
        if (C == '\'') {
            if (Peek() != '\'')
                break;
            Advance(); // '' stands for one quote
        }
        Bytes += C;
    }
    // A byte-order mark inside a string is a character like any other, not a signature.
    QStringDecoder Decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const String Part = Decoder.decode(Bytes);
    if (Decoder.hasError())
        Fail(Where, Start, QStringLiteral("the string is not valid UTF-8"));
    return Part;
}

QChar TTextFormLexer::ReadCharCode(const String& Where)
{
    const TStoredPlace Start = Here();
    Advance(); // '#'
    if (!IsDigit(Peek()))
        Fail(Where, Start, QStringLiteral("'#' must be followed by a character code"));
    int Code = 0;
    while (IsDigit(Peek())) {
        Code = std::min(Code * 10 + (Peek() - '0'), 0x100);
        Advance();
    }
    if (Code > 0xFF)
        Fail(Where, Start, QStringLiteral("a character code above 255 has no single-byte form"));
    return QChar(Code);
}

} // namespace Platform::FormStreamText
