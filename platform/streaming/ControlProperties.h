// The framework's published control properties, as entries that each control class lists in
// its own declaration order, and the properties every control publishes.
#pragma once

#include "Controls.h"
#include "Published.h"

namespace Platform {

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
