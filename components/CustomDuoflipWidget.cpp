// The switch as a Qt widget: the size it asks of a layout, and what it tells assistive
// technology. Its properties and the toggled signal are declared with the class; the state's
// own rules stay in CustomDuoflip.cpp.
#include "CustomDuoflip.h"

#include <algorithm>

namespace Korvane_Duoflip {

using namespace Platform;

int TCustomDuoflip::WidestCaptionWidth() const
{
    // The font's size follows the height; the hint measures at the size its height gives.
    TFont CaptionFont;
    CaptionFont.Assign(Font());
    CaptionFont.SetSize(CaptionFontSize(HintHeight));
    return std::max(TextWidth(CaptionFont, FOnText), TextWidth(CaptionFont, FOffText));
}

std::int64_t TCustomDuoflip::HintWidth(int CaptionWidth) const
{
    return 2 * (std::int64_t(CaptionWidth) + 2 * HintCaptionRoom);
}

QSize TCustomDuoflip::sizeHint() const
{
    const auto Width = std::clamp<std::int64_t>(HintWidth(WidestCaptionWidth()), 1, MaxControlExtent);
    return QSize(int(Width), HintHeight);
}

QSize TCustomDuoflip::minimumSizeHint() const
{
    // Narrower, the caption would be cut or run under the knob.
    return sizeHint();
}

void TCustomDuoflip::AccessibleToggle()
{
    // The property write, as host code flips the switch: caption, knob, repaint, toggled. Like
    // the space bar, it is no click.
    SetChecked(!FChecked);
}

} // namespace Korvane_Duoflip
