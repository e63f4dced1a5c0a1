// The form-wide focus notification: every control of a window hears of each move of the
// window's focus, once, through its parent chain. It starts from the focus events of the
// controls themselves, never from an application-wide hook: a host's widgets, and a host that
// deletes them, are left alone.
#pragma once

#include <functional>

class QWidget;

namespace Platform {

// Every outermost control below Root, also one that stands in plain widgets (group boxes,
// layouts) rather than directly in a control, hears of the move and passes it on to its own.
void NotifyOutermostControls(const QWidget& Root);

// The focus arrived at Control: its window hears of it, unless the departure that came just
// before told it already with Control focused. A handler of the notification may delete
// Control.
void NotifyFocusArrival(QWidget& Control);

// The focus left Control: Exit runs (it may delete Control, or its window), then the window
// hears of the move, unless it is gone.
void NotifyFocusDeparture(QWidget& Control, const std::function<void()>& Exit);

} // namespace Platform
