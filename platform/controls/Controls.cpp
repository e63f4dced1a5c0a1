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
#include <QThread>

#include <algorithm>

namespace Platform {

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
    // Last in its parent's tab order.
    if (auto* P = Parent())
        P->FTabList.push_back(this);
    ParentChanged();
    PrepareApplication();
}

TWinControl::~TWinControl()
{
    ReleaseCapture();
    if (TDragSession* Session = TDragSession::Active(); Session && Session->Source() == this)
        Session->Abandon();
    // Children die later, in QWidget's destructor, when this object is no longer a
    // TWinControl to them, so they leave FTabList alone.
    LeaveTabList();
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

// ---- visible, style, repaint ----

void TWinControl::SetVisible(bool Value)
{
    FVisible = Value;
    // A control without a parent is a window of its own; it is shown by its host, not here.
    if (parentWidget())
        QWidget::setVisible(Value);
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

bool TWinControl::UseRightToLeftAlignment() const
{
    return layoutDirection() == Qt::RightToLeft;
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

bool TWinControl::event(QEvent* Event)
{
    // The one place where an error raised while handling a message is caught: it is shown
    // and the loop goes on.
    try {
        const TMouseInputScope Input(*Event);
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
            LeaveTabList();
            if (QWidget* P = parentWidget())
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
        return QWidget::event(Event);
    } catch (...) {
        HandleException(std::current_exception());
        return true;
    }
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


} // namespace Platform
