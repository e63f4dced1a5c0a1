// Where a control sits and how large it may be: the anchors that keep its distances to the
// parent's edges when the parent is resized, and the size constraints Qt is told to hold.
#include "Controls.h"

#include <QEvent>
#include <QLayout>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <utility>

namespace Platform {

namespace {

int ClampToInt(std::int64_t Value)
{
    return int(std::clamp<std::int64_t>(Value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Position and size along one axis of an anchored control whose parent has gone from
// BaseParent to NewParent pixels, from the position and size it had at BaseParent.
std::pair<int, int> AnchorAxis(bool Near, bool Far, int Pos, int Size, int BaseParent, int NewParent)
{
    const std::int64_t Growth = std::int64_t(NewParent) - BaseParent;
    if (Near && Far)
        return {Pos, ClampToInt(std::max<std::int64_t>(0, Size + Growth))};
    if (Far)
        return {ClampToInt(Pos + Growth), Size};
    if (Near || BaseParent <= 0)
        return {Pos, Size};
    // Anchored to neither edge: the centre keeps its proportion of the parent.
    const std::int64_t Centre = std::int64_t(Pos) + Size / 2;
    const auto NewCentre = std::llround(double(Centre) * NewParent / BaseParent);
    return {ClampToInt(NewCentre - Size / 2), Size};
}

// Qt takes no size beyond this; a larger limit is no limit.
int QtSizeLimit(int Limit)
{
    return Limit > 0 ? std::min(Limit, QWIDGETSIZE_MAX) : QWIDGETSIZE_MAX;
}

} // namespace

void TWinControl::SetAnchors(TAnchors Value)
{
    FAnchors = Value;
    RecordAnchors();
}

void TWinControl::RecordAnchors()
{
    const QWidget* P = FWidget.parentWidget();
    if (FAnchoring || !P)
        return;
    FAnchorBounds = FWidget.geometry();
    FAnchorParentSize = P->size();
    FAnchorPlaced = FAnchorBounds;
}

void TWinControl::ApplyAnchors()
{
    const QWidget* P = FWidget.parentWidget();
    // A parent with a Qt layout places its children itself; anchoring them as well would
    // undo the layout's placement with the bounds they had before it.
    if (!P || P->layout() || !FAnchorParentSize.isValid())
        return;
    // Placed by the host while hidden, after the parent took its size: the distances are
    // those to the parent as it is now, and the host's bounds stay.
    if (FWidget.geometry() != FAnchorPlaced) {
        RecordAnchors();
        return;
    }
    const auto [L, W] = AnchorAxis(FAnchors.Contains(akLeft), FAnchors.Contains(akRight), FAnchorBounds.x(),
                                   FAnchorBounds.width(), FAnchorParentSize.width(), P->width());
    const auto [T, H] = AnchorAxis(FAnchors.Contains(akTop), FAnchors.Contains(akBottom), FAnchorBounds.y(),
                                   FAnchorBounds.height(), FAnchorParentSize.height(), P->height());
    if (QRect(L, T, W, H) == FWidget.geometry())
        return;
    // Bounds the anchors give are not the host's: the distances stay as they were taken.
    QScopedValueRollback<bool> Anchoring(FAnchoring, true);
    SetBounds(L, T, W, H);
    FAnchorPlaced = FWidget.geometry();
}

void TWinControl::ApplyConstraints()
{
    // Qt then holds every way of sizing the widget to the limits, and resizes it at once
    // when its present size lies outside them.
    FWidget.setMinimumSize(std::min(FConstraints.MinWidth(), QWIDGETSIZE_MAX), std::min(FConstraints.MinHeight(), QWIDGETSIZE_MAX));
    FWidget.setMaximumSize(QtSizeLimit(FConstraints.MaxWidth()), QtSizeLimit(FConstraints.MaxHeight()));
}

void TWinControl::ParentResized()
{
    // The parent's event, not this control's: errors are caught here as in WidgetEvent.
    try {
        ApplyAnchors();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

} // namespace Platform
