// What a host decorates a control with: the hint shown as its tool tip, the cursor, the
// background colour and the pop-up menu shown on a context-menu request.
#include "Controls.h"

#include "AliveGuard.h"
#include "Menus.h"

#include <QContextMenuEvent>

namespace Platform {

void TWinControl::SetHint(const String& Value)
{
    if (Value == FHint)
        return;
    FHint = Value;
    UpdateToolTip();
}

void TWinControl::SetShowHint(bool Value)
{
    FParentShowHint = false;
    AdoptShowHint(Value);
}

void TWinControl::SetParentShowHint(bool Value)
{
    if (Value == FParentShowHint)
        return;
    FParentShowHint = Value;
    if (FParentShowHint)
        if (auto* P = Parent())
            AdoptShowHint(P->FShowHint);
}

void TWinControl::AdoptShowHint(bool Value)
{
    if (Value == FShowHint)
        return;
    FShowHint = Value;
    UpdateToolTip();
    for (TWinControl* Child : FTabList)
        if (Child->FParentShowHint)
            Child->AdoptShowHint(FShowHint);
}

void TWinControl::UpdateToolTip()
{
    FWidget.setToolTip(FShowHint ? FHint : QString());
}

void TWinControl::SetCursor(TCursor Value)
{
    FCursor = Value;
    if (const auto Shape = CursorToShape(Value))
        FWidget.setCursor(*Shape);
    else
        FWidget.unsetCursor();
}

TPopupMenu* TWinControl::PopupMenu() const
{
    return FPopupMenu;
}

void TWinControl::SetPopupMenu(TPopupMenu* Value)
{
    FPopupMenu = Value;
}

void TWinControl::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    Invalidate();
}

void TWinControl::WidgetContextMenu(QContextMenuEvent& Event)
{
    bool Handled = false;
    const TAliveGuard Guard(&FWidget);
    if (OnContextPopup)
        OnContextPopup(this, TPoint{Event.pos().x(), Event.pos().y()}, Handled);
    // Unaccepted, Qt would pass the request on from the deleted control to its parent.
    if (!Guard.Alive()) {
        Event.accept();
        return;
    }
    if (!Handled && FPopupMenu) {
        FPopupMenu->SetPopupComponent(&FWidget);
        FPopupMenu->Popup(Event.globalPos().x(), Event.globalPos().y());
        Handled = true;
    }
    // Unhandled, the request goes on to the parent, which may have a menu of its own.
    Event.setAccepted(Handled);
}

} // namespace Platform
