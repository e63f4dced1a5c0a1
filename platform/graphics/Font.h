// The font object of controls and canvases.
#pragma once

#include "Colors.h"
#include "Persistent.h"
#include "Types.h"

#include <QFont>

#include <cstdint>
#include <functional>
#include <optional>

namespace Platform {

enum class TFontStyle : unsigned { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
using enum TFontStyle;

using TFontCharset = std::uint8_t;
inline constexpr TFontCharset ANSI_CHARSET = 0;
inline constexpr TFontCharset DEFAULT_CHARSET = 1;
inline constexpr TFontCharset SYMBOL_CHARSET = 2;

// Character sets by name, for stored descriptions.
std::optional<TFontCharset> IdentToCharset(const String& Ident);
std::optional<String> CharsetToIdent(TFontCharset Charset);

// The screen resolution fonts are sized for. Qt scales logical pixels to the device by
// itself, so the framework always works at 96 logical pixels per inch.
inline constexpr int ScreenPixelsPerInch = 96;

// Largest font height, in pixels, a stored description or a scaling gives.
inline constexpr int MaxFontHeight = 4096;

class TFont : public TPersistent {
public:
    TFont();

    const String& Name() const { return FName; }
    void SetName(const String& Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset Value);
    // Height in pixels; negative is the character height, positive the cell height.
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    // Size in points, derived from Height at ScreenPixelsPerInch.
    int Size() const;
    void SetSize(int Value);

    // Copies every attribute; one change notification when anything differed.
    void Assign(const TFont& Source);
    bool SameAs(const TFont& Other) const;


    // The Qt font this font stands for; the colour is not part of it.
    QFont ToQFont() const;
    // Takes the name, style and size of a Qt font (given in points, at ScreenPixelsPerInch);
    // colour and charset stay. A size the font leaves unset, or one ToQFont gives already,
    // keeps the height as it is. One change notification when anything differed.
    void AssignQFont(const QFont& Source);

    // Called after every change; the owning control uses it to repaint.
    std::function<void()> OnChange;

private:
    void Changed();
    // Every attribute's setter: stores Value and notifies, when it differs.
    template <typename T>
    void SetFontField(T& Field, const T& Value)
    {
        if (StoreChanged(Field, Value))
            Changed();
    }

    String FName;
    TFontStyles FStyle;
    TColor FColor;
    TFontCharset FCharset;
    int FHeight;
};

// The width in pixels of Text on one line in Font, as DrawTextW lays it out.
int TextWidth(const TFont& Font, const String& Text);

} // namespace Platform
