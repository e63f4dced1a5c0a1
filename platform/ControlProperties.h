// The framework's published control properties, as entries that each control class lists in
// its own declaration order, and the properties every control publishes.
#pragma once

#include "Published.h"

namespace Platform {

// Largest width or height a stored description may give a control or a form: what a window
// can have on X11.
inline constexpr int MaxControlExtent = 32767;
// Largest font height, in pixels, a stored description may give.
inline constexpr int MaxFontHeight = 4096;
// Largest distance from the parent's origin a stored description may give.
inline constexpr int MaxControlOffset = 1 << 20;

namespace ControlProperties {

TPropInfo Left();
TPropInfo Top();
TPropInfo Width();
TPropInfo Height();
TPropInfo Tag();
TPropInfo Cursor();
TPropInfo Hint();
TPropInfo Anchors();
TPropInfo Constraints();
TPropInfo Color(TColor Default);
TPropInfo DragCursor();
TPropInfo DragMode();
TPropInfo Enabled();
// Stored unless the control follows its parent's font.
TPropInfo Font();
TPropInfo ParentFont(bool Default);
TPropInfo ParentShowHint();
TPropInfo PopupMenu();
// Stored when the control does not follow its parent's setting.
TPropInfo ShowHint();
TPropInfo TabOrder();
TPropInfo TabStop(bool Default);
TPropInfo Visible();

} // namespace ControlProperties

// What every control publishes before its class's own list: Tag, Left, Top, Width, Height,
// Cursor, Hint.
const TClassInfo& ControlClassInfo();

} // namespace Platform
