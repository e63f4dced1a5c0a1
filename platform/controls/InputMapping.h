// How Qt's input becomes the framework's: shift states, mouse buttons and virtual key codes.
#pragma once

#include "Types.h"

#include <Qt>

#include <cstdint>
#include <optional>

class QKeyEvent;
class QMouseEvent;

namespace Platform {

// Modifier keys, every mouse button held (for a press, the pressed one too), and whether the
// input came from a touch screen or a pen.
TShiftState MouseShiftState(const QMouseEvent& Event);
// Modifier keys and the mouse buttons held while a key goes down or up.
TShiftState KeyShiftState(const QKeyEvent& Event);
std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton Button);
// Virtual key codes the framework and its controls act on: F1 asks for help; the space bar
// acts at its release on the control that has the focus, as on a button; Escape cancels.
inline constexpr std::uint16_t VirtualKeyHelp = 0x70;
inline constexpr std::uint16_t VirtualKeySpace = 0x20;
inline constexpr std::uint16_t VirtualKeyEscape = 0x1B;

// The 16-bit virtual key code of a Qt key; 0 for keys without one.
std::uint16_t VirtualKeyOf(int Key);

} // namespace Platform
