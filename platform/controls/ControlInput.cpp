// A control's input: Qt's mouse and key events turned into the framework's input operations
// (a button and a shift state, a virtual key), with the mouse capture a left press takes and
// the help F1 asks for.
#include "Controls.h"

#include "AliveGuard.h"
#include "ControlInput.h"
#include "InputMapping.h"
#include "KeyRepeat.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace Platform {

namespace {

TWinControl* CaptureControl = nullptr;

std::optional<QPoint> MouseInputPos;

bool IsMouseInput(QEvent::Type Type)
{
    return Type == QEvent::MouseButtonPress || Type == QEvent::MouseButtonRelease
        || Type == QEvent::MouseButtonDblClick || Type == QEvent::MouseMove;
}

} // namespace

TMouseInputScope::TMouseInputScope(const QEvent& Event)
    : FOuter(MouseInputPos)
{
    if (IsMouseInput(Event.type()))
        MouseInputPos = static_cast<const QMouseEvent&>(Event).globalPosition().toPoint();
}

TMouseInputScope::~TMouseInputScope()
{
    MouseInputPos = FOuter;
}

QPoint TWinControl::MouseInputPosition()
{
    return MouseInputPos.value_or(QCursor::pos());
}

TWinControl* TWinControl::GetCaptureControl()
{
    // A release that never reached the control (it was disabled or hidden meanwhile, or a
    // modal window took the mouse) must not leave the capture held for ever.
    if (CaptureControl && !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        CaptureControl = nullptr;
    return CaptureControl;
}

void TWinControl::ReleaseCapture()
{
    if (CaptureControl == this)
        CaptureControl = nullptr;
}

void TWinControl::DragTookMouse()
{
    FClicked = false;
    ReleaseCapture();
}

void TWinControl::WidgetMousePress(QMouseEvent& Event)
{
    const auto Button = MouseButtonOf(Event.button());
    if (!Button)
        return;
    if (*Button == mbLeft && FDragMode == dmAutomatic) {
        // The press belongs to the drag: no capture, no click, no MouseDown.
        StartDrag(false, -1, Event.globalPosition().toPoint(), true);
        return;
    }
    if (*Button == mbLeft) {
        if (FControlStyle.Contains(csCaptureMouse))
            CaptureControl = this;
        FClicked = FControlStyle.Contains(csClickEvents);
    }
    const QPoint P = Event.position().toPoint();
    MouseDown(*Button, MouseShiftState(Event), P.x(), P.y());
}

void TWinControl::WidgetMouseDoubleClick(QMouseEvent& Event)
{
    // A second left press begins a drag like the first one.
    const bool BeginsDrag = Event.button() == Qt::LeftButton && FDragMode == dmAutomatic;
    if (!FControlStyle.Contains(csDoubleClicks) || BeginsDrag) {
        WidgetMousePress(Event);
        return;
    }
    const auto Button = MouseButtonOf(Event.button());
    if (!Button)
        return;
    if (*Button == mbLeft) {
        if (FControlStyle.Contains(csCaptureMouse))
            CaptureControl = this;
        const TAliveGuard Guard(&FWidget);
        DblClick();
        if (!Guard.Alive())
            return;
    }
    const QPoint P = Event.position().toPoint();
    MouseDown(*Button, MouseShiftState(Event).Include(ssDouble), P.x(), P.y());
}

void TWinControl::WidgetMouseRelease(QMouseEvent& Event)
{
    const auto Button = MouseButtonOf(Event.button());
    if (!Button)
        return;
    const QPoint P = Event.position().toPoint();
    if (*Button == mbLeft) {
        ReleaseCapture();
        const bool WasClicked = FClicked;
        FClicked = false;
        const TAliveGuard Guard(&FWidget);
        if (WasClicked && FWidget.rect().contains(P))
            Click();
        if (!Guard.Alive())
            return;
    }
    MouseUp(*Button, MouseShiftState(Event), P.x(), P.y());
}

void TWinControl::WidgetMouseMove(QMouseEvent& Event)
{
    const QPoint P = Event.position().toPoint();
    MouseMove(MouseShiftState(Event), P.x(), P.y());
}

void TWinControl::WidgetKeyPress(QKeyEvent& Event)
{
    const TShiftState Shift = KeyShiftState(Event);
    std::uint16_t Key = VirtualKeyOf(Event.key());
    // A held space bar must come up once however long it is held.
    if (Key == VirtualKeySpace && !Event.isAutoRepeat() && FWidget.hasFocus())
        KeyHoldBegins(FWidget, Event.key());
    const TAliveGuard Guard(&FWidget);
    KeyDown(Key, Shift);
    // F1 alone asks for help, once however long it is held, unless a key handler took the
    // key; with a modifier it is the host's.
    if (Key == VirtualKeyHelp && Guard.Alive()) {
        const bool Modified = Shift.Contains(ssShift) || Shift.Contains(ssCtrl) || Shift.Contains(ssAlt);
        if (!Modified && !Event.isAutoRepeat())
            RequestHelp(*this);
        return;
    }
    for (QChar Ch : Event.text()) {
        if (!Guard.Alive())
            return;
        char16_t C = Ch.unicode();
        KeyPress(C);
    }
}

void TWinControl::WidgetKeyRelease(QKeyEvent& Event)
{
    // Holding a key down makes Qt repeat the release too; only the real release counts.
    if (Event.isAutoRepeat())
        return;
    KeyHoldEnds(FWidget, Event.key());
    const TShiftState Shift = KeyShiftState(Event);
    std::uint16_t Key = VirtualKeyOf(Event.key());
    KeyUp(Key, Shift);
}

// The input operations' own part: raising the events.

void TWinControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TWinControl::MouseMove(TShiftState Shift, int X, int Y)
{
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
}

void TWinControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

void TWinControl::KeyDown(std::uint16_t& Key, TShiftState Shift)
{
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyPress(char16_t& Key)
{
    if (OnKeyPress)
        OnKeyPress(this, Key);
}

void TWinControl::KeyUp(std::uint16_t& Key, TShiftState Shift)
{
    if (OnKeyUp)
        OnKeyUp(this, Key, Shift);
}

void TWinControl::Click()
{
    if (OnClick)
        OnClick(this);
}

void TWinControl::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

} // namespace Platform
