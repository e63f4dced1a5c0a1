#include "RepaintBatch.h"

#include <QGraphicsEffect>
#include <QThread>

#include <map>

namespace Platform {

namespace {

TRepaintBatch* Innermost = nullptr;

int LoopLevel()
{
    return QThread::currentThread()->loopLevel();
}

// Whether repainting the widget's rectangle of its window repaints all it shows. A widget
// under a graphics effect keeps its own repaint: the effect may draw beyond the widget (a
// shadow), where only the widget's own repaint reaches.
bool PaintsIntoWindow(const QWidget* Widget)
{
    if (Widget->isWindow())
        return false;
    for (const QWidget* W = Widget; W && !W->isWindow(); W = W->parentWidget())
        if (W->graphicsEffect())
            return false;
    return true;
}

} // namespace

TRepaintBatch::TRepaintBatch()
    : FOuter(Innermost), FLoopLevel(LoopLevel())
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
    if (!Innermost || Innermost->FLoopLevel != LoopLevel())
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
