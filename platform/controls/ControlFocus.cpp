// A control's focus: taking it, the OnEnter and OnExit of its arrivals and departures, and
// its part in the form-wide notification (FocusNotification).
#include "Controls.h"

#include "AliveGuard.h"
#include "FocusNotification.h"
#include "KeyRepeat.h"

#include <QScopedValueRollback>

namespace Platform {

namespace {

// The control whose SetFocus is moving the focus, and whether the focus arrived there. Qt
// goes on working on a control after delivering its focus event, so OnEnter is raised by
// SetFocus once Qt is done: a handler may then delete the control.
TWinControl* SettingFocus = nullptr;
bool FocusArrived = false;

} // namespace

void TWinControl::SetFocus()
{
    const TAliveGuard Guard(&FWidget);
    QScopedValueRollback<TWinControl*> Setting(SettingFocus, this);
    QScopedValueRollback<bool> Arrived(FocusArrived, false);
    FWidget.setFocus(Qt::OtherFocusReason);
    if (Guard.Alive() && FocusArrived && OnEnter)
        OnEnter(this);
}

bool TWinControl::Focused() const
{
    return FWidget.hasFocus();
}

void TWinControl::BroadcastFocusChanged()
{
    CMFocusChanged();
}

void TWinControl::CMFocusChanged()
{
    NotifyOutermostControls(FWidget);
}

void TWinControl::WidgetFocusIn()
{
    {
        // A control's handler of the notification may delete this one.
        const TAliveGuard Guard(&FWidget);
        NotifyFocusArrival(FWidget);
        if (!Guard.Alive())
            return;
    }
    if (SettingFocus == this) {
        ++FFocusMoves;
        FocusArrived = true;
        return;
    }
    // The focus came by the keyboard or with the window: raised once Qt has finished moving
    // it (the call goes through event(), which catches errors, and is dropped if the control
    // is deleted first, or if the focus has moved again meanwhile: that move tells its own).
    QMetaObject::invokeMethod(
        &FWidget, [this, Arrival = ++FFocusMoves] {
            if (Arrival == FFocusMoves && OnEnter)
                OnEnter(this);
        },
        Qt::QueuedConnection);
}

void TWinControl::WidgetFocusOut()
{
    ++FFocusMoves;
    KeyHoldEnds(FWidget);
    // OnExit may delete the control, or its window. An error it raises is shown, and the
    // window still hears that the focus left.
    NotifyFocusDeparture(FWidget, [this] {
        try {
            if (OnExit)
                OnExit(this);
        } catch (...) {
            HandleException(std::current_exception());
        }
    });
}

} // namespace Platform
