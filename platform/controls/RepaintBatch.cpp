#include "RepaintBatch.h"

#include "Controls.h"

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

// Up to this many widgets of a window are repainted one by one: Qt merges a few rectangles
// cheaply, and one rectangle round two controls far apart would repaint all between them.
constexpr std::size_t MaxSeparateRepaints = 4;

// Whether the widget's repaint would change nothing on screen: a control whose back buffer
// already holds the picture it would paint now (a focus move asks every control of the form
// to repaint, and most of them look the same either way). Asked once the batch's handlers
// have all run, when every state the picture depends on is settled.
bool ShowsCurrentPicture(const QWidget* Widget)
{
    const auto* Control = TWinControl::Of(Widget);
    return Control && Control->PictureCurrent();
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
        // The widgets to repaint; one gathered again straight after itself counts once.
        std::vector<QWidget*> Widgets;
    };
    std::map<QWidget*, TArea> Areas;
    for (const QPointer<QWidget>& Widget : FWidgets) {
        // A widget deleted meanwhile has nothing to repaint; a hidden one ignores the request.
        if (!Widget || !Widget->isVisible() || !Widget->updatesEnabled() || ShowsCurrentPicture(Widget))
            continue;
        if (!PaintsIntoWindow(Widget)) {
            Widget->update();
            continue;
        }
        QWidget* Window = Widget->window();
        TArea& Area = Areas[Window];
        const QRect Rect(Widget->mapTo(Window, QPoint(0, 0)), Widget->size());
        if (Area.Widgets.empty() || Area.Widgets.back() != Widget)
            Area.Widgets.push_back(Widget);
        Area.Rect |= Rect;
    }
    for (auto& [Window, Area] : Areas) {
        if (Area.Widgets.size() <= MaxSeparateRepaints)
            for (QWidget* Widget : Area.Widgets)
                Widget->update();
        else
            Window->update(Area.Rect);
    }
}

} // namespace Platform
