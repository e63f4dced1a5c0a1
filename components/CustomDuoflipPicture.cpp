// The switches' kept picture: what it is drawn from, and the paint that copies it while none
// of that changed. A focus move repaints every switch of the form; those whose focus mark
// lies on top copy their pictures (the one that gained the focus draws its mark over its
// copy), and a themed switch whose focus changed draws again. While the knob moves, a frame
// is a copy of the kept track and the knob drawn over it.
#include "CustomDuoflipPrivate.h"

#include "KnobMotion.h"
#include "PictureCache.h"
#include "StyleServices.h"

#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QStyle>

#include <cmath>

namespace Korvane_Duoflip {

using namespace Platform;

void TCustomDuoflipPrivate::BuildPictureKey(TPictureKey& Key, bool MarkOnTop) const
{
    // What the drawing reads of the control. The state, colours, texts and the concrete
    // switches' own look change only through the setter helpers, which count every change;
    // the slider rectangle follows from them, the size and the direction.
    Key.Add(Width()).Add(Height()).Add(FMouseHover).Add(Enabled()).Add(Widget().isEnabled());
    Key.Add(MarkOnTop).Add(!MarkOnTop && Focused());
    Key.Add(FLookChanges).Add(Text()).Add(Widget().layoutDirection());
    // The caption's font, its colour included.
    const TFont& F = Font();
    Key.Add(F.Name()).Add(F.Style().Bits()).Add(F.Color()).Add(F.Charset()).Add(F.Height());
    // The style and the palettes: the themed drawing and the system colours come from them.
    // The device's scale and what lies under the switch the picture cache adds itself.
    const TCustomStyleServices& Styles = StyleServices();
    Key.Add(reinterpret_cast<std::intptr_t>(Widget().style())).Add(Styles.Available()).Add(Styles.Enabled());
    Key.Add(Widget().palette().cacheKey()).Add(QGuiApplication::palette().cacheKey());
}

void TCustomDuoflipPrivate::PaintWindow(TCanvas& ACanvas)
{
    if (KnobMoving()) {
        PaintMotionFrame(ACanvas);
        return;
    }
    const bool MarkOnTop = FocusMarkOnTop();
    FPictureKey->Clear();
    BuildPictureKey(*FPictureKey, MarkOnTop);
    const bool Copied = FPicture->Paint(ACanvas.Painter(), Width(), Height(), *FPictureKey, [&](QPainter& Painter) {
        const QScopedValueRollback<bool> Leaving(FLeavingOutFocusMark, MarkOnTop);
        TCanvas PictureCanvas(Painter);
        TCustomControl::PaintWindow(PictureCanvas);
    });
    if (!Copied)
        TCustomControl::PaintWindow(ACanvas);
    else if (MarkOnTop && Focused())
        PaintOn(ACanvas, [this] { PaintFocusMark(); });
}

void TCustomDuoflipPrivate::PaintMotionFrame(TCanvas& ACanvas)
{
    TKnobMotion& M = *FMotion;
    const QScopedValueRollback<bool> LeavingOutKnob(FLeavingOutKnob, true);
    // The track: the switch in its state without knob and focus mark, the same in every
    // frame of the way.
    M.Key.Clear();
    BuildPictureKey(M.Key, true);
    const bool Copied = M.Track.Paint(ACanvas.Painter(), Width(), Height(), M.Key, [this](QPainter& Painter) {
        TCanvas TrackCanvas(Painter);
        TCustomControl::PaintWindow(TrackCanvas);
    });
    if (!Copied)
        TCustomControl::PaintWindow(ACanvas);

    // The other state's track, as strong as the knob is near the other end.
    const double Near = std::abs((KnobOnRight() ? 1.0 : 0.0) - M.Place);
    if (BodyBlendsWithKnob() && Near > 0) {
        M.Key.Clear();
        BuildPictureKey(M.Key, true);
        M.OtherTrack.Paint(ACanvas.Painter(), Width(), Height(), M.Key, Near, [this](QPainter& Painter) {
            TCanvas OtherCanvas(Painter);
            PaintInOtherState(OtherCanvas);
        });
    }

    PaintOn(ACanvas, [this] { PaintMovingKnob(FMotion->Place); });
}

void TCustomDuoflipPrivate::PaintInOtherState(TCanvas& ACanvas)
{
    // The state, its caption and the knob's half as the other state has them, for this
    // drawing only; nothing is told of it.
    const auto Flip = [this] {
        FChecked = !FChecked;
        UpdateText();
        UpdateSliderRect();
    };
    Flip();
    try {
        TCustomControl::PaintWindow(ACanvas);
    } catch (...) {
        Flip();
        throw;
    }
    Flip();
}

void TCustomDuoflipPrivate::BuildShownKey(TPictureKey& Key) const
{
    // The focus is in the picture or drawn over it; either way the screen shows it.
    const bool MarkOnTop = FocusMarkOnTop();
    BuildPictureKey(Key, MarkOnTop);
    Key.Add(Focused());
}

void TCustomDuoflipPrivate::PaintedOnScreen(bool Whole)
{
    // A frame of the knob's way is not the picture the key stands for.
    if (!Whole || KnobMoving()) {
        FShownKey.reset();
        return;
    }
    if (!FShownKey)
        FShownKey = std::make_unique<TPictureKey>();
    FShownKey->Clear();
    BuildShownKey(*FShownKey);
}

bool TCustomDuoflipPrivate::PictureCurrent() const
{
    if (!FShownKey || KnobMoving())
        return false;
    // The scratch key of PaintWindow, rebuilt there at every paint.
    TPictureKey& Now = *FPictureKey;
    Now.Clear();
    BuildShownKey(Now);
    return Now == *FShownKey;
}

} // namespace Korvane_Duoflip
