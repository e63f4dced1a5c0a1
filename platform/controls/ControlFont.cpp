// A control's font: its own, or its parent's while ParentFont is true, handed to the window
// once a stored description has given all of it. A font a host gives the widget through Qt
// becomes the control's own.
#include "Controls.h"

#include <QScopedValueRollback>

#include <utility>

namespace Platform {

void TWinControl::SetParentFont(bool Value)
{
    if (Value == FParentFont)
        return;
    FParentFont = Value;
    if (FParentFont)
        if (auto* P = Parent())
            ParentFontChanged(P->Font());
}

void TWinControl::ParentFontChanged(const TFont& ParentFontValue)
{
    FAssigningParentFont = true;
    FFont.Assign(ParentFontValue);
    FAssigningParentFont = false;
}

void TWinControl::FontChanged()
{
    // Any change made to the control's own font cuts it loose from its parent's.
    if (!FAssigningParentFont)
        FParentFont = false;
    // A stored description gives a font in up to five properties; the window takes it once.
    if (Loading()) {
        FFontPending = true;
    } else {
        ShowFont();
    }
    for (TWinControl* Child : FTabList)
        if (Child->FParentFont)
            Child->ParentFontChanged(FFont);
}

void TWinControl::Loaded()
{
    TPersistent::Loaded();
    ApplyPendingFont();
}

void TWinControl::ApplyPendingFont()
{
    if (std::exchange(FFontPending, false))
        ShowFont();
}

void TWinControl::ShowFont()
{
    {
        const QScopedValueRollback<bool> Showing(FShowingFont, true);
        FWidget.setFont(FFont.ToQFont());
    }
    Invalidate();
}

void TWinControl::QtFontChanged()
{
    // Only a font set on the widget itself is the host's: one a widget without a font of its
    // own inherits is its parent's business (ParentFont), or the application's.
    if (FShowingFont || !FWidget.testAttribute(Qt::WA_SetFont))
        return;
    FFont.AssignQFont(FWidget.font());
    FontAdopted();
}

} // namespace Platform
