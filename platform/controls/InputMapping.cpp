#include "InputMapping.h"

#include <QGuiApplication>
#include <QInputDevice>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>

namespace Platform {

namespace {

TShiftState ModifierShiftState(Qt::KeyboardModifiers Modifiers)
{
    TShiftState Shift;
    if (Modifiers & Qt::ShiftModifier)
        Shift.Include(ssShift);
    if (Modifiers & Qt::AltModifier)
        Shift.Include(ssAlt);
    if (Modifiers & Qt::ControlModifier)
        Shift.Include(ssCtrl);
    if (Modifiers & Qt::MetaModifier)
        Shift.Include(ssCommand);
    return Shift;
}

TShiftState ButtonShiftState(Qt::MouseButtons Buttons)
{
    TShiftState Shift;
    if (Buttons & Qt::LeftButton)
        Shift.Include(ssLeft);
    if (Buttons & Qt::RightButton)
        Shift.Include(ssRight);
    if (Buttons & Qt::MiddleButton)
        Shift.Include(ssMiddle);
    return Shift;
}

} // namespace

// The full shift state of mouse input: modifier keys, every button held (for a press, the
// pressed one too), and whether the input came from a touch screen or a pen.
TShiftState MouseShiftState(const QMouseEvent& Event)
{
    TShiftState Shift = ModifierShiftState(Event.modifiers()) + ButtonShiftState(Event.buttons());
    const QPointingDevice* Device = Event.pointingDevice();
    const auto Type = Device ? Device->type() : QInputDevice::DeviceType::Mouse;
    // A touchpad is a pointer like a mouse; only a touch screen is touch input.
    if (Type == QInputDevice::DeviceType::TouchScreen)
        Shift.Include(ssTouch);
    else if (Type == QInputDevice::DeviceType::Stylus || Type == QInputDevice::DeviceType::Airbrush)
        Shift.Include(ssPen);
    return Shift;
}

std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton Button)
{
    switch (Button) {
    case Qt::LeftButton: return mbLeft;
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    case Qt::XButton1: return mbExtra1;
    case Qt::XButton2: return mbExtra2;
    default: return std::nullopt;
    }
}

// The 16-bit virtual key code of a Qt key. Letters, digits and the space bar share their
// codes with Qt's; the rest are mapped one by one.
std::uint16_t VirtualKeyOf(int Key)
{
    if ((Key >= Qt::Key_A && Key <= Qt::Key_Z) || (Key >= Qt::Key_0 && Key <= Qt::Key_9) || Key == Qt::Key_Space)
        return static_cast<std::uint16_t>(Key);
    if (Key >= Qt::Key_F1 && Key <= Qt::Key_F24)
        return static_cast<std::uint16_t>(0x70 + (Key - Qt::Key_F1));
    switch (Key) {
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 0x09;
    case Qt::Key_Return: case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt: return 0x12;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_CapsLock: return 0x14;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    case Qt::Key_Meta: return 0x5B;
    case Qt::Key_Menu: return 0x5D;
    default: return 0;
    }
}

TShiftState KeyShiftState(const QKeyEvent& Event)
{
    return ModifierShiftState(Event.modifiers()) + ButtonShiftState(QGuiApplication::mouseButtons());
}

} // namespace Platform
