#include "DragSession.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cstdlib>

namespace Platform {

namespace {

TDragSession* ActiveSession = nullptr;

// The enabled control under the screen point Global, looked for first in the window that
// received the input (the only window whose place is known on every platform), then anywhere.
TWinControl* ControlAt(QPoint Global, QWidget* Receiver)
{
    QWidget* Hit = nullptr;
    if (Receiver) {
        QWidget* Window = Receiver->window();
        const QPoint Local = Window->mapFromGlobal(Global);
        if (Window->rect().contains(Local)) {
            QWidget* Child = Window->childAt(Local);
            Hit = Child ? Child : Window;
        }
    }
    if (!Hit)
        Hit = QApplication::widgetAt(Global);
    // A disabled control passes the drag on to its parent, as it does the mouse.
    for (QWidget* W = Hit; W; W = W->parentWidget()) {
        if (auto* Control = TWinControl::Of(W); Control && W->isEnabled())
            return Control;
        if (W->isWindow())
            break;
    }
    return nullptr;
}

} // namespace

TDragSession* TDragSession::Active()
{
    return ActiveSession;
}

void TDragSession::Begin(TWinControl& Source, bool Immediate, int Threshold, QPoint Start, bool Automatic)
{
    if (ActiveSession)
        return;
    // The session owns itself: it is deleted once it has ended (see Finish).
    ActiveSession = new TDragSession(Source, Threshold, Start, Automatic);
    TDragSession& Session = *ActiveSession;
    try {
        Source.DoStartDrag();
        if (Immediate && !Session.FFinished)
            Session.StartMoving(Start, &Source.Widget());
    } catch (...) {
        Session.Abandon();
        throw;
    }
}

TDragSession::TDragSession(TWinControl& Source, int Threshold, QPoint Start, bool Automatic)
    : FSource(&Source), FStart(Start), FPos(Start),
      FThreshold(Threshold < 0 ? TWinControl::DragThreshold() : Threshold), FAutomatic(Automatic)
{
    QCoreApplication::instance()->installEventFilter(this);
    // Switching to another program loses the mouse; the drag cannot go on there.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState State) {
        if (State == Qt::ApplicationActive)
            return;
        try {
            End(false);
        } catch (...) {
            HandleException(std::current_exception());
        }
    });
}

void TDragSession::StartMoving(QPoint Global, QWidget* Receiver)
{
    FMoving = true;
    FSource->DragTookMouse();
    ShowCursor(crNoDrop);
    DragTo(Global, Receiver);
}

void TDragSession::DragTo(QPoint Global, QWidget* Receiver)
{
    FPos = Global;
    // Handlers may delete controls, the next target too.
    const TControlPointer Now = ControlAt(Global, Receiver);
    if (Now.get() != FTarget.get()) {
        if (TWinControl* Old = FTarget) {
            FTarget = nullptr;
            AskTarget(*Old, dsDragLeave);
            if (FFinished)
                return;
        }
        FTarget = Now;
        FAccepted = Now && AskTarget(*Now, dsDragEnter);
    } else if (Now) {
        FAccepted = AskTarget(*Now, dsDragMove);
    }
    if (!FFinished && FSource)
        ShowCursor(FAccepted ? FSource->DragCursor() : crNoDrop);
}

bool TDragSession::AskTarget(TWinControl& Target, TDragState State)
{
    const QPoint Local = Target.Widget().mapFromGlobal(FPos);
    bool Accept = false;
    Target.DragOver(FSource.Widget(), Local.x(), Local.y(), State, Accept);
    return Accept;
}

void TDragSession::ShowCursor(TCursor Cursor)
{
    const QCursor Shape(CursorToShape(Cursor).value_or(Qt::ArrowCursor));
    if (FCursorShown) {
        QGuiApplication::changeOverrideCursor(Shape);
    } else {
        QGuiApplication::setOverrideCursor(Shape);
        FCursorShown = true;
    }
}

void TDragSession::Finish()
{
    if (FFinished)
        return;
    FFinished = true;
    if (ActiveSession == this)
        ActiveSession = nullptr;
    QCoreApplication::instance()->removeEventFilter(this);
    if (FCursorShown)
        QGuiApplication::restoreOverrideCursor();
    FCursorShown = false;
    // Handlers still run on this object's stack; it must outlive them.
    deleteLater();
}

void TDragSession::Abandon()
{
    Finish();
}

void TDragSession::End(bool Drop)
{
    if (FFinished)
        return;
    Finish();
    TControlPointer Target;
    if (FMoving)
        Target = FTarget;
    TControlPointer DropTarget;
    QPoint Local;
    if (Target) {
        // The target hears the drag leave, and its answer then decides the drop.
        const bool Accept = AskTarget(*Target, dsDragLeave);
        if (Drop && Accept && Target && FSource) {
            Local = Target->Widget().mapFromGlobal(FPos);
            Target->DragDrop(FSource.Widget(), Local.x(), Local.y());
            DropTarget = Target;
        }
    }
    if (FSource) {
        if (!DropTarget)
            Local = QPoint();
        FSource->DoEndDrag(DropTarget.Widget(), Local.x(), Local.y());
    }
}

bool TDragSession::eventFilter(QObject* Watched, QEvent* Event)
{
    // Only what reaches widgets: the window-level copy of the same input comes first and
    // must pass untouched, or Qt loses track of the buttons.
    if (FFinished || !Watched->isWidgetType())
        return false;
    try {
        return HandleEvent(*static_cast<QWidget*>(Watched), *Event);
    } catch (...) {
        // Whatever went wrong, the mouse and the cursor go back to normal.
        Abandon();
        HandleException(std::current_exception());
        return true;
    }
}

bool TDragSession::HandleEvent(QWidget& Receiver, QEvent& Event)
{
    if (!FSource) {
        Abandon();
        return false;
    }
    const auto Swallow = [&Event] {
        Event.accept();
        return true;
    };
    switch (Event.type()) {
    case QEvent::MouseMove: {
        const QPoint Global = static_cast<QMouseEvent&>(Event).globalPosition().toPoint();
        if (FMoving) {
            DragTo(Global, &Receiver);
            return Swallow();
        }
        const QPoint Delta = Global - FStart;
        if (std::abs(Delta.x()) >= FThreshold || std::abs(Delta.y()) >= FThreshold) {
            StartMoving(Global, &Receiver);
            return Swallow();
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto& Mouse = static_cast<QMouseEvent&>(Event);
        if (Mouse.button() != Qt::LeftButton)
            return FMoving ? Swallow() : false;
        const bool WasMoving = FMoving;
        const QPoint Global = Mouse.globalPosition().toPoint();
        // Released somewhere the last move did not report: ask the control there first.
        if (WasMoving && Global != FPos)
            DragTo(Global, &Receiver);
        End(WasMoving);
        // Released before it moved, a manual drag leaves the press its click.
        return WasMoving || FAutomatic ? Swallow() : false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return FMoving ? Swallow() : false;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent&>(Event).key() != Qt::Key_Escape)
            return false;
        End(false);
        return Swallow();
    default:
        return false;
    }
}

// ---- the control's side of a drag ----

int TWinControl::DragThreshold()
{
    return QApplication::startDragDistance();
}

void TWinControl::BeginDrag(bool Immediate, int Threshold)
{
    StartDrag(Immediate, Threshold, MouseInputPosition(), false);
}

void TWinControl::StartDrag(bool Immediate, int Threshold, QPoint GlobalPos, bool Automatic)
{
    TDragSession::Begin(*this, Immediate, Threshold, GlobalPos, Automatic);
}

void TWinControl::EndDrag(bool Drop)
{
    if (Dragging())
        TDragSession::Active()->End(Drop);
}

bool TWinControl::Dragging() const
{
    const TDragSession* Session = TDragSession::Active();
    return Session && Session->Source() == this;
}

void TWinControl::DoStartDrag()
{
    if (OnStartDrag)
        OnStartDrag(this);
}

void TWinControl::DragOver(QObject* Source, int X, int Y, TDragState State, bool& Accept)
{
    Accept = bool(OnDragOver);
    if (OnDragOver)
        OnDragOver(this, Source, X, Y, State, Accept);
}

void TWinControl::DragDrop(QObject* Source, int X, int Y)
{
    if (OnDragDrop)
        OnDragDrop(this, Source, X, Y);
}

void TWinControl::DoEndDrag(QObject* Target, int X, int Y)
{
    if (OnEndDrag)
        OnEndDrag(this, Target, X, Y);
}

} // namespace Platform
