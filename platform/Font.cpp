#include "Font.h"

#include <cmath>
#include <cstdlib>

namespace Platform {

namespace {
// Rounds A * B / C to the nearest integer, halves away from zero, without overflow.
int MulDiv(int A, int B, int C)
{
    return static_cast<int>(std::lround(double(A) * B / C));
}
} // namespace

TFont::TFont()
    : FName(QStringLiteral("Tahoma")), FColor(clWindowText), FCharset(DEFAULT_CHARSET), FHeight(-11)
{
}

void TFont::SetName(const String& Value)
{
    if (Value == FName)
        return;
    FName = Value;
    Changed();
}

void TFont::SetStyle(TFontStyles Value)
{
    if (Value == FStyle)
        return;
    FStyle = Value;
    Changed();
}

void TFont::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    Changed();
}

void TFont::SetCharset(TFontCharset Value)
{
    if (Value == FCharset)
        return;
    FCharset = Value;
    Changed();
}

void TFont::SetHeight(int Value)
{
    if (Value == FHeight)
        return;
    FHeight = Value;
    Changed();
}

int TFont::Size() const
{
    return -MulDiv(FHeight, 72, ScreenPixelsPerInch);
}

void TFont::SetSize(int Value)
{
    SetHeight(-MulDiv(Value, ScreenPixelsPerInch, 72));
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

} // namespace Platform
