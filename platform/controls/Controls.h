// Windowed controls of the framework on QWidget: the control style flags, the message
// handlers the framework sends by name, input operations with a shift state, the events a
// host assigns, and what a host places and decorates a control with (hint, cursor, anchors,
// size constraints, drag and drop, pop-up menu).
#pragma once

#include "Canvas.h"
#include "Cursors.h"
#include "Font.h"
#include "Help.h"
#include "Margins.h"
#include "Persistent.h"
#include "SizeConstraints.h"
#include "Types.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace Platform {

// Largest width or height a control or a form takes from a stored description or a scaling:
// what a window can have on X11.
inline constexpr int MaxControlExtent = 32767;
// Largest distance from the parent's origin a stored description or a scaling gives.
inline constexpr int MaxControlOffset = 1 << 20;

enum class TControlStyleFlag : unsigned {
    csAcceptsControls = 0,
    csCaptureMouse = 1,
    csClickEvents = 3,
    csSetCaption = 5,
    csOpaque = 6,
    csDoubleClicks = 7,
};
using TControlStyle = TSet<TControlStyleFlag>;
using enum TControlStyleFlag;

// The parent's edges a control keeps its distance to when the parent is resized.
enum class TAnchorKind : unsigned { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;
using enum TAnchorKind;

// Whether a left press on the control begins a drag by itself.
enum class TDragMode { dmManual, dmAutomatic };
using enum TDragMode;

// What dragging the control does. Docking is not provided: a control of dkDock is dragged
// as one of dkDrag is.
enum class TDragKind { dkDrag, dkDock };
using enum TDragKind;

enum class TDragState { dsDragEnter, dsDragLeave, dsDragMove };
using enum TDragState;

class TWinControl;
class TDragSession;
class TPopupMenu;

using TNotifyEvent = std::function<void(TWinControl* Sender)>;
using TMouseEvent = std::function<void(TWinControl* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TWinControl* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TWinControl* Sender, std::uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TWinControl* Sender, char16_t& Key)>;
using TContextPopupEvent = std::function<void(TWinControl* Sender, TPoint MousePos, bool& Handled)>;
// Source is the control being dragged; X and Y are in the receiving control's client
// coordinates. Target is null when the drag ended without a drop.
using TDragOverEvent = std::function<void(TWinControl* Sender, QObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TWinControl* Sender, QObject* Source, int X, int Y)>;
using TStartDragEvent = std::function<void(TWinControl* Sender)>;
using TEndDragEvent = std::function<void(TWinControl* Sender, QObject* Target, int X, int Y)>;
using TStartDockEvent = std::function<void(TWinControl* Sender)>;

// What the framework hands to the window before it exists: styles it may add to.
struct TCreateParams {
    std::uint32_t Style = 0;
    std::uint32_t ExStyle = 0;
};
inline constexpr std::uint32_t WS_EX_TRANSPARENT = 0x00000020;

// The background-erase message: the device context to erase and the handler's result.
struct TWMEraseBkgnd {
    HDC DC = nullptr;
    std::intptr_t Result = 0;
};

// A control with a window of its own: the widget it is bound to for its whole life, which
// shows it and brings it Qt's events (the Widget* functions below). Every control of the
// framework is one. The widget owns the control: a control goes with its widget, and is
// deleted by deleting the widget (a parent deletes its children's widgets, and with them
// their controls). A control that is its own widget is a TWidgetControl (WidgetControl.h);
// one bound to a widget of another class is that widget's private part.
class TWinControl : public TPersistent {
public:
    explicit TWinControl(QWidget& AWidget);
    ~TWinControl() override;
    TWinControl(const TWinControl&) = delete;
    TWinControl& operator=(const TWinControl&) = delete;

    QWidget& Widget() const { return FWidget; }
    // The control bound to Object, when Object is the widget of one.
    static TWinControl* Of(const QObject* Object);
    // The widget's object name: the name a stored description gives the control.
    String Name() const { return FWidget.objectName(); }

    // Bounds, in the parent's client coordinates.
    int Left() const { return FWidget.x(); }
    int Top() const { return FWidget.y(); }
    int Width() const { return FWidget.width(); }
    int Height() const { return FWidget.height(); }
    void SetLeft(int Value);
    void SetTop(int Value);
    void SetWidth(int Value);
    void SetHeight(int Value);
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect ClientRect() const { return TRect{0, 0, FWidget.width(), FWidget.height()}; }

    TWinControl* Parent() const;
    void SetParent(QWidget* AParent);

    // The control's caption text.
    const String& Text() const { return FText; }
    void SetText(const String& Value);

    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);

    // Ends loading; the font a stored description gave the control reaches its window now,
    // once, rather than at every one of its stored properties.
    void Loaded() override;
    // The same for a load that failed: the control keeps what was read, and shows it.
    void ApplyPendingFont();

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    // The control's own flag, which is Qt's own-state flag of the widget: QWidget::setEnabled
    // on the control writes it too, a disabled container leaves it as it is.
    bool Enabled() const { return !FWidget.testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool Value);
    // Whether the control takes input and is drawn enabled: its own flag and that of every
    // control or widget it stands in.
    bool EffectivelyEnabled() const { return FWidget.isEnabled(); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    bool TabStop() const;
    void SetTabStop(bool Value);
    int TabOrder() const;
    void SetTabOrder(int Value);

    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle Value);

    // Data of the host's own; the control never reads it.
    int Tag() const { return FTag; }
    void SetTag(int Value) { FTag = Value; }

    // The hint shows as the tool tip while ShowHint is true and the hint is not empty.
    const String& Hint() const { return FHint; }
    void SetHint(const String& Value);
    // Writing ShowHint cuts the control loose from its parent's setting.
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    // While true, ShowHint follows the parent control's (a control without one keeps its own).
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value);

    // The help F1 asks for (see Help.h): the keyword or the context number, as HelpType says.
    THelpType HelpType() const { return FHelpType; }
    void SetHelpType(THelpType Value) { FHelpType = Value; }
    const String& HelpKeyword() const { return FHelpKeyword; }
    void SetHelpKeyword(const String& Value) { FHelpKeyword = Value; }
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int Value) { FHelpContext = Value; }

    // Whether the control would show its parent's custom hint component. The framework has
    // no custom hint components: tool tips are Qt's, so the flag is kept and nothing more.
    bool ParentCustomHint() const { return FParentCustomHint; }
    void SetParentCustomHint(bool Value) { FParentCustomHint = Value; }

    // crDefault shows whatever the parent shows.
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value);
    // Shown while a drag of this control is over a control that accepts it.
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor Value) { FDragCursor = Value; }

    // The distances to the anchored edges of the parent are kept when the parent is resized;
    // anchored to neither edge of a pair, the control keeps its centre at the same proportion
    // of the parent. The distances are taken when the anchors are set and whenever the host
    // moves or resizes the control.
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors Value);

    // The room kept around the control where it is aligned within its parent while
    // AlignWithMargins is true. Controls here are placed by their bounds, their anchors or a
    // Qt layout, none of which aligns them, so the margins are kept for the host (and scaled
    // with the form) without moving the control.
    bool AlignWithMargins() const { return FAlignWithMargins; }
    void SetAlignWithMargins(bool Value) { FAlignWithMargins = Value; }
    TMargins& Margins() { return FMargins; }
    const TMargins& Margins() const { return FMargins; }

    // Limits every size the control takes: by SetBounds, by anchoring, by Qt.
    TSizeConstraints& Constraints() { return FConstraints; }
    const TSizeConstraints& Constraints() const { return FConstraints; }

    // Drag and drop between the controls of the program. With dmAutomatic a left press
    // begins a drag instead of the press's usual handling.
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode Value) { FDragMode = Value; }
    TDragKind DragKind() const { return FDragKind; }
    void SetDragKind(TDragKind Value) { FDragKind = Value; }
    // Begins a drag of this control, at once or once the pointer has moved Threshold pixels
    // (a negative Threshold: the desktop's distance). Does nothing while any drag is on.
    void BeginDrag(bool Immediate, int Threshold = -1);
    // Ends this control's drag, dropping it where the pointer is when Drop is true.
    void EndDrag(bool Drop);
    // From BeginDrag until the drag has ended.
    bool Dragging() const;
    // How far, in pixels, the pointer moves with a button held before a drag begins: the
    // desktop's distance.
    static int DragThreshold();

    // Shown on a context-menu request that OnContextPopup leaves unhandled. A menu that is
    // deleted is simply gone.
    TPopupMenu* PopupMenu() const;
    void SetPopupMenu(TPopupMenu* Value);

    // Marks the whole control for repainting; does nothing while it is not shown.
    virtual void Invalidate();
    // Whether what its window's back buffer holds of the control is what the control would
    // paint now, so that a repaint asked for within a batch (a focus move notifies every
    // control of its form) may be left out. A control that keeps no record of its last paint
    // cannot tell, and says no.
    virtual bool PictureCurrent() const { return false; }
    void SetFocus();
    // True when the control holds the keyboard focus.
    bool Focused() const;
    // True when the control lays out right to left: Qt's layout direction, set on the control
    // itself or inherited from its parent or the application.
    bool UseRightToLeftAlignment() const;

    // The control that holds the mouse capture, if any.
    static TWinControl* GetCaptureControl();

    // Events the host assigns.
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TContextPopupEvent OnContextPopup;
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDrag;
    TStartDragEvent OnStartDrag;
    // Kept for the host and for stored descriptions; never raised, as nothing docks.
    TEndDragEvent OnEndDock;
    TStartDockEvent OnStartDock;

    // The form-wide focus notification: every control of the window whose focused control
    // changed receives it, through its parent chain.
    void BroadcastFocusChanged();

    // What assistive technology is told of the control (ControlAccessibility). A control that
    // can be checked says so and reports its state; AccessibleToggle flips it the way host
    // code would. A plain control is a client area with a name and no state of its own.
    virtual bool AccessibleCheckable() const { return false; }
    virtual bool AccessibleChecked() const { return false; }
    virtual void AccessibleToggle() {}

protected:
    // Fills the parameters of the window about to be made; called once, before first show.
    virtual void CreateParams(TCreateParams& Params);
    const TCreateParams& CreatedParams() const { return FCreatedParams; }

    // Message handlers. Each override does its own work and calls the inherited handler,
    // which does the framework's part (see each).
    // After every move, resize, show and hide, with Width and Height already current.
    virtual void WMWindowPosChanged();
    // Before the window is enabled or disabled; the inherited handler does that. It comes
    // for a change of Enabled and for a change Qt makes (QWidget::setEnabled on the control or
    // on a widget it stands in), and in both cases the window still reads its previous state
    // until the inherited handler runs.
    virtual void CMEnabledChanged();
    // The focused control of the window changed; the inherited handler passes it on to the
    // child controls.
    virtual void CMFocusChanged();
    // The mouse pointer left the control.
    virtual void CMMouseLeave();
    // The host gave the window a font through Qt, and the control's font has taken it; the
    // inherited handler does nothing.
    virtual void FontAdopted() {}
    // The control's layout direction changed, on itself, a parent or the application; the
    // inherited handler does nothing.
    virtual void CMBiDiModeChanged() {}
    // The background is to be erased; the inherited handler fills it with Color. A window
    // (a form) that erases leaves its background to this handler alone, so an override there
    // must fill the whole client area or leave what was shown before.
    virtual void WMEraseBkgnd(TWMEraseBkgnd& Message);

    // Input operations; the inherited ones raise the matching events.
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void KeyDown(std::uint16_t& Key, TShiftState Shift);
    virtual void KeyPress(char16_t& Key);
    virtual void KeyUp(std::uint16_t& Key, TShiftState Shift);
    virtual void Click();
    virtual void DblClick();

    // Drag and drop; the inherited ones raise the matching events. Accept arrives true when
    // OnDragOver is assigned, so a handler accepts unless it says otherwise, and false when
    // it is not.
    virtual void DoStartDrag();
    virtual void DragOver(QObject* Source, int X, int Y, TDragState State, bool& Accept);
    virtual void DragDrop(QObject* Source, int X, int Y);
    virtual void DoEndDrag(QObject* Target, int X, int Y);

public:
    // Qt's side: the widget hands the control its events here, and every one is turned into
    // the operations above. WidgetEvent takes each event first: QtEvent is the widget's own
    // QWidget::event, which passes it on to the handlers below; an error a handler raises is
    // caught there. The widget calls QWidget's own focus-in, focus-out and leave handlers
    // before the control's, and its change handler after WidgetChange.
    bool WidgetEvent(QEvent& Event, const std::function<bool()>& QtEvent);
    void WidgetMousePress(QMouseEvent& Event);
    void WidgetMouseDoubleClick(QMouseEvent& Event);
    void WidgetMouseRelease(QMouseEvent& Event);
    void WidgetMouseMove(QMouseEvent& Event);
    void WidgetKeyPress(QKeyEvent& Event);
    void WidgetKeyRelease(QKeyEvent& Event);
    void WidgetFocusIn();
    void WidgetFocusOut();
    void WidgetLeave();
    // Moved or resized.
    void WidgetMoved();
    // Shown or hidden.
    void WidgetShown();
    void WidgetContextMenu(QContextMenuEvent& Event);
    void WidgetPaint(QPaintEvent& Event);
    // Qt's own enabled and font changes reach the framework here.
    void WidgetChange(QEvent& Event);

protected:

    // Tells assistive technology that AccessibleChecked changed; a checkable control calls it
    // at every change of its state.
    void AccessibleCheckedChanged();

    // Paints the control on Canvas; the inherited one draws nothing.
    virtual void PaintWindow(TCanvas& Canvas);
    // After a paint into its window's back buffer, what the screen shows next: Whole when
    // the paint reached every pixel of the control, otherwise part of it still holds an
    // older picture. Paints elsewhere (grab(), render() into an image) do not call it.
    virtual void PaintedOnScreen(bool Whole) { (void)Whole; }

    // The caption text changed; a form shows it as its title.
    virtual void TextChanged() {}

    // The parent was resized: the inherited handler has the anchors place the control anew.
    virtual void ParentResized();
    friend class TParentResizeWatch;

private:
    void FontChanged();
    // The window takes the font; and the font the window was given through Qt.
    void ShowFont();
    void QtFontChanged();
    void RechainTabOrder();
    // Into the parent control's tab list, at its end, unless it is there; out of it.
    void JoinTabList();
    void LeaveTabList();
    // Gives up the mouse capture, if this control holds it.
    void ReleaseCapture();
    void ParentFontChanged(const TFont& ParentFont);
    void EnsureCreated();
    void QtEnabledChanged();
    void AdoptShowHint(bool Value);
    void UpdateToolTip();
    void ApplyConstraints();
    void RecordAnchors();
    void ApplyAnchors();
    void ParentChanged();
    void StartDrag(bool Immediate, int Threshold, QPoint GlobalPos, bool Automatic);
    // Where the mouse input being handled happened, else where the pointer is.
    static QPoint MouseInputPosition();
    // A drag that has begun moving takes the mouse from the press that started it.
    void DragTookMouse();
    friend class TDragSession;

    QWidget& FWidget;
    String FText;
    TFont FFont;
    bool FParentFont = true;
    bool FAssigningParentFont = false;
    // The font changed while loading, and its window does not show it yet.
    bool FFontPending = false;
    // While the window takes the font, whose change Qt then reports back.
    bool FShowingFont = false;
    TColor FColor;
    // While the inherited enabled handler applies Enabled to the window, whose change Qt then
    // reports back.
    bool FApplyingEnabled = false;
    // A state Qt gave the window, held back until the inherited enabled handler runs.
    std::optional<bool> FQtEnabledPending;
    bool FVisible = true;
    bool FCreated = false;
    bool FClicked = false;
    TControlStyle FControlStyle;
    TCreateParams FCreatedParams;
    int FTag = 0;
    String FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    TCursor FCursor = crDefault;
    TCursor FDragCursor = crDrag;
    TAnchors FAnchors{akLeft, akTop};
    // Bounds and parent size the anchors keep the distances of.
    QRect FAnchorBounds;
    QSize FAnchorParentSize;
    // The bounds as last taken or given by the anchors. Others were given through Qt while
    // the control was hidden (uic's code and QUiLoader place controls so), which Qt reports
    // only once it is shown.
    QRect FAnchorPlaced;
    bool FAnchoring = false;
    TSizeConstraints FConstraints;
    TDragMode FDragMode = dmManual;
    TDragKind FDragKind = dkDrag;
    THelpType FHelpType = htContext;
    String FHelpKeyword;
    int FHelpContext = 0;
    bool FParentCustomHint = true;
    bool FAlignWithMargins = false;
    TMargins FMargins;
    // Counts the focus's arrivals and departures, so that an OnEnter raised later for an
    // arrival is dropped once the focus has moved again.
    std::uint32_t FFocusMoves = 0;
    QPointer<TPopupMenu> FPopupMenu;
    // Child controls in tab order.
    std::vector<TWinControl*> FTabList;
};

// Shows an error raised while a message was handled; the message loop goes on. Defined by
// the application object.
void HandleException(std::exception_ptr Error);

// A control that paints itself on a canvas.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(QWidget& AWidget);

protected:
    // Draws the control; Canvas is valid only during the call. The inherited one draws nothing.
    virtual void Paint();
    TCanvas& Canvas();

    void PaintWindow(TCanvas& ACanvas) override;
    // Runs Stage with Canvas() being ACanvas, as PaintWindow runs Paint: for a control that
    // draws one stage of itself apart from the rest, also from within Paint; Canvas() is the
    // outer canvas again afterwards.
    void PaintOn(TCanvas& ACanvas, const std::function<void()>& Stage);

private:
    TCanvas* FCanvas = nullptr;
};

} // namespace Platform
