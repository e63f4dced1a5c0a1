// Painting: a paint event becomes the background erase and PaintWindow on a canvas over the
// widget's painter, and tells the control what the screen now shows. TCustomControl paints
// itself with Paint on that canvas.
#include "Controls.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

namespace Platform {

void TWinControl::WidgetPaint(QPaintEvent& Event)
{
    QPainter Painter(&FWidget);
    TCanvas Canvas(Painter);
    if (!FControlStyle.Contains(csOpaque)) {
        TWMEraseBkgnd Message{Canvas.Handle()};
        WMEraseBkgnd(Message);
    }
    PaintWindow(Canvas);
    // Only the window's back buffer is what the screen shows; a grab or a render into an
    // image of the host's paints the control somewhere else.
    QBackingStore* Store = FWidget.backingStore();
    const QPaintEngine* Engine = Painter.paintEngine();
    if (Store && Engine && Engine->paintDevice() == Store->paintDevice())
        PaintedOnScreen((QRegion(FWidget.rect()) - Event.region()).isEmpty());
}

void TWinControl::PaintWindow(TCanvas&) {}

// ---- TCustomControl ----

TCustomControl::TCustomControl(QWidget& AWidget)
    : TWinControl(AWidget)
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
    // The canvas lives only for this stage; the pointer must not outlive it, also when the
    // stage raises an error. A stage run inside another (drawn on a picture of its own)
    // hands the outer stage its canvas back.
    struct Reset {
        TCanvas*& Ref;
        TCanvas* Before;
        ~Reset() { Ref = Before; }
    } Guard{FCanvas, FCanvas};
    FCanvas = &ACanvas;
    Stage();
}

} // namespace Platform
