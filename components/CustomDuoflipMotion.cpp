// The knob's motion: the slide that follows a change of state while Animated, and the drag of
// a Draggable knob. The state itself changes as it always does, at once; the knob's place is
// only where the picture draws it on its way (see PaintMotionFrame).
#include "CustomDuoflipPrivate.h"

#include "KnobMotion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Korvane_Duoflip {

using namespace Platform;

using TPress = TKnobMotion::TPress;

TKnobMotion::TKnobMotion(TCustomDuoflipPrivate& Switch)
    : Slide(
          Switch.Widget(),
          [this, &Switch](double Value) {
              Place = Value;
              Switch.Invalidate();
          },
          // Home: the still picture again; the track stays in the store like any picture.
          [&Switch] { Switch.StopKnob(); })
{
}

// ---- the two properties ----

TKnobMotion& TCustomDuoflipPrivate::Motion()
{
    if (!FMotion)
        FMotion = std::make_unique<TKnobMotion>(*this);
    return *FMotion;
}

void TCustomDuoflipPrivate::SetAnimated(bool Value)
{
    if (!StoreChanged(FAnimated, Value))
        return;
    if (FAnimated)
        Motion();
    else if (FMotion && FMotion->Press != TPress::Drag)
        StopKnob();
    if (!FAnimated && !FDraggable)
        FMotion.reset();
}

void TCustomDuoflipPrivate::SetDraggable(bool Value)
{
    if (!StoreChanged(FDraggable, Value))
        return;
    if (FDraggable)
        Motion();
    else
        CancelKnobPress();
    if (!FAnimated && !FDraggable) {
        StopKnob();
        FMotion.reset();
    }
}

bool TCustomDuoflipPrivate::KnobMoving() const
{
    return FMotion && FMotion->Moving;
}

double TCustomDuoflipPrivate::KnobPlace() const
{
    if (KnobMoving())
        return FMotion->Place;
    return KnobOnRight() ? 1.0 : 0.0;
}

// ---- the knob's track ----

int TCustomDuoflipPrivate::SliderSplit() const
{
    // Half the width, ties going to the even integer: 61 splits at 30, 77 at 38.
    // Mirrored, the split is mirrored too, so each state's half keeps its width: the off half
    // of a switch 75 wide has 38 columns on either side.
    const int Half = static_cast<int>(std::nearbyint(Width() * 0.5));
    return UseRightToLeftAlignment() ? Width() - Half : Half;
}

TRect TCustomDuoflipPrivate::SliderRectAt(double Place) const
{
    // Each edge moves from where the left half has it to where the right half has it, so
    // both ends are exactly the two halves.
    const int Split = SliderSplit();
    const auto Between = [Place](int AtLeft, int AtRight) {
        return AtLeft + static_cast<int>(std::lround((std::int64_t(AtRight) - AtLeft) * Place));
    };
    return TRect{Between(0, Split), 0, Between(Split, Width()), Height()};
}

std::int64_t TCustomDuoflipPrivate::KnobTravel() const
{
    return SliderSplit();
}

// ---- sliding ----

void TCustomDuoflipPrivate::SendKnobHome(double From)
{
    TKnobMotion& M = Motion();
    const double Home = KnobOnRight() ? 1.0 : 0.0;
    // A hidden switch has nothing to show on the way.
    const int FullTime = FAnimated && Widget().isVisible() ? TTransition::StyleDuration(Widget()) : 0;
    const auto Time = static_cast<int>(std::lround(FullTime * std::abs(Home - From)));
    if (Time <= 0) {
        StopKnob();
        return;
    }
    M.Place = From;
    M.Moving = true;
    M.Slide.Start(From, Home, Time);
    Invalidate();
}

void TCustomDuoflipPrivate::StopKnob()
{
    if (!FMotion)
        return;
    FMotion->Slide.Stop();
    const bool WasMoving = std::exchange(FMotion->Moving, false);
    if (WasMoving)
        Invalidate();
}

// ---- dragging ----

void TCustomDuoflipPrivate::PressKnob(int X)
{
    TKnobMotion& M = Motion();
    M.Press = TPress::Click;
    M.PressX = X;
    M.PressPlace = KnobPlace();
}

void TCustomDuoflipPrivate::DragKnob(int X)
{
    TKnobMotion& M = *FMotion;
    if (M.Press == TPress::Click) {
        if (std::abs(std::int64_t(X) - M.PressX) < DragThreshold())
            return;
        // The knob stops where it was on its way and follows the pointer from there.
        M.Press = TPress::Drag;
        M.Slide.Stop();
        M.PressPlace = KnobPlace();
    }
    const std::int64_t Travel = KnobTravel();
    const double Moved = Travel > 0 ? double(std::int64_t(X) - M.PressX) / double(Travel) : 0.0;
    M.Place = std::clamp(M.PressPlace + Moved, 0.0, 1.0);
    M.Moving = true;
    Invalidate();
}

void TCustomDuoflipPrivate::ReleaseKnob()
{
    TKnobMotion& M = *FMotion;
    const TPress Press = std::exchange(M.Press, TPress::None);
    if (Press == TPress::Click) {
        SetChecked(!FChecked);
        return;
    }
    if (Press != TPress::Drag)
        return;
    // The side the knob's centre is on; exactly in the middle it stays where it belongs.
    const bool RightSide = M.Place > 0.5 || (M.Place == 0.5 && KnobOnRight());
    if (RightSide != KnobOnRight())
        SetChecked(!FChecked);
    else
        SendKnobHome(M.Place);
}

void TCustomDuoflipPrivate::CancelKnobPress()
{
    if (!FMotion)
        return;
    const TPress Press = std::exchange(FMotion->Press, TPress::None);
    if (Press == TPress::Drag)
        SendKnobHome(FMotion->Place);
}

} // namespace Korvane_Duoflip
