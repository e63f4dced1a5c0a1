// The themed drawing of the rectangular switch: body and knob as the active style's push
// buttons, so the switch matches the platform's other buttons. The style decides colours and
// shapes; only the caption is the switch's own.
#include "Duoflip.h"

#include "StyleServices.h"

namespace Korvane_Duoflip {

void TDuoflip::PaintThemed(TRect R)
{
    TCustomStyleServices& Style = StyleServices();
    TCanvas& C = Canvas();
    const bool IsEnabled = Enabled();
    const bool IsFocused = Focused();

    // 1. The body fills the client area: pressed while the switch is on.
    const TThemedButton BodyButton = !IsEnabled ? tbPushButtonDisabled
                                   : FChecked   ? tbPushButtonPressed
                                                : tbPushButtonNormal;
    Style.DrawElement(C.Handle(), Style.GetElementDetails(BodyButton), R);

    // 2. The caption's place, beside the knob.
    const TRect CaptionRect = CaptionRectIn(R);

    // 3. The caption goes over the body without a background of its own.
    C.Brush().Style = bsClear;
    C.Font().Assign(Font());

    // 4. The emboss is white on a push button, whatever the font's colour.
    if (IsEnabled && FEmbossedText) {
        C.Font().SetColor(clWhite);
        TRect EmbossRect = CaptionRect;
        OffsetRect(EmbossRect, 1, 1);
        DrawCaption(EmbossRect);
    }

    // 5. The caption itself, in the font's colour or greyed out.
    C.Font().SetColor(IsEnabled ? Font().Color() : DisabledTextColor);
    DrawCaption(CaptionRect);

    // 6. The knob: the focus outranks the hover.
    const TThemedButton KnobButton = !IsEnabled  ? tbPushButtonDisabled
                                   : IsFocused   ? tbPushButtonDefaulted
                                   : FMouseHover ? tbPushButtonHot
                                                 : tbPushButtonNormal;
    const TThemedElementDetails Knob = Style.GetElementDetails(KnobButton);
    TRect KnobRect = FSliderRect;
    InflateRect(KnobRect, -2, -2);
    Style.DrawElement(C.Handle(), Knob, KnobRect);

    // 7. The focus mark, where the style keeps the knob's content.
    if (IsFocused) {
        const HDC DC = C.Handle();
        const TRect FocusRect = Style.ContentRect(DC, Knob, KnobRect);
        SetTextColor(DC, clWhite);
        DrawFocusRect(DC, FocusRect);
    }
}

} // namespace Korvane_Duoflip
