// The framework's published control properties, as entries that each control class lists in
// its own declaration order, and the properties every control publishes.
#pragma once

#include "Controls.h"
#include "Published.h"

namespace Platform {

namespace ControlProperties {

TPropInfo AlignWithMargins();
TPropInfo Left();
TPropInfo Top();
TPropInfo Width();
TPropInfo Height();
TPropInfo Tag();
TPropInfo Cursor();
TPropInfo Hint();
TPropInfo HelpType();
TPropInfo HelpKeyword();
TPropInfo HelpContext();
TPropInfo Margins();
// The framework provides no custom hint components, so a stored reference is refused.
TPropInfo CustomHint();
TPropInfo ParentCustomHint();
TPropInfo Anchors();
TPropInfo Constraints();
TPropInfo Color(TColor Default);
TPropInfo DragCursor();
TPropInfo DragKind();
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

// The events, bound to methods of the form by name.
TPropInfo OnClick();
TPropInfo OnContextPopup();
TPropInfo OnDblClick();
TPropInfo OnDragDrop();
TPropInfo OnDragOver();
TPropInfo OnEndDock();
TPropInfo OnEndDrag();
TPropInfo OnEnter();
TPropInfo OnExit();
TPropInfo OnKeyDown();
TPropInfo OnKeyPress();
TPropInfo OnKeyUp();
TPropInfo OnMouseDown();
TPropInfo OnMouseMove();
TPropInfo OnMouseUp();
TPropInfo OnStartDock();
TPropInfo OnStartDrag();

} // namespace ControlProperties

// What every control publishes before its class's own list: Tag, AlignWithMargins, Left, Top,
// Width, Height, Cursor, Hint, HelpType, HelpKeyword, HelpContext, Margins, CustomHint,
// ParentCustomHint.
const TClassInfo& ControlClassInfo();

} // namespace Platform
