// The control itself: its life (what it joins and leaves), bounds, parent, text, visibility,
// style and the framework's own part of the message handlers, and Qt's events that are none
// of the jobs beside it. Beside it: input (ControlInput), focus (ControlFocus and the form-wide
// FocusNotification), font (ControlFont), enabled state (ControlEnabled), tab order
// (TabOrder), painting (ControlPainting), placement (ControlPlacement), decoration
// (ControlDecoration), drag and drop (DragSession) and what the application is given for
// controls (ApplicationSetup).
#include "Controls.h"

#include "ApplicationSetup.h"
#include "Colors.h"
#include "ControlInput.h"
#include "DragSession.h"
#include "KeyRepeat.h"
#include "ParentResizeWatch.h"
#include "PressFocus.h"
#include "RepaintBatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QThread>

#include <algorithm>

namespace Platform {

namespace {

// The control of each widget that shows one. Never destroyed: a widget may outlive the
// program's static objects.
QHash<const QObject*, TWinControl*>& ControlsByWidget()
{
    static auto* Map = new QHash<const QObject*, TWinControl*>;
    return *Map;
}

} // namespace

TWinControl::TWinControl(QWidget& AWidget)
    : FWidget(AWidget), FColor(clBtnFace)
{
    // Like every widget, a control lives on the GUI thread.
    Q_ASSERT_X(QThread::currentThread() == QCoreApplication::instance()->thread(), "TWinControl",
               "controls are widgets: create and use them on the GUI thread only");
    FWidget.setMouseTracking(true);
    FWidget.setFocusPolicy(Qt::NoFocus);
    FFont.OnChange = [this] { FontChanged(); };
    FConstraints.OnChange = [this] { ApplyConstraints(); };
    // Last in its parent's tab order.
    if (auto* P = Parent())
        P->FTabList.push_back(this);
    ParentChanged();
    PrepareApplication();
    // Last: a constructor that fails leaves no control behind in the registry.
    ControlsByWidget().insert(&FWidget, this);
}

TWinControl::~TWinControl()
{
    ReleaseCapture();
    if (TDragSession* Session = TDragSession::Active(); Session && Session->Source() == this)
        Session->Abandon();
    // Children die later, in QWidget's destructor, when this widget shows no control any
    // more, so they leave FTabList alone.
    LeaveTabList();
    if (QWidget* P = FWidget.parentWidget())
        TParentResizeWatch::Remove(*P, *this);
    KeyHoldEnds(FWidget);
    ControlsByWidget().remove(&FWidget);
    ReleaseApplication();
}

TWinControl* TWinControl::Of(const QObject* Object)
{
    return Object ? ControlsByWidget().value(Object) : nullptr;
}

// ---- bounds, parent, text ----

void TWinControl::SetLeft(int Value) { SetBounds(Value, Top(), Width(), Height()); }
void TWinControl::SetTop(int Value) { SetBounds(Left(), Value, Width(), Height()); }
void TWinControl::SetWidth(int Value) { SetBounds(Left(), Top(), Value, Height()); }
void TWinControl::SetHeight(int Value) { SetBounds(Left(), Top(), Width(), Value); }

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // Held to what a stored form can hold, which keeps every edge Qt computes from the
    // bounds within an int; Left, Top, Width and Height then read back what was kept.
    const auto Offset = [](int V) { return std::clamp(V, -MaxControlOffset, MaxControlOffset); };
    const auto Extent = [](int V) { return std::clamp(V, 0, MaxControlExtent); };
    FWidget.setGeometry(Offset(ALeft), Offset(ATop), Extent(AWidth), Extent(AHeight));
    // Hidden controls hear of their new bounds only once shown; the anchors need them now.
    RecordAnchors();
}

TWinControl* TWinControl::Parent() const
{
    return Of(FWidget.parentWidget());
}

void TWinControl::SetParent(QWidget* AParent)
{
    // Constructing with an owner already makes it the Qt parent; the rest still applies.
    if (AParent != FWidget.parentWidget()) {
        FWidget.setParent(AParent);
        if (FParentFont)
            if (auto* P = Parent())
                ParentFontChanged(P->Font());
    }
    // Qt hides a reparented widget and does not show a new child of a shown window; the
    // control keeps its own visibility.
    if (AParent)
        FWidget.setVisible(FVisible);
}

void TWinControl::SetText(const String& Value)
{
    if (Value == FText)
        return;
    FText = Value;
    TextChanged();
}

void TWinControl::ParentChanged()
{
    if (QWidget* P = FWidget.parentWidget()) {
        TParentResizeWatch::Add(*P, *this);
        RecordAnchors();
    }
    if (FParentShowHint)
        if (auto* P = Parent())
            AdoptShowHint(P->FShowHint);
}

// ---- visible, style, repaint ----

void TWinControl::SetVisible(bool Value)
{
    FVisible = Value;
    // A control without a parent is a window of its own; it is shown by its host, not here.
    if (FWidget.parentWidget())
        FWidget.setVisible(Value);
}

void TWinControl::SetControlStyle(TControlStyle Value)
{
    FControlStyle = Value;
    // A window that erases its background itself needs no fill from Qt beneath the erase.
    if (FWidget.isWindow())
        FWidget.setAttribute(Qt::WA_OpaquePaintEvent, !FControlStyle.Contains(csOpaque));
}

void TWinControl::Invalidate()
{
    if (!TRepaintBatch::Gather(&FWidget))
        FWidget.update();
}

bool TWinControl::UseRightToLeftAlignment() const
{
    return FWidget.layoutDirection() == Qt::RightToLeft;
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

void TWinControl::CMMouseLeave() {}

void TWinControl::WMEraseBkgnd(TWMEraseBkgnd& Message)
{
    TCanvas& C = *Message.DC;
    C.Brush() = {FColor, bsSolid};
    C.FillRect(ClientRect());
    Message.Result = 1;
}

// ---- Qt events ----

bool TWinControl::WidgetEvent(QEvent& Event, const std::function<bool()>& QtEvent)
{
    // The one place where an error raised while handling a message is caught: it is shown
    // and the loop goes on.
    try {
        const TMouseInputScope Input(Event);
        switch (Event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            PressArrived(FWidget);
            break;
        case QEvent::Polish:
            EnsureCreated();
            break;
        case QEvent::ParentAboutToChange:
            LeaveTabList();
            if (QWidget* P = FWidget.parentWidget())
                TParentResizeWatch::Remove(*P, *this);
            break;
        case QEvent::LayoutDirectionChange:
            CMBiDiModeChanged();
            break;
        case QEvent::ParentChange:
            JoinTabList();
            ParentChanged();
            break;
        default:
            break;
        }
        return QtEvent();
    } catch (...) {
        HandleException(std::current_exception());
        return true;
    }
}

// Qt changed the widget's enabled state or font itself.
void TWinControl::WidgetChange(QEvent& Event)
{
    if (Event.type() == QEvent::EnabledChange && !FApplyingEnabled)
        QtEnabledChanged();
    else if (Event.type() == QEvent::FontChange)
        QtFontChanged();
}

void TWinControl::WidgetLeave()
{
    CMMouseLeave();
}

void TWinControl::WidgetMoved()
{
    RecordAnchors();
    WMWindowPosChanged();
}

void TWinControl::WidgetShown()
{
    WMWindowPosChanged();
}

} // namespace Platform
