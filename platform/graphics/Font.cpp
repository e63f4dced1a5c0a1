#include "Font.h"

#include <QFontMetrics>

#include <cmath>
#include <cstdlib>

#include <algorithm>
#include <array>

namespace Platform {

namespace {

struct NamedCharset {
    const char* Name;
    TFontCharset Value;
};

constexpr std::array<NamedCharset, 19> CharsetNames = {{
    {"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2}, {"MAC_CHARSET", 77},
    {"SHIFTJIS_CHARSET", 128}, {"HANGEUL_CHARSET", 129}, {"JOHAB_CHARSET", 130}, {"GB2312_CHARSET", 134},
    {"CHINESEBIG5_CHARSET", 136}, {"GREEK_CHARSET", 161}, {"TURKISH_CHARSET", 162},
    {"VIETNAMESE_CHARSET", 163}, {"HEBREW_CHARSET", 177}, {"ARABIC_CHARSET", 178}, {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222}, {"EASTEUROPE_CHARSET", 238}, {"OEM_CHARSET", 255},
}};

// Rounds A * B / C to the nearest integer, halves away from zero, without overflow.
int MulDiv(int A, int B, int C)
{
    return static_cast<int>(std::lround(double(A) * B / C));
}

// A height beyond what a stored form can hold is held at that limit, so that it can be
// negated and scaled without overflow, and the font reads back what it kept.
int HeldHeight(double Value)
{
    return static_cast<int>(std::lround(std::clamp<double>(Value, -MaxFontHeight, MaxFontHeight)));
}
} // namespace

std::optional<TFontCharset> IdentToCharset(const String& Ident)
{
    for (const NamedCharset& C : CharsetNames)
        if (Ident == QLatin1String(C.Name))
            return C.Value;
    return std::nullopt;
}

std::optional<String> CharsetToIdent(TFontCharset Charset)
{
    for (const NamedCharset& C : CharsetNames)
        if (C.Value == Charset)
            return QString::fromLatin1(C.Name);
    return std::nullopt;
}

TFont::TFont()
    : FName(QStringLiteral("Tahoma")), FColor(clWindowText), FCharset(DEFAULT_CHARSET), FHeight(-11)
{
}

void TFont::SetName(const String& Value) { SetFontField(FName, Value); }
void TFont::SetStyle(TFontStyles Value) { SetFontField(FStyle, Value); }
void TFont::SetColor(TColor Value) { SetFontField(FColor, Value); }
void TFont::SetCharset(TFontCharset Value) { SetFontField(FCharset, Value); }
void TFont::SetHeight(int Value) { SetFontField(FHeight, HeldHeight(Value)); }

int TFont::Size() const
{
    return -MulDiv(FHeight, 72, ScreenPixelsPerInch);
}

void TFont::SetSize(int Value)
{
    SetHeight(HeldHeight(-(double(Value) * ScreenPixelsPerInch / 72)));
}

bool TFont::SameAs(const TFont& Other) const
{
    return FName == Other.FName && FStyle == Other.FStyle && FColor == Other.FColor
        && FCharset == Other.FCharset && FHeight == Other.FHeight;
}

void TFont::Assign(const TFont& Source)
{
    if (SameAs(Source))
        return;
    FName = Source.FName;
    FStyle = Source.FStyle;
    FColor = Source.FColor;
    FCharset = Source.FCharset;
    FHeight = Source.FHeight;
    Changed();
}

void TFont::AssignQFont(const QFont& Source)
{
    TFont Adopted;
    Adopted.Assign(*this);
    Adopted.FName = Source.family();
    TFontStyles Styles;
    if (Source.bold())
        Styles.Include(fsBold);
    if (Source.italic())
        Styles.Include(fsItalic);
    if (Source.underline())
        Styles.Include(fsUnderline);
    if (Source.strikeOut())
        Styles.Include(fsStrikeOut);
    Adopted.FStyle = Styles;
    const int Pixels = Source.pixelSize() > 0 ? Source.pixelSize()
                                              : int(std::lround(Source.pointSizeF() * ScreenPixelsPerInch / 72));
    // A size the font does not set itself leaves the height as it is (0 is the default size).
    if ((Source.resolveMask() & QFont::SizeResolved) && Pixels > 0 && Pixels != std::abs(FHeight))
        Adopted.FHeight = -std::min(Pixels, MaxFontHeight);
    Assign(Adopted);
}

QFont TFont::ToQFont() const
{
    QFont F(FName);
    // A negative height is the em height in pixels, which is what Qt's pixel size means;
    // a positive (cell) height is taken as the pixel size too, the closest Qt offers.
    // Height 0 asks for the default size.
    if (FHeight != 0)
        F.setPixelSize(std::abs(FHeight));
    F.setBold(FStyle.Contains(fsBold));
    F.setItalic(FStyle.Contains(fsItalic));
    F.setUnderline(FStyle.Contains(fsUnderline));
    F.setStrikeOut(FStyle.Contains(fsStrikeOut));
    return F;
}

void TFont::Changed()
{
    if (OnChange)
        OnChange();
}

int TextWidth(const TFont& Font, const String& Text)
{
    return QFontMetrics(Font.ToQFont()).horizontalAdvance(Text);
}

} // namespace Platform
