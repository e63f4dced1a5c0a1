// The caption of the switches, written once for every drawing: the state's text in the
// control's font, with its emboss beneath it.
#include "CustomDuoflipPrivate.h"

#include "GraphUtil.h"

namespace Korvane_Duoflip {

using namespace Platform;

namespace {

// The luminance step from the font colour to the emboss of the plain drawings: far enough
// that a dark font gets a white emboss and a white font a mid-grey one.
constexpr int EmbossShadeDelta = -100;

} // namespace

TColor TCustomDuoflipPrivate::EmbossShade() const
{
    return ShadeColor(Font().Color(), EmbossShadeDelta);
}

void TCustomDuoflipPrivate::PaintCaption(const TRect& CaptionRect, TColor EmbossColor)
{
    TCanvas& C = Canvas();
    const bool IsEnabled = EffectivelyEnabled();

    // The caption goes over the drawing without a background of its own.
    C.Brush().Style = bsClear;
    C.Font().Assign(Font());

    // The emboss first, so that the caption covers all of it but its lower right edge.
    if (IsEnabled && FEmbossedText) {
        C.Font().SetColor(EmbossColor);
        TRect EmbossRect = CaptionRect;
        OffsetRect(EmbossRect, 1, 1);
        DrawCaption(EmbossRect);
    }

    C.Font().SetColor(IsEnabled ? Font().Color() : DisabledTextColor);
    DrawCaption(CaptionRect);
}

void TCustomDuoflipPrivate::DrawCaption(TRect R)
{
    DrawTextW(Canvas().Handle(), Text(), -1, R, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

} // namespace Korvane_Duoflip
