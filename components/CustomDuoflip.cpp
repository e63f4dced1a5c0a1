#include "CustomDuoflipPrivate.h"

#include "AliveGuard.h"
#include "InputMapping.h"
#include "KnobMotion.h"
#include "PictureCache.h"

#include <cmath>
#include <utility>

namespace Korvane_Duoflip {

using namespace Platform;

TCustomDuoflipPrivate::TCustomDuoflipPrivate(TCustomDuoflip& Widget)
    : TCustomControl(Widget)
    , FQ(Widget)
    , FPicture(std::make_unique<TPictureCache>())
{
    SetControlStyle({csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks});
    SetWidth(75);
    SetHeight(25);
    // A press takes the focus (the switch decides which press, see MouseDown), and so does
    // Tab while TabStop: Qt's strong focus, which a host may narrow with setFocusPolicy.
    Widget.setFocusPolicy(Qt::ClickFocus);
    SetTabStop(true);
    Font().SetName(QStringLiteral("Tahoma"));
    Font().SetStyle({fsBold});
    FSliderColor = 0xE6EAEC; // a light grey knob
    FOnColor = 0x3CC556;     // green while on
    FOffColor = 0xDCCFC1;    // a pale blue-grey while off
    Font().SetColor(0x555555);
    FOffText = QStringLiteral("OFF");
    FOnText = QStringLiteral("ON");
    FEmbossedText = true;
    FChecked = false;
    // In a Qt layout the switch keeps the size it asks for: a wider or taller switch would
    // only grow its caption, a narrower one cut it.
    Widget.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

TCustomDuoflipPrivate::~TCustomDuoflipPrivate() = default;

void TCustomDuoflipPrivate::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    Params.ExStyle |= WS_EX_TRANSPARENT;
}

// ---- slider rectangle and hover ----

void TCustomDuoflipPrivate::UpdateSliderRect()
{
    const int Split = SliderSplit();
    if (!KnobOnRight())
        SetRect(FSliderRect, 0, 0, Split, Height());
    else
        SetRect(FSliderRect, Split, 0, Width(), Height());
}

void TCustomDuoflipPrivate::LookChanged(std::size_t Before)
{
    Q_ASSERT_X(LookSignature() != Before, "TCustomDuoflipPrivate::LookChanged",
               "a field written through the setter helpers is missing from AddLookToKey");
    (void)Before;
    FCaptionMeasure.Width = -1;
    UpdateSliderRect();
    Invalidate();
}

void TCustomDuoflipPrivate::SetMouseHover(bool Value)
{
    if (Value == FMouseHover)
        return;
    FMouseHover = Value;
    Invalidate();
}

// ---- message handlers ----

void TCustomDuoflipPrivate::WMWindowPosChanged()
{
    TCustomControl::WMWindowPosChanged();
    // Hidden, the knob goes home at once and a press on it is over.
    if (!Widget().isVisible()) {
        CancelKnobPress();
        StopKnob();
    }
    UpdateSliderRect();
    // The caption's size follows the height, whatever size the font was given.
    Font().SetSize(CaptionFontSize(Height()));
}

void TCustomDuoflipPrivate::FontAdopted()
{
    // A host's font gives the caption its family and style; its size follows the height.
    Font().SetSize(CaptionFontSize(Height()));
}

void TCustomDuoflipPrivate::CMEnabledChanged()
{
    // A switch that cannot take input any more is not left half-dragged.
    CancelKnobPress();
    Invalidate();
    TCustomControl::CMEnabledChanged();
}

void TCustomDuoflipPrivate::CMFocusChanged()
{
    // A space bar pressed before the focus went away flips nothing when it comes up, and a
    // drag of the knob ends where it began.
    if (!Focused()) {
        FSpacePressed = false;
        CancelKnobPress();
    }
    // Every switch of the form repaints when the focus moves anywhere on it, so the one
    // that lost the focus drops its focus mark.
    Invalidate();
    TCustomControl::CMFocusChanged();
}

void TCustomDuoflipPrivate::CMMouseLeave()
{
    SetMouseHover(false);
    TCustomControl::CMMouseLeave();
}

void TCustomDuoflipPrivate::CMBiDiModeChanged()
{
    // The knob changes sides, at once.
    CancelKnobPress();
    StopKnob();
    UpdateSliderRect();
    Invalidate();
    TCustomControl::CMBiDiModeChanged();
}

void TCustomDuoflipPrivate::WMEraseBkgnd(TWMEraseBkgnd& Message)
{
    // The switch paints all it needs itself; erasing first would only flicker.
    SetBkMode(Message.DC, TRANSPARENT);
    Message.Result = 1;
}

// ---- input ----

void TCustomDuoflipPrivate::KeyDown(std::uint16_t& Key, TShiftState Shift)
{
    // The space bar flips at its release, and only the release of a press this switch saw: a
    // press taken by a shortcut, or made while another control had the focus, flips nothing.
    if (Key == VirtualKeySpace)
        FSpacePressed = true;
    // Escape puts a dragged knob back.
    if (Key == VirtualKeyEscape)
        CancelKnobPress();
    TCustomControl::KeyDown(Key, Shift);
}

void TCustomDuoflipPrivate::KeyUp(std::uint16_t& Key, TShiftState Shift)
{
    if (Key == VirtualKeySpace && std::exchange(FSpacePressed, false)) {
        // A slot of toggled may delete the switch.
        const TAliveGuard Guard(&Widget());
        SetChecked(!FChecked);
        if (!Guard.Alive())
            return;
    }
    TCustomControl::KeyUp(Key, Shift);
}

void TCustomDuoflipPrivate::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // Only a plain left press counts: no modifier key, no other button held, not the second
    // press of a double click, not touch or pen input.
    if (Shift == TShiftState{ssLeft}) {
        // A slot of toggled or a handler of OnEnter may delete the switch.
        const TAliveGuard Guard(&Widget());
        // A draggable knob flips at the release, unless it was dragged.
        if (PtInRect(FSliderRect, TPoint{X, Y})) {
            if (FDraggable)
                PressKnob(X);
            else
                SetChecked(!FChecked);
        }
        if (!Guard.Alive())
            return;
        // Unless the host's focus policy leaves out the click.
        if (Widget().focusPolicy() & Qt::ClickFocus)
            SetFocus();
        if (!Guard.Alive())
            return;
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomDuoflipPrivate::MouseMove(TShiftState Shift, int X, int Y)
{
    // While a press holds the mouse, the hover flag stays as the press found it.
    if (GetCaptureControl() == nullptr)
        SetMouseHover(PtInRect(FSliderRect, TPoint{X, Y}));
    // A press on the knob whose release never came (the button went up while something else
    // held the mouse) is over.
    if (FMotion && FMotion->Press != TKnobMotion::TPress::None) {
        if (Shift.Contains(ssLeft))
            DragKnob(X);
        else
            CancelKnobPress();
    }
    TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomDuoflipPrivate::Click()
{
    // A press on a draggable knob ends before OnClick, which sees the state it left.
    if (FMotion && FMotion->Press != TKnobMotion::TPress::None) {
        const TAliveGuard Guard(&Widget());
        ReleaseKnob();
        if (!Guard.Alive())
            return;
    }
    TCustomControl::Click();
}

void TCustomDuoflipPrivate::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // A release outside the switch raises no click; it ends the press on the knob here. Let
    // go outside the window, the knob goes back.
    if (Button == mbLeft && FMotion && FMotion->Press != TKnobMotion::TPress::None) {
        const TAliveGuard Guard(&Widget());
        if (Widget().window()->rect().contains(Widget().mapTo(Widget().window(), QPoint(X, Y))))
            ReleaseKnob();
        else
            CancelKnobPress();
        if (!Guard.Alive())
            return;
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

// ---- property writes ----

void TCustomDuoflipPrivate::SetOnColor(TColor Value) { SetLookField(FOnColor, Value); }
void TCustomDuoflipPrivate::SetOffColor(TColor Value) { SetLookField(FOffColor, Value); }
void TCustomDuoflipPrivate::SetSliderColor(TColor Value) { SetLookField(FSliderColor, Value); }
void TCustomDuoflipPrivate::SetEmbossedText(bool Value) { SetLookField(FEmbossedText, Value); }

void TCustomDuoflipPrivate::UpdateText()
{
    SetText(FChecked ? FOnText : FOffText);
}

void TCustomDuoflipPrivate::SetChecked(bool Value)
{
    if (!SetCaptionField(FChecked, Value))
        return;
    // Restoring a stored state changes nothing a host or a screen reader has seen.
    if (Loading())
        return;
    // The knob sets off from where it is drawn, a press on it is over.
    if (FMotion) {
        FMotion->Press = TKnobMotion::TPress::None;
        SendKnobHome(FMotion->Moving ? FMotion->Place : KnobOnRight() ? 0.0 : 1.0);
    }
    AccessibleCheckedChanged();
    // Last: a host's slot may do anything, even destroy the switch.
    emit FQ.toggled(FChecked);
}

// A caption of another width changes the size the switch asks of a layout.
void TCustomDuoflipPrivate::SetOnText(const String& Value)
{
    if (SetCaptionField(FOnText, Value))
        Widget().updateGeometry();
}

void TCustomDuoflipPrivate::SetOffText(const String& Value)
{
    if (SetCaptionField(FOffText, Value))
        Widget().updateGeometry();
}

} // namespace Korvane_Duoflip
