#include "PressFocus.h"

#include "Controls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <optional>

namespace Platform {

namespace {

// The control whose policy is lent to a press on its way, and the policy to give back.
struct TLentPolicy {
    QPointer<QWidget> Control;
    Qt::FocusPolicy Policy = Qt::NoFocus;
};

TLentPolicy Lent;

void GiveBack()
{
    if (Lent.Control)
        Lent.Control->setFocusPolicy(Lent.Policy);
    Lent = {};
}

// Where a press on a window lands, in the window: a mouse press, or the first touch, which Qt
// gives the focus for as it gives it for a press.
std::optional<QPoint> PressPosition(const QEvent& Event)
{
    switch (Event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return static_cast<const QMouseEvent&>(Event).position().toPoint();
    case QEvent::TouchBegin: {
        const auto& Points = static_cast<const QTouchEvent&>(Event).points();
        if (!Points.isEmpty())
            return Points.first().position().toPoint();
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// The control a press at Position on Window lands on, as Qt finds it: the deepest visible
// child under it of the window's widget, when that is a control.
QWidget* ControlUnderPress(const QWindow& Window, QPoint Position)
{
    for (QWidget* Top : QApplication::topLevelWidgets()) {
        if (Top->windowHandle() != &Window)
            continue;
        QWidget* Child = Top->childAt(Position);
        QWidget* Target = Child ? Child : Top;
        return TWinControl::Of(Target) ? Target : nullptr;
    }
    return nullptr;
}

class TPressFocusFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // Every event of the program passes here: the cheapest test first.
        const std::optional<QPoint> Position = PressPosition(*Event);
        if (!Position || !Watched->isWindowType() || QApplication::activePopupWidget())
            return false;
        auto* Control = ControlUnderPress(*static_cast<QWindow*>(Watched), *Position);
        if (!Control || !(Control->focusPolicy() & Qt::ClickFocus))
            return false;
        GiveBack();
        Lent = {Control, Control->focusPolicy()};
        Control->setFocusPolicy(Qt::FocusPolicy(Control->focusPolicy() & ~Qt::ClickFocus));
        // A press that ends elsewhere (a grab, a handler in between) still gives it back.
        QTimer::singleShot(0, Control, &GiveBack);
        return false;
    }
};

QPointer<QObject> Filter;

} // namespace

void InstallPressFocusFilter()
{
    if (Filter || !qApp)
        return;
    Filter = new TPressFocusFilter(qApp);
    qApp->installEventFilter(Filter);
}

void RemovePressFocusFilter()
{
    GiveBack();
    delete Filter;
}

void PressArrived(const QWidget& Control)
{
    if (Lent.Control == &Control)
        GiveBack();
}

} // namespace Platform
