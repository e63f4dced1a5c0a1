#include "ParentResizeWatch.h"

#include "Controls.h"

#include <QEvent>
#include <QPointer>

#include <algorithm>
#include <utility>
#include <vector>

namespace Platform {

QHash<QWidget*, TParentResizeWatch*>& TParentResizeWatch::Watches()
{
    static QHash<QWidget*, TParentResizeWatch*> Map;
    return Map;
}

TParentResizeWatch::TParentResizeWatch(QWidget& Parent)
{
    Parent.installEventFilter(this);
    // The watch goes with its parent.
    QObject::connect(&Parent, &QObject::destroyed, this, [this, P = &Parent] {
        Watches().remove(P);
        delete this;
    });
}

void TParentResizeWatch::Add(QWidget& Parent, TWinControl& Control)
{
    TParentResizeWatch*& Watch = Watches()[&Parent];
    if (!Watch)
        Watch = new TParentResizeWatch(Parent);
    if (!Watch->FControls.contains(&Control))
        Watch->FControls.insert(&Control, Watch->FArrivals++);
}

void TParentResizeWatch::Remove(QWidget& Parent, TWinControl& Control)
{
    TParentResizeWatch* Watch = Watches().value(&Parent);
    if (!Watch)
        return;
    Watch->FControls.remove(&Control);
    // A widget with no control left in it is watched no more; while the watch passes a
    // resize on, it goes once that is done.
    if (Watch->FControls.isEmpty() && !Watch->FDispatching)
        Watch->Retire(Parent);
}

void TParentResizeWatch::Retire(QWidget& Parent)
{
    Watches().remove(&Parent);
    Parent.removeEventFilter(this);
    delete this;
}

bool TParentResizeWatch::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() != QEvent::Resize)
        return false;
    std::vector<std::pair<quint64, TWinControl*>> Ordered;
    Ordered.reserve(std::size_t(FControls.size()));
    for (auto It = FControls.cbegin(); It != FControls.cend(); ++It)
        Ordered.emplace_back(It.value(), It.key());
    std::sort(Ordered.begin(), Ordered.end());
    // A control's handler may add, remove or delete controls meanwhile, or the parent, and
    // with it this watch.
    std::vector<QPointer<QWidget>> Controls;
    Controls.reserve(Ordered.size());
    for (const auto& Entry : Ordered)
        Controls.emplace_back(&Entry.second->Widget());
    const QPointer<TParentResizeWatch> Self(this);
    FDispatching = true;
    for (const QPointer<QWidget>& Widget : Controls) {
        if (TWinControl* Control = TWinControl::Of(Widget); Control && Widget->parentWidget() == Watched)
            Control->ParentResized();
        if (!Self)
            return false;
    }
    FDispatching = false;
    if (FControls.isEmpty())
        Retire(*static_cast<QWidget*>(Watched));
    return false;
}

} // namespace Platform
