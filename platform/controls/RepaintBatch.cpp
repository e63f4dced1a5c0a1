#include "RepaintBatch.h"

#include <algorithm>
#include <map>

namespace Platform {

namespace {

TRepaintBatch* Innermost = nullptr;

// Whether Widget is painted into its window's own surface at an offset: a widget with a
// native window of its own, or inside one, keeps its own repaint.
bool PaintsIntoWindow(const QWidget* Widget)
{
    return !Widget->isWindow() && Widget->nativeParentWidget() == Widget->window() && !Widget->internalWinId();
}

} // namespace

TRepaintBatch::TRepaintBatch()
    : FOuter(Innermost)
{
    Innermost = this;
}

TRepaintBatch::~TRepaintBatch()
{
    Innermost = FOuter;
    if (FOuter)
        FOuter->FWidgets.insert(FOuter->FWidgets.end(), FWidgets.begin(), FWidgets.end());
    else
        Flush();
}

bool TRepaintBatch::Gather(QWidget* Widget)
{
    if (!Innermost)
        return false;
    Innermost->FWidgets.emplace_back(Widget);
    return true;
}

void TRepaintBatch::Flush()
{
    // Per window, the rectangle round its gathered widgets, in the window's coordinates.
    struct TArea {
        QRect Rect;
        QWidget* Last = nullptr;
        // Widgets gathered; one gathered again straight after itself counts once.
        int Count = 0;
    };
    std::map<QWidget*, TArea> Areas;
    for (const QPointer<QWidget>& Widget : FWidgets) {
        // A widget deleted meanwhile has nothing to repaint; a hidden one ignores the request.
        if (!Widget || !Widget->isVisible() || !Widget->updatesEnabled())
            continue;
        if (!PaintsIntoWindow(Widget)) {
            Widget->update();
            continue;
        }
        QWidget* Window = Widget->window();
        TArea& Area = Areas[Window];
        const QRect Rect(Widget->mapTo(Window, QPoint(0, 0)), Widget->size());
        if (Area.Last != Widget) {
            ++Area.Count;
            Area.Last = Widget;
        }
        Area.Rect |= Rect;
    }
    for (auto& [Window, Area] : Areas) {
        if (Area.Count == 1)
            Area.Last->update();
        else
            Window->update(Area.Rect);
    }
}

} // namespace Platform
