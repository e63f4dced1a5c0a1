// The control itself: bounds, parent, text, font, enabled state, visibility, tab order and
// focus, the framework's message handlers, and the translation of Qt's events into them.
// Placement, decoration and drag and drop are beside it (ControlPlacement, ControlDecoration,
// DragSession).
#include "Controls.h"

#include "AliveGuard.h"
#include "Colors.h"
#include "ControlAccessibility.h"
#include "DragSession.h"
#include "InputMapping.h"
#include "KeyRepeat.h"
#include "ParentResizeWatch.h"
#include "PressFocus.h"
#include "RepaintBatch.h"

#include <QApplication>
#include <QBackingStore>
#include <QCursor>
#include <QGuiApplication>
#include <QInputDevice>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointingDevice>
#include <QScopedValueRollback>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace Platform {

namespace {

TWinControl* CaptureControl = nullptr;

// The screen point of the mouse input being handled, if any. A drag begun from a handler of
// it starts there; QCursor::pos() is not kept up to date on every platform.
std::optional<QPoint> MouseInputPos;

// The control whose SetFocus is moving the focus, and whether the focus arrived there. Qt
// goes on working on a control after delivering its focus event, so OnEnter is raised by
// SetFocus once Qt is done: a handler may then delete the control.
TWinControl* SettingFocus = nullptr;
bool FocusArrived = false;

bool IsMouseInput(QEvent::Type Type)
{
    return Type == QEvent::MouseButtonPress || Type == QEvent::MouseButtonRelease
        || Type == QEvent::MouseButtonDblClick || Type == QEvent::MouseMove;
}

// The focus widget a control's departure already told its window of: when that widget is a
// control arriving right after, the window has heard of the move once and needs no second
// notification. Read and cleared by every control's focus event.
QPointer<QWidget> NotifiedWithFocus;

// The outermost controls below Root, also those that stand in plain widgets (group boxes,
// layouts) rather than directly in a control: each passes the notification on to its own.
// The walk reads children() itself rather than asking findChildren: a widget that is
// deleting its children holds empty places for those already gone, and a subtree being
// deleted is skipped. The controls are gathered first, since handlers may delete any.
void GatherOutermostControls(const QObject& Root, std::vector<QPointer<TWinControl>>& Controls)
{
    const QObjectList Children = Root.children();
    for (QObject* Child : Children) {
        if (!Child || !Child->isWidgetType())
            continue;
        if (auto* Control = qobject_cast<TWinControl*>(Child))
            Controls.emplace_back(Control);
        else
            GatherOutermostControls(*Child, Controls);
    }
}

void NotifyOutermostControls(const QWidget& Root)
{
    std::vector<QPointer<TWinControl>> Controls;
    GatherOutermostControls(Root, Controls);
    for (const QPointer<TWinControl>& Control : Controls)
        if (Control)
            Control->BroadcastFocusChanged();
}

// The form-wide focus notification for a window: the window, when it is a control, passes
// it down; otherwise every outermost control of the window gets it. The controls that
// repaint for it repaint as one area, however many they are.
void NotifyFocusChanged(QWidget& Window)
{
    const TRepaintBatch Batch;
    if (auto* Root = qobject_cast<TWinControl*>(&Window))
        Root->BroadcastFocusChanged();
    else
        NotifyOutermostControls(Window);
}

// What every control needs of the application it lives in, arranged by the first control
// and taken back with the last, so that a host's application is left as it was once no
// control is left: the design record lists each and why it is safe.
int LiveControls = 0;

void PrepareApplication()
{
    if (LiveControls++ > 0)
        return;
    InstallAccessibleFactory();
    InstallPressFocusFilter();
}

void ReleaseApplication()
{
    if (--LiveControls > 0)
        return;
    RemovePressFocusFilter();
    RemoveAccessibleFactory();
}

} // namespace

TWinControl::TWinControl(QWidget* AOwner)
    : QWidget(AOwner), FColor(clBtnFace)
{
    // Like every widget, a control lives on the GUI thread.
    Q_ASSERT_X(QThread::currentThread() == QCoreApplication::instance()->thread(), "TWinControl",
               "controls are widgets: create and use them on the GUI thread only");
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    FFont.OnChange = [this] { FontChanged(); };
    FConstraints.OnChange = [this] { ApplyConstraints(); };
    if (auto* P = qobject_cast<TWinControl*>(AOwner))
        P->FTabList.push_back(this);
    ParentChanged();
    PrepareApplication();
}

TWinControl::~TWinControl()
{
    if (CaptureControl == this)
        CaptureControl = nullptr;
    if (TDragSession* Session = TDragSession::Active(); Session && Session->Source() == this)
        Session->Abandon();
    // Children die later, in QWidget's destructor, when this object is no longer a
    // TWinControl to them, so they leave FTabList alone.
    if (auto* P = Parent())
        std::erase(P->FTabList, this);
    if (QWidget* P = parentWidget())
        TParentResizeWatch::Remove(*P, *this);
    KeyHoldEnds(*this);
    ReleaseApplication();
}

// ---- bounds, parent, text, font, colour ----

void TWinControl::SetLeft(int Value) { SetBounds(Value, y(), width(), height()); }
void TWinControl::SetTop(int Value) { SetBounds(x(), Value, width(), height()); }
void TWinControl::SetWidth(int Value) { SetBounds(x(), y(), Value, height()); }
void TWinControl::SetHeight(int Value) { SetBounds(x(), y(), width(), Value); }

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // Held to what a stored form can hold, which keeps every edge Qt computes from the
    // bounds within an int; Left, Top, Width and Height then read back what was kept.
    const auto Offset = [](int V) { return std::clamp(V, -MaxControlOffset, MaxControlOffset); };
    const auto Extent = [](int V) { return std::clamp(V, 0, MaxControlExtent); };
    setGeometry(Offset(ALeft), Offset(ATop), Extent(AWidth), Extent(AHeight));
    // Hidden controls hear of their new bounds only once shown; the anchors need them now.
    RecordAnchors();
}

TWinControl* TWinControl::Parent() const
{
    return qobject_cast<TWinControl*>(parentWidget());
}

void TWinControl::SetParent(QWidget* AParent)
{
    // Constructing with an owner already makes it the Qt parent; the rest still applies.
    if (AParent != parentWidget()) {
        setParent(AParent);
        if (FParentFont)
            if (auto* P = Parent())
                ParentFontChanged(P->Font());
    }
    // Qt hides a reparented widget and does not show a new child of a shown window; the
    // control keeps its own visibility.
    if (AParent)
        QWidget::setVisible(FVisible);
}

void TWinControl::SetText(const String& Value)
{
    if (Value == FText)
        return;
    FText = Value;
    TextChanged();
}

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
        setFont(FFont.ToQFont());
        Invalidate();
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
    if (std::exchange(FFontPending, false)) {
        setFont(FFont.ToQFont());
        Invalidate();
    }
}

void TWinControl::ParentChanged()
{
    if (QWidget* P = parentWidget()) {
        TParentResizeWatch::Add(*P, *this);
        RecordAnchors();
    }
    if (FParentShowHint)
        if (auto* P = Parent())
            AdoptShowHint(P->FShowHint);
}

void TWinControl::DragTookMouse()
{
    FClicked = false;
    if (CaptureControl == this)
        CaptureControl = nullptr;
}

// ---- enabled, visible, tab order, focus ----

void TWinControl::SetEnabled(bool Value)
{
    if (Value == Enabled())
        return;
    // The flag changes now, the window's state in the inherited handler.
    setAttribute(Qt::WA_ForceDisabled, !Value);
    CMEnabledChanged();
}

void TWinControl::CMEnabledChanged()
{
    if (FQtEnabledPending) {
        // Qt decided the state already; the window now shows it again.
        setAttribute(Qt::WA_Disabled, !*std::exchange(FQtEnabledPending, std::nullopt));
        return;
    }
    QScopedValueRollback<bool> Applying(FApplyingEnabled, true);
    QWidget::setEnabled(Enabled());
}

void TWinControl::QtEnabledChanged()
{
    // Qt changes the window first and tells afterwards, but a control's handler expects to
    // run while the window still reads as before. So the window reads its previous state
    // until the inherited handler makes the new one current again, however the handler ends.
    const bool Now = isEnabled();
    FQtEnabledPending = Now;
    setAttribute(Qt::WA_Disabled, Now);
    struct Settle {
        TWinControl& Control;
        ~Settle()
        {
            if (Control.FQtEnabledPending)
                Control.TWinControl::CMEnabledChanged();
        }
    } Guard{*this};
    CMEnabledChanged();
}

void TWinControl::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::EnabledChange && !FApplyingEnabled)
        QtEnabledChanged();
    QWidget::changeEvent(Event);
}

void TWinControl::SetVisible(bool Value)
{
    FVisible = Value;
    // A control without a parent is a window of its own; it is shown by its host, not here.
    if (parentWidget())
        QWidget::setVisible(Value);
}

bool TWinControl::TabStop() const
{
    return focusPolicy() & Qt::TabFocus;
}

void TWinControl::SetTabStop(bool Value)
{
    // TabStop is the Tab part of the focus policy, whether the framework or a host's
    // setFocusPolicy writes it; the click part stays as it is.
    if (TabStop() == Value)
        return;
    const bool Click = focusPolicy() & Qt::ClickFocus;
    if (Value)
        setFocusPolicy(Click ? Qt::StrongFocus : Qt::TabFocus);
    else
        setFocusPolicy(Click ? Qt::ClickFocus : Qt::NoFocus);
}

int TWinControl::TabOrder() const
{
    if (auto* P = Parent()) {
        auto It = std::find(P->FTabList.begin(), P->FTabList.end(), this);
        return It == P->FTabList.end() ? -1 : int(It - P->FTabList.begin());
    }
    return -1;
}

void TWinControl::SetTabOrder(int Value)
{
    auto* P = Parent();
    if (!P)
        return;
    auto& List = P->FTabList;
    std::erase(List, this);
    const auto Index = std::clamp<std::ptrdiff_t>(Value, 0, std::ptrdiff_t(List.size()));
    List.insert(List.begin() + Index, this);
    P->RechainTabOrder();
}

void TWinControl::RechainTabOrder()
{
    for (std::size_t I = 0; I + 1 < FTabList.size(); ++I)
        QWidget::setTabOrder(FTabList[I], FTabList[I + 1]);
}

void TWinControl::SetControlStyle(TControlStyle Value)
{
    FControlStyle = Value;
    // A window that erases its background itself needs no fill from Qt beneath the erase.
    if (isWindow())
        setAttribute(Qt::WA_OpaquePaintEvent, !FControlStyle.Contains(csOpaque));
}

void TWinControl::Invalidate()
{
    if (!TRepaintBatch::Gather(this))
        update();
}

void TWinControl::SetFocus()
{
    const TAliveGuard Guard(this);
    QScopedValueRollback<TWinControl*> Setting(SettingFocus, this);
    QScopedValueRollback<bool> Arrived(FocusArrived, false);
    setFocus(Qt::OtherFocusReason);
    if (Guard.Alive() && FocusArrived && OnEnter)
        OnEnter(this);
}

bool TWinControl::Focused() const
{
    return hasFocus();
}

bool TWinControl::UseRightToLeftAlignment() const
{
    return layoutDirection() == Qt::RightToLeft;
}

QPoint TWinControl::MouseInputPosition()
{
    return MouseInputPos.value_or(QCursor::pos());
}

TWinControl* TWinControl::GetCaptureControl()
{
    // A release that never reached the control (it was disabled or hidden meanwhile, or a
    // modal window took the mouse) must not leave the capture held for ever.
    if (CaptureControl && !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        CaptureControl = nullptr;
    return CaptureControl;
}

void TWinControl::BroadcastFocusChanged()
{
    CMFocusChanged();
}

// ---- message handlers: the framework's own part ----

void TWinControl::CreateParams(TCreateParams& Params)
{
    Params.Style = 0;
    Params.ExStyle = 0;
}

void TWinControl::EnsureCreated()
{
    if (FCreated)
        return;
    FCreated = true;
    CreateParams(FCreatedParams);
}

void TWinControl::WMWindowPosChanged() {}

void TWinControl::CMFocusChanged()
{
    NotifyOutermostControls(*this);
}

void TWinControl::CMMouseLeave() {}

void TWinControl::WMEraseBkgnd(TWMEraseBkgnd& Message)
{
    TCanvas& C = *Message.DC;
    C.Brush() = {FColor, bsSolid};
    C.FillRect(ClientRect());
    Message.Result = 1;
}

// ---- input operations: raising the events ----

void TWinControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TWinControl::MouseMove(TShiftState Shift, int X, int Y)
{
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
}

void TWinControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

void TWinControl::KeyDown(std::uint16_t& Key, TShiftState Shift)
{
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyPress(char16_t& Key)
{
    if (OnKeyPress)
        OnKeyPress(this, Key);
}

void TWinControl::KeyUp(std::uint16_t& Key, TShiftState Shift)
{
    if (OnKeyUp)
        OnKeyUp(this, Key, Shift);
}

void TWinControl::Click()
{
    if (OnClick)
        OnClick(this);
}

void TWinControl::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

// ---- Qt events ----

bool TWinControl::event(QEvent* Event)
{
    // The one place where an error raised while handling a message is caught: it is shown
    // and the loop goes on.
    try {
        QScopedValueRollback<std::optional<QPoint>> InputPos(MouseInputPos);
        if (IsMouseInput(Event->type()))
            MouseInputPos = static_cast<QMouseEvent*>(Event)->globalPosition().toPoint();
        switch (Event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            PressArrived(*this);
            break;
        case QEvent::Polish:
            EnsureCreated();
            break;
        case QEvent::ParentAboutToChange:
            if (auto* P = Parent())
                std::erase(P->FTabList, this);
            if (QWidget* P = parentWidget())
                TParentResizeWatch::Remove(*P, *this);
            break;
        case QEvent::LayoutDirectionChange:
            CMBiDiModeChanged();
            break;
        case QEvent::ParentChange:
            if (auto* P = Parent())
                if (std::find(P->FTabList.begin(), P->FTabList.end(), this) == P->FTabList.end())
                    P->FTabList.push_back(this);
            ParentChanged();
            break;
        default:
            break;
        }
        return QWidget::event(Event);
    } catch (...) {
        HandleException(std::current_exception());
        return true;
    }
}

void TWinControl::mousePressEvent(QMouseEvent* Event)
{
    const auto Button = MouseButtonOf(Event->button());
    if (!Button)
        return;
    if (*Button == mbLeft && FDragMode == dmAutomatic) {
        // The press belongs to the drag: no capture, no click, no MouseDown.
        StartDrag(false, -1, Event->globalPosition().toPoint(), true);
        return;
    }
    if (*Button == mbLeft) {
        if (FControlStyle.Contains(csCaptureMouse))
            CaptureControl = this;
        FClicked = FControlStyle.Contains(csClickEvents);
    }
    const QPoint P = Event->position().toPoint();
    MouseDown(*Button, MouseShiftState(*Event), P.x(), P.y());
}

void TWinControl::mouseDoubleClickEvent(QMouseEvent* Event)
{
    // A second left press begins a drag like the first one.
    const bool BeginsDrag = Event->button() == Qt::LeftButton && FDragMode == dmAutomatic;
    if (!FControlStyle.Contains(csDoubleClicks) || BeginsDrag) {
        mousePressEvent(Event);
        return;
    }
    const auto Button = MouseButtonOf(Event->button());
    if (!Button)
        return;
    if (*Button == mbLeft) {
        if (FControlStyle.Contains(csCaptureMouse))
            CaptureControl = this;
        const TAliveGuard Guard(this);
        DblClick();
        if (!Guard.Alive())
            return;
    }
    const QPoint P = Event->position().toPoint();
    MouseDown(*Button, MouseShiftState(*Event).Include(ssDouble), P.x(), P.y());
}

void TWinControl::mouseReleaseEvent(QMouseEvent* Event)
{
    const auto Button = MouseButtonOf(Event->button());
    if (!Button)
        return;
    const QPoint P = Event->position().toPoint();
    if (*Button == mbLeft) {
        if (CaptureControl == this)
            CaptureControl = nullptr;
        const bool WasClicked = FClicked;
        FClicked = false;
        const TAliveGuard Guard(this);
        if (WasClicked && rect().contains(P))
            Click();
        if (!Guard.Alive())
            return;
    }
    MouseUp(*Button, MouseShiftState(*Event), P.x(), P.y());
}

void TWinControl::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint P = Event->position().toPoint();
    MouseMove(MouseShiftState(*Event), P.x(), P.y());
}

void TWinControl::keyPressEvent(QKeyEvent* Event)
{
    const TShiftState Shift = KeyShiftState(*Event);
    std::uint16_t Key = VirtualKeyOf(Event->key());
    // A held space bar must come up once however long it is held.
    if (Key == VirtualKeySpace && !Event->isAutoRepeat() && hasFocus())
        KeyHoldBegins(*this, Event->key());
    const TAliveGuard Guard(this);
    KeyDown(Key, Shift);
    // F1 alone asks for help, once however long it is held, unless a key handler took the
    // key; with a modifier it is the host's.
    if (Key == VirtualKeyHelp && Guard.Alive()) {
        const bool Modified = Shift.Contains(ssShift) || Shift.Contains(ssCtrl) || Shift.Contains(ssAlt);
        if (!Modified && !Event->isAutoRepeat())
            RequestHelp(*this);
        return;
    }
    for (QChar Ch : Event->text()) {
        if (!Guard.Alive())
            return;
        char16_t C = Ch.unicode();
        KeyPress(C);
    }
}

void TWinControl::keyReleaseEvent(QKeyEvent* Event)
{
    // Holding a key down makes Qt repeat the release too; only the real release counts.
    if (Event->isAutoRepeat())
        return;
    KeyHoldEnds(*this, Event->key());
    const TShiftState Shift = KeyShiftState(*Event);
    std::uint16_t Key = VirtualKeyOf(Event->key());
    KeyUp(Key, Shift);
}

void TWinControl::focusInEvent(QFocusEvent* Event)
{
    QWidget::focusInEvent(Event);
    const bool Notified = NotifiedWithFocus == this;
    NotifiedWithFocus = nullptr;
    if (!Notified) {
        // A control's handler of the notification may delete this one.
        const TAliveGuard Guard(this);
        NotifyFocusChanged(*window());
        if (!Guard.Alive())
            return;
    }
    if (SettingFocus == this) {
        ++FFocusMoves;
        FocusArrived = true;
        return;
    }
    // The focus came by the keyboard or with the window: raised once Qt has finished moving
    // it (the call goes through event(), which catches errors, and is dropped if the control
    // is deleted first, or if the focus has moved again meanwhile: that move tells its own).
    QMetaObject::invokeMethod(
        this, [this, Arrival = ++FFocusMoves] {
            if (Arrival == FFocusMoves && OnEnter)
                OnEnter(this);
        },
        Qt::QueuedConnection);
}

void TWinControl::focusOutEvent(QFocusEvent* Event)
{
    QWidget::focusOutEvent(Event);
    NotifiedWithFocus = nullptr;
    ++FFocusMoves;
    KeyHoldEnds(*this);
    // OnExit may delete the control, or its window. An error it raises is shown, and the
    // window still hears that the focus left.
    const QPointer<QWidget> Window = window();
    try {
        if (OnExit)
            OnExit(this);
    } catch (...) {
        HandleException(std::current_exception());
    }
    if (!Window)
        return;
    NotifyFocusChanged(*Window);
    // Qt has already given the focus to the next widget. When that is a control of the same
    // window, its arrival, which follows, finds the window told.
    QWidget* Now = QApplication::focusWidget();
    if (Now && Now->window() == Window)
        NotifiedWithFocus = Now;
}

void TWinControl::leaveEvent(QEvent* Event)
{
    QWidget::leaveEvent(Event);
    CMMouseLeave();
}

void TWinControl::moveEvent(QMoveEvent*)
{
    RecordAnchors();
    WMWindowPosChanged();
}

void TWinControl::resizeEvent(QResizeEvent*)
{
    RecordAnchors();
    WMWindowPosChanged();
}

void TWinControl::showEvent(QShowEvent*)
{
    WMWindowPosChanged();
}

void TWinControl::hideEvent(QHideEvent*)
{
    WMWindowPosChanged();
}

void TWinControl::paintEvent(QPaintEvent* Event)
{
    QPainter Painter(this);
    TCanvas Canvas(Painter);
    if (!FControlStyle.Contains(csOpaque)) {
        TWMEraseBkgnd Message{Canvas.Handle()};
        WMEraseBkgnd(Message);
    }
    PaintWindow(Canvas);
    // Only the window's back buffer is what the screen shows; a grab or a render into an
    // image of the host's paints the control somewhere else.
    QBackingStore* Store = backingStore();
    const QPaintEngine* Engine = Painter.paintEngine();
    if (Store && Engine && Engine->paintDevice() == Store->paintDevice())
        PaintedOnScreen((QRegion(rect()) - Event->region()).isEmpty());
}

void TWinControl::PaintWindow(TCanvas&) {}

// ---- TCustomControl ----

TCustomControl::TCustomControl(QWidget* AOwner)
    : TWinControl(AOwner)
{
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
}

void TCustomControl::Paint() {}

TCanvas& TCustomControl::Canvas()
{
    Q_ASSERT(FCanvas);
    return *FCanvas;
}

void TCustomControl::PaintWindow(TCanvas& ACanvas)
{
    PaintOn(ACanvas, [this] { Paint(); });
}

void TCustomControl::PaintOn(TCanvas& ACanvas, const std::function<void()>& Stage)
{
    // The canvas lives only for this paint; the pointer must not outlive it, also when
    // the stage raises an error.
    struct Reset {
        TCanvas*& Ref;
        ~Reset() { Ref = nullptr; }
    } Guard{FCanvas};
    FCanvas = &ACanvas;
    Stage();
}

} // namespace Platform
