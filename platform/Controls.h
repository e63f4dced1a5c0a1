// Windowed controls of the framework on QWidget: the control style flags, the message
// handlers the framework sends by name, input operations with a shift state, and the events
// a host assigns.
#pragma once

#include "Canvas.h"
#include "Font.h"
#include "Types.h"

#include <QWidget>

#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

namespace Platform {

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

class TWinControl;

using TNotifyEvent = std::function<void(TWinControl* Sender)>;
using TMouseEvent = std::function<void(TWinControl* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TWinControl* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TWinControl* Sender, std::uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TWinControl* Sender, char16_t& Key)>;
using TContextPopupEvent = std::function<void(TWinControl* Sender, TPoint MousePos, bool& Handled)>;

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

// A control with a window of its own. Every control of the framework is one.
class TWinControl : public QWidget {
    Q_OBJECT
public:
    explicit TWinControl(QWidget* AOwner = nullptr);
    ~TWinControl() override;

    // Bounds, in the parent's client coordinates.
    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int Value);
    void SetTop(int Value);
    void SetWidth(int Value);
    void SetHeight(int Value);
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect ClientRect() const { return TRect{0, 0, width(), height()}; }

    TWinControl* Parent() const;
    void SetParent(QWidget* AParent);

    // The control's caption text.
    const String& Text() const { return FText; }
    void SetText(const String& Value);

    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);
    int TabOrder() const;
    void SetTabOrder(int Value);

    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }

    // Marks the whole control for repainting; does nothing while it is not shown.
    virtual void Invalidate();
    void SetFocus();
    // True when the control holds the keyboard focus.
    bool Focused() const;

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

    // The form-wide focus notification: every control of the window whose focused control
    // changed receives it, through its parent chain.
    void BroadcastFocusChanged();

protected:
    // Fills the parameters of the window about to be made; called once, before first show.
    virtual void CreateParams(TCreateParams& Params);
    const TCreateParams& CreatedParams() const { return FCreatedParams; }

    // Message handlers. Each override does its own work and calls the inherited handler,
    // which does the framework's part (see each).
    // After every move, resize, show and hide, with Width and Height already current.
    virtual void WMWindowPosChanged();
    // Before the window is enabled or disabled; the inherited handler does that.
    virtual void CMEnabledChanged();
    // The focused control of the window changed; the inherited handler passes it on to the
    // child controls.
    virtual void CMFocusChanged();
    // The mouse pointer left the control.
    virtual void CMMouseLeave();
    // The background is to be erased; the inherited handler fills it with Color.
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

    // Qt's side: every event is turned into the operations above.
    bool event(QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

    // Paints the control on Canvas; the inherited one draws nothing.
    virtual void PaintWindow(TCanvas& Canvas);

    // The caption text changed; a form shows it as its title.
    virtual void TextChanged() {}

private:
    void FontChanged();
    void RechainTabOrder();
    void ParentFontChanged(const TFont& ParentFont);
    void EnsureCreated();

    String FText;
    TFont FFont;
    bool FParentFont = true;
    bool FAssigningParentFont = false;
    TColor FColor;
    bool FEnabled = true;
    bool FVisible = true;
    bool FTabStop = false;
    bool FCreated = false;
    bool FClicked = false;
    TControlStyle FControlStyle;
    TCreateParams FCreatedParams;
    // Child controls in tab order.
    std::vector<TWinControl*> FTabList;
};

// Shows an error raised while a message was handled; the message loop goes on. Defined by
// the application object.
void HandleException(std::exception_ptr Error);

// A control that paints itself on a canvas.
class TCustomControl : public TWinControl {
    Q_OBJECT
public:
    explicit TCustomControl(QWidget* AOwner = nullptr);

protected:
    // Draws the control; Canvas is valid only during the call. The inherited one draws nothing.
    virtual void Paint();
    TCanvas& Canvas();

    void PaintWindow(TCanvas& ACanvas) override;

private:
    TCanvas* FCanvas = nullptr;
};

} // namespace Platform
