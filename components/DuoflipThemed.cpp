// The themed drawing of the rectangular switch: body and knob as the active style's push
// buttons, so the switch matches the platform's other buttons. The style decides colours and
// shapes; only the caption is the switch's own.
#include "DuoflipPrivate.h"

#include "DuoflipGeometry.h"
#include "StyleServices.h"

namespace Korvane_Duoflip {

using namespace Platform;

void TDuoflipPrivate::PaintThemed(const TDuoflipGeometry& G)
{
    const bool IsEnabled = EffectivelyEnabled();

    // Body: a push button over the whole client area, pressed while the switch is on; the
    // same under every caption.
    PaintUnderCaption([&] {
        TCustomStyleServices& Style = StyleServices();
        const TThemedButton BodyButton = !IsEnabled ? tbPushButtonDisabled
                                       : FChecked   ? tbPushButtonPressed
                                                    : tbPushButtonNormal;
        Style.DrawElement(Canvas().Handle(), Style.GetElementDetails(BodyButton), G.Body);
    });

    // Caption: the emboss is white on a push button, whatever the font's colour.
    PaintCaption(G.Caption, clWhite);

    if (KnobInPicture())
        PaintThemedKnob(G);
}

void TDuoflipPrivate::PaintThemedKnob(const TDuoflipGeometry& G)
{
    TCustomStyleServices& Style = StyleServices();
    TCanvas& C = Canvas();
    const bool IsEnabled = EffectivelyEnabled();
    const bool IsFocused = Focused();

    // Knob: a push button of its own; the focus outranks the hover.
    const TThemedButton KnobButton = !IsEnabled  ? tbPushButtonDisabled
                                   : IsFocused   ? tbPushButtonDefaulted
                                   : FMouseHover ? tbPushButtonHot
                                                 : tbPushButtonNormal;
    const TThemedElementDetails Knob = Style.GetElementDetails(KnobButton);
    Style.DrawElement(C.Handle(), Knob, G.Knob);

    // Focus mark: where the style keeps the knob's content, white to show on its buttons.
    if (IsFocused) {
        const HDC DC = C.Handle();
        const TRect FocusRect = Style.ContentRect(DC, Knob, G.Knob);
        SetTextColor(DC, clWhite);
        DrawFocusRect(DC, FocusRect);
    }
}

} // namespace Korvane_Duoflip
