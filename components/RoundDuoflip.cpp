#include "RoundDuoflipPrivate.h"

#include "GraphUtil.h"
#include "PictureKey.h"
#include "RoundBody.h"
#include "WideRect.h"

#include <algorithm>
#include <limits>

namespace Korvane_Duoflip {

using namespace Platform;

TRect CaptionRect(const TRect& R, std::uint32_t SliderWidth, bool KnobOnRight)
{
    // In 64 bits: a knob wider than the body leaves the caption a negative width, which must
    // stay negative rather than wrap into a visible rectangle.
    TWideRect C = Widened(R);
    InflateRect(C, -2, -2);
    C.Right = C.Left + C.Width() - SliderWidth - 2;
    if (!KnobOnRight)
        OffsetRect(C, SliderWidth, 0);
    return Narrowed(C);
}

TRoundDuoflipPrivate::TRoundDuoflipPrivate(TCustomDuoflip& Widget)
    : TCustomDuoflipPrivate(Widget)
{
    FSliderWidth = 0;
    FDisColor = clSilver;
    // A round knob and a short caption beside it at the base's height.
    SetWidth(60);
    Font().SetColor(clWhite);
    Font().SetStyle({});
    SetOffColor(0xC4AD95);
    SetOnColor(0x3CC556);
    SetText(FOffText);
}

void TRoundDuoflipPrivate::SetDisabledColor(TColor Value) { SetLookField(FDisColor, Value); }

void TRoundDuoflipPrivate::SetSliderWidth(std::uint32_t Value)
{
    // The knob's width is part of the size the switch asks of a layout.
    if (SetLookField(FSliderWidth, Value))
        Widget().updateGeometry();
}

void TRoundDuoflipPrivate::AddLookToKey(TPictureKey& Key) const
{
    TCustomDuoflipPrivate::AddLookToKey(Key);
    Key.Add(FDisColor).Add(FSliderWidth);
}

TRoundDuoflipPrivate* TRoundDuoflipPrivate::Create(QWidget* Owner)
{
    return &Of(*new TRoundDuoflip(Owner));
}

std::int64_t TRoundDuoflipPrivate::HintWidth(int CaptionWidth) const
{
    // Across the client: the body's edge (1), the body's margin (2), the knob, the gap beside
    // it (2), the caption with its room, the body's margin (2) and edge (1), as Paint and
    // CaptionRect lay them out.
    TRect Body{0, 0, 0, HintHeight};
    InflateRect(Body, -1, -1);
    const std::uint32_t Knob = RoundBodyGeometry(Body, FSliderWidth, 0.0).SW;
    return 1 + 2 + std::int64_t(Knob) + 2 + CaptionWidth + 2 * HintCaptionRoom + 2 + 1;
}

TRoundDuoflipPrivate::TRoundColors TRoundDuoflipPrivate::Colors() const
{
    // The state's body colour and the slider colour; while disabled, the disabled colour with
    // a slightly lighter knob, so the knob still stands out.
    constexpr int DisabledKnobLighter = 25;
    if (EffectivelyEnabled())
        return {FChecked ? FOnColor : FOffColor, FSliderColor};
    return {FDisColor, ShadeColor(FDisColor, DisabledKnobLighter)};
}

TRect TRoundDuoflipPrivate::BodyRect() const
{
    TRect R = ClientRect();
    InflateRect(R, -1, -1);
    return R;
}

void TRoundDuoflipPrivate::Paint()
{
    const TRoundColors C = Colors();

    // Body and knob: the same under every caption.
    const TRect R = BodyRect();
    PaintUnderCaption([&] {
        // Painting never changes the stored width; the body routine raises a copy.
        std::uint32_t SW = FSliderWidth;
        PaintRoundBody(Canvas(), R, SW, C.Body, C.Knob, KnobOnRight(), KnobInPicture());
    });

    // Caption: in the body beside the knob as wide as the body routine draws it, with the
    // emboss in the shaded font colour.
    const std::uint32_t SW = RoundBodyGeometry(R, FSliderWidth, 0.0).SW;
    PaintCaption(CaptionRect(R, SW, KnobOnRight()), EmbossShade());

    // Focus mark: last, over everything else.
    if (FocusMarkInPicture())
        PaintFocusMark();
}

void TRoundDuoflipPrivate::PaintFocusMark()
{
    // A ring just inside the body, so that a keyboard user sees where the space bar acts.
    // Unfocused, the switch looks as it always has.
    PaintRoundFocusRing(Canvas(), BodyRect());
}

void TRoundDuoflipPrivate::PaintMovingKnob(double Place)
{
    PaintRoundKnob(Canvas(), BodyRect(), FSliderWidth, Colors().Knob, Place);
    if (Focused())
        PaintFocusMark();
}

std::int64_t TRoundDuoflipPrivate::KnobTravel() const
{
    const TRect R = BodyRect();
    return RoundBodyGeometry(R, FSliderWidth, 1.0).K.Left - RoundBodyGeometry(R, FSliderWidth, 0.0).K.Left;
}

} // namespace Korvane_Duoflip
