#include "FocusNotification.h"

#include "AliveGuard.h"
#include "Controls.h"
#include "RepaintBatch.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace Platform {

namespace {

// The focus widget a control's departure already told its window of: when that widget is a
// control arriving right after, the window has heard of the move once and needs no second
// notification. Read and cleared by every control's focus event.
QPointer<QWidget> NotifiedWithFocus;

// The walk reads children() itself rather than asking findChildren: a widget that is
// deleting its children holds empty places for those already gone, and a subtree being
// deleted is skipped. The controls are gathered first, since handlers may delete any.
void GatherOutermostControls(const QObject& Root, std::vector<QPointer<QWidget>>& Controls)
{
    const QObjectList Children = Root.children();
    for (QObject* Child : Children) {
        if (!Child || !Child->isWidgetType())
            continue;
        if (TWinControl::Of(Child))
            Controls.emplace_back(static_cast<QWidget*>(Child));
        else
            GatherOutermostControls(*Child, Controls);
    }
}

// The notification for a window: the window, when it is a control, passes it down; otherwise
// every outermost control of the window gets it. The controls that repaint for it repaint as
// one area, however many they are.
void NotifyFocusChanged(QWidget& Window)
{
    const TRepaintBatch Batch;
    if (auto* Root = TWinControl::Of(&Window))
        Root->BroadcastFocusChanged();
    else
        NotifyOutermostControls(Window);
}

} // namespace

void NotifyOutermostControls(const QWidget& Root)
{
    std::vector<QPointer<QWidget>> Controls;
    GatherOutermostControls(Root, Controls);
    for (const QPointer<QWidget>& Widget : Controls)
        if (TWinControl* Control = TWinControl::Of(Widget))
            Control->BroadcastFocusChanged();
}

void NotifyFocusArrival(QWidget& Control)
{
    const bool Notified = NotifiedWithFocus == &Control;
    NotifiedWithFocus = nullptr;
    if (!Notified)
        NotifyFocusChanged(*Control.window());
}

void NotifyFocusDeparture(QWidget& Control, const std::function<void()>& Exit)
{
    NotifiedWithFocus = nullptr;
    const QPointer<QWidget> Window = Control.window();
    Exit();
    if (!Window)
        return;
    NotifyFocusChanged(*Window);
    // Qt has already given the focus to the next widget. When that is a control of the same
    // window, its arrival, which follows, finds the window told.
    QWidget* Now = QApplication::focusWidget();
    if (Now && Now->window() == Window)
        NotifiedWithFocus = Now;
}

} // namespace Platform
