// Splitting the readable text form into tokens: words (identifiers, possibly dotted),
// integers, strings, and the symbols : = [ ] ,
#pragma once

#include "FormStream.h"

#include <QByteArray>

#include <cstdint>

namespace Platform::FormStreamText {

enum class TTokenKind { End, Word, Integer, String, Symbol };

struct TTextToken {
    TTokenKind Kind = TTokenKind::End;
    String Text; // a word, a symbol, or the decoded characters of a string
    std::int32_t Integer = 0;
    TStoredPlace Place;

    bool IsWord(QStringView Word) const { return Kind == TTokenKind::Word && Text == Word; }
    bool IsSymbol(QChar Symbol) const { return Kind == TTokenKind::Symbol && Text == Symbol; }
};

class TTextFormLexer {
public:
    explicit TTextFormLexer(const QByteArray& Text);

    // The next token. Where names the object or property being read, for error messages.
    TTextToken Next(const String& Where);

private:
    bool AtEnd() const { return FPos >= FText.size(); }
    char Peek() const { return AtEnd() ? '\0' : FText[FPos]; }
    void Advance();
    TStoredPlace Here() const;
    [[noreturn]] static void Fail(const String& Where, const TStoredPlace& At, const String& Detail);

    void ReadWord(TTextToken& Token);
    void ReadInteger(TTextToken& Token, const String& Where);
    void ReadString(TTextToken& Token, const String& Where);
    String ReadQuoted(const TTextToken& Token, const String& Where);
    QChar ReadCharCode(const String& Where);

    const QByteArray& FText;
    qsizetype FPos = 0;
    int FLine = 1;
    int FColumn = 1;
};

} // namespace Platform::FormStreamText
