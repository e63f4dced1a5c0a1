/*
 * Turns the framework's colour values into RGB, Qt colours and identifiers, and finds the
 * framework colour for each of these in return. A negative TColor stands for a system colour whose
 * index is its low byte; ColorToRGB resolves it through GetSysColor, which asks the application's
 * palette first and falls back to a fixed table. The same index-to-role switch serves the reverse
 * search in SystemColorOfRole. The identifier lookups compare values as they stand, without
 * resolving them, so a system colour stays symbolic there.
 */
#include "Colors.h"

#include "Names.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>
#include <utility>

namespace Platform {

namespace {

// Red takes the low byte: FromRGB(0, 120, 215) is 120 * 256 + 215 * 65536 = 14120960, or
// $00D77800. Parts must lie in 0..255, as nothing is masked and a larger one would spill into its
// neighbour.
constexpr TColor FromRGB(int R, int G, int B)
{
    return R | (G << 8) | (B << 16);
}

// Classic values for the system colours no palette role stands for (and for all of them
// when no GUI application is running).
constexpr std::array<TColor, 31> ClassicSysColors = {
    FromRGB(200, 200, 200), // scroll bar
    FromRGB(0, 0, 0),       // desktop background
    FromRGB(153, 180, 209), // active caption
    FromRGB(191, 205, 219), // inactive caption
    FromRGB(240, 240, 240), // menu
    FromRGB(255, 255, 255), // window
    FromRGB(100, 100, 100), // window frame
    FromRGB(0, 0, 0),       // menu text
    FromRGB(0, 0, 0),       // window text
    FromRGB(0, 0, 0),       // caption text
    FromRGB(180, 180, 180), // active border
    FromRGB(244, 247, 252), // inactive border
    FromRGB(171, 171, 171), // application workspace
    FromRGB(0, 120, 215),   // highlight
    FromRGB(255, 255, 255), // highlight text
    FromRGB(240, 240, 240), // button face
    FromRGB(160, 160, 160), // button shadow
    FromRGB(109, 109, 109), // grey text
    FromRGB(0, 0, 0),       // button text
    FromRGB(0, 0, 0),       // inactive caption text
    FromRGB(255, 255, 255), // button highlight
    FromRGB(105, 105, 105), // 3D dark shadow
    FromRGB(227, 227, 227), // 3D light
    FromRGB(0, 0, 0),       // tooltip text
    FromRGB(255, 255, 225), // tooltip background
    FromRGB(0, 0, 0),       // (unused index 25)
    FromRGB(0, 102, 204),   // hot-tracked item
    FromRGB(185, 209, 234), // gradient of the active caption
    FromRGB(215, 228, 242), // gradient of the inactive caption
    FromRGB(51, 153, 255),  // menu highlight
    FromRGB(240, 240, 240), // menu bar
};

// No role appears twice, so the search in SystemColorOfRole has at most one answer. Index 17 is
// absent because it needs the disabled colour group, which a role alone cannot express;
// GetSysColor handles it.
std::optional<QPalette::ColorRole> PaletteRole(int Index)
{
    switch (Index) {
    case 5: return QPalette::Base;
    case 8: return QPalette::Text;
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 15: return QPalette::Button;
    case 16: return QPalette::Dark;
    case 18: return QPalette::ButtonText;
    case 20: return QPalette::Light;
    case 21: return QPalette::Shadow;
    case 22: return QPalette::Midlight;
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    case 26: return QPalette::Link;
    default: return std::nullopt;
    }
}

struct NamedColor {
    const char* Name;
    TColor Value;
};

constexpr std::array<NamedColor, 52> ColorNames = {{
    {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
    {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
    {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
    {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
    {"clMoneyGreen", clMoneyGreen}, {"clSkyBlue", clSkyBlue}, {"clCream", clCream},
    {"clMedGray", clMedGray},
    {"clActiveBorder", clActiveBorder}, {"clActiveCaption", clActiveCaption},
    {"clAppWorkSpace", clAppWorkSpace}, {"clBackground", clBackground},
    {"clBtnFace", clBtnFace}, {"clBtnHighlight", clBtnHighlight},
    {"clBtnShadow", clBtnShadow}, {"clBtnText", clBtnText},
    {"clCaptionText", clCaptionText}, {"clDefault", clDefault},
    {"clGradientActiveCaption", clGradientActiveCaption},
    {"clGradientInactiveCaption", clGradientInactiveCaption},
    {"clGrayText", clGrayText}, {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText}, {"clHotLight", clHotLight},
    {"clInactiveBorder", clInactiveBorder}, {"clInactiveCaption", clInactiveCaption},
    {"clInactiveCaptionText", clInactiveCaptionText}, {"clInfoBk", clInfoBk},
    {"clInfoText", clInfoText}, {"clMenu", clMenu}, {"clMenuBar", clMenuBar},
    {"clMenuHighlight", clMenuHighlight}, {"clMenuText", clMenuText}, {"clNone", clNone},
    {"clScrollBar", clScrollBar}, {"cl3DDkShadow", cl3DDkShadow}, {"cl3DLight", cl3DLight},
    {"clWindow", clWindow}, {"clWindowFrame", clWindowFrame}, {"clWindowText", clWindowText},
}};

} // namespace

TColor GetSysColor(int Index)
{
    // ColorToRGB can pass up to 255, while the table ends at 30; anything beyond gives black.
    if (Index < 0 || Index >= int(ClassicSysColors.size()))
        return 0;
    // The cast also yields null when there is no application object or only a non-GUI one, and the
    // table then answers.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QPalette Palette = QGuiApplication::palette();
        if (Index == 17)
            return QColorToColor(Palette.color(QPalette::Disabled, QPalette::Text));
        if (auto Role = PaletteRole(Index))
            return QColorToColor(Palette.color(QPalette::Active, *Role));
    }
    return ClassicSysColors[std::size_t(Index)];
}

std::optional<TColor> SystemColorOfRole(QPalette::ColorRole Role)
{
    // An index without a role gives an empty optional, which equals no role. Highlight is found at
    // 13 and returned as a system colour, not as its present RGB.
    for (int Index = 0; Index < int(ClassicSysColors.size()); ++Index)
        if (PaletteRole(Index) == Role)
            return SystemColor(std::uint8_t(Index));
    return std::nullopt;
}

TColor ColorToRGB(TColor Color)
{
    // $FF00000D has its top bit set, so it is negative and resolves as index 13, the highlight.
    return Color < 0 ? GetSysColor(Color & 0xFF) : Color;
}

std::optional<TColor> IdentToColor(const String& Ident)
{
    for (const NamedColor& C : ColorNames)
        if (SameName(Ident, QLatin1String(C.Name)))
            return C.Value;
    return std::nullopt;
}

QColor ColorToQColor(TColor Color)
{
    // Resolving comes first: the raw bytes of $FF00000D would read as a red of 13.
    const TColor C = ColorToRGB(Color);
    return QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF);
}

// Alpha is dropped, as the result has no place for it.
TColor QColorToColor(const QColor& Color)
{
    return FromRGB(Color.red(), Color.green(), Color.blue());
}

std::optional<String> ColorToIdent(TColor Color)
{
    // Only an exact value matches, and the first entry wins. Pass a system colour unresolved to
    // get its own name.
    for (const NamedColor& C : ColorNames)
        if (C.Value == Color)
            return QString::fromLatin1(C.Name);
    return std::nullopt;
}

} // namespace Platform
