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
#include <typeinfo>

namespace Korvane_Duoflip {

using namespace Platform;

namespace {

// The key a paint builds, one for every switch: switches paint one at a time on the GUI
// thread, and a paint reads its key only until it ends. A switch keeps none of its own.
TPictureKey& ScratchKey()
{
    static TPictureKey Key;
    return Key;
}

// The same for the drawing under the caption, built while the switch's own key is in use.
TPictureKey& UnderCaptionKey()
{
    static TPictureKey Key;
    return Key;
}

// The way to the pictures under the captions, one for all switches: they are shared by
// switches with other captions, and a switch's own redraws count its own pictures only.
TPictureCache& UnderCaptionPictures()
{
    static TPictureCache Pictures;
    return Pictures;
}

} // namespace

void TCustomDuoflipPrivate::AddLookToKey(TPictureKey& Key) const
{
    // The kind: two kinds draw the same fields differently.
    Key.Add(typeid(*this).hash_code());
    Key.Add(FChecked).Add(FOnColor).Add(FOffColor).Add(FSliderColor).Add(FEmbossedText);
}

void TCustomDuoflipPrivate::AddCaptionToKey(TPictureKey& Key) const
{
    Key.Add(FOnText).Add(FOffText).Add(Text());
    // The caption's font, its colour included.
    const TFont& F = Font();
    Key.Add(F.Name()).Add(F.Style().Bits()).Add(F.Color()).Add(F.Charset()).Add(F.Height());
}

std::size_t TCustomDuoflipPrivate::LookSignature() const
{
#ifdef QT_NO_DEBUG
    return 0;
#else
    TPictureKey Look;
    AddLookToKey(Look);
    AddCaptionToKey(Look);
    return Look.Hash();
#endif
}

void TCustomDuoflipPrivate::BuildPictureKey(TPictureKey& Key, bool MarkOnTop, TPicturePart Part) const
{
    // What the drawing reads of the control: its look, then its size, hover, enabled state,
    // focus, direction and caption; the slider rectangle follows from them.
    Key.Add(Part);
    AddLookToKey(Key);
    Key.Add(Width()).Add(Height()).Add(FMouseHover).Add(Enabled()).Add(Widget().isEnabled());
    Key.Add(MarkOnTop).Add(!MarkOnTop && Focused());
    Key.Add(Widget().layoutDirection());
    if (Part != TPicturePart::UnderCaption)
        AddCaptionToKey(Key);
    // The style and the application's palette: the themed drawing and the system colours
    // come from them. Of the widget's own palette the drawing meets only what its painter
    // starts with, the pen and the background; by their colours, not by the palette's
    // identity, which differs from widget to widget and would keep switches that look alike
    // from sharing their picture. The device's scale and what lies under the switch the
    // picture cache adds itself.
    const TCustomStyleServices& Styles = StyleServices();
    Key.Add(reinterpret_cast<std::intptr_t>(Widget().style())).Add(Styles.Available()).Add(Styles.Enabled());
    const QPalette& Own = Widget().palette();
    const QBrush& Background = Own.brush(Widget().backgroundRole());
    Key.Add(quint64(Own.color(Widget().foregroundRole()).rgba64())).Add(quint64(Background.color().rgba64())).Add(Background.style());
    Key.Add(QGuiApplication::palette().cacheKey());
}

void TCustomDuoflipPrivate::TakeCaptionFontOf(const TCustomDuoflipPrivate& Look)
{
    const TFont& From = Look.Font();
    TFont& Own = Font();
    if (Own.Name() == From.Name() && Own.Style().Bits() == From.Style().Bits() && Own.Color() == From.Color()
        && Own.Charset() == From.Charset())
        return;
    Own.Assign(From);
    Own.SetSize(CaptionFontSize(Height()));
}

void TCustomDuoflipPrivate::ShowStateQuietly(bool Checked)
{
    if (FChecked == Checked)
        return;
    FChecked = Checked;
    UpdateText();
    UpdateSliderRect();
}

void TCustomDuoflipPrivate::BuildDetachedKey(TPictureKey& Key) const
{
    BuildPictureKey(Key, false, TPicturePart::Detached);
}

void TCustomDuoflipPrivate::PaintDetached(QPainter& Painter)
{
    TCanvas Canvas(Painter);
    TCustomControl::PaintWindow(Canvas);
}

void TCustomDuoflipPrivate::PaintWindow(TCanvas& ACanvas)
{
    if (KnobMoving()) {
        PaintMotionFrame(ACanvas);
        return;
    }
    const bool MarkOnTop = FocusMarkOnTop();
    TPictureKey& Key = ScratchKey();
    Key.Clear();
    BuildPictureKey(Key, MarkOnTop, TPicturePart::Still);
    const bool Copied = FPicture->Paint(ACanvas.Painter(), Width(), Height(), Key, [&](QPainter& Painter) {
        const QScopedValueRollback<bool> Leaving(FLeavingOutFocusMark, MarkOnTop);
        TCanvas PictureCanvas(Painter);
        TCustomControl::PaintWindow(PictureCanvas);
    });
    if (!Copied)
        TCustomControl::PaintWindow(ACanvas);
    else if (MarkOnTop && Focused())
        PaintOn(ACanvas, [this] { PaintFocusMark(); });
}

void TCustomDuoflipPrivate::PaintUnderCaption(const std::function<void()>& Stage)
{
    TCanvas& Own = Canvas();
    TPictureKey& Key = UnderCaptionKey();
    Key.Clear();
    // Which picture this lies in decides whether the knob and the focus mark are drawn.
    BuildPictureKey(Key, FocusMarkOnTop(), TPicturePart::UnderCaption);
    Key.Add(KnobInPicture()).Add(FocusMarkInPicture());
    // Kept once a second switch draws the same: a switch alone in its look would only pay
    // for the copy.
    const auto DrawLayer = [&](QPainter& Painter) {
        TCanvas Layer(Painter);
        Layer.Pen() = Own.Pen();
        Layer.Brush() = Own.Brush();
        Layer.Font().Assign(Own.Font());
        PaintOn(Layer, Stage);
    };
    const bool Copied = UnderCaptionPictures().Paint(Own.Painter(), Width(), Height(), Key, DrawLayer,
                                                     TPictureCache::TKeeping::WhenShared);
    if (!Copied)
        Stage();
}

void TCustomDuoflipPrivate::PaintMotionFrame(TCanvas& ACanvas)
{
    TKnobMotion& M = *FMotion;
    const QScopedValueRollback<bool> LeavingOutKnob(FLeavingOutKnob, true);
    // The track: the switch in its state without knob and focus mark, the same in every
    // frame of the way.
    M.Key.Clear();
    BuildPictureKey(M.Key, true, TPicturePart::Track);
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
        BuildPictureKey(M.Key, true, TPicturePart::OtherTrack);
        PaintPictureLayer(ACanvas.Painter(), Width(), Height(), M.Key, Near, [this](QPainter& Painter) {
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
    const auto Flip = [this] { ShowStateQuietly(!FChecked); };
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
    BuildPictureKey(Key, MarkOnTop, TPicturePart::Still);
    Key.Add(Focused());
}

void TCustomDuoflipPrivate::PaintedOnScreen(bool Whole)
{
    // A frame of the knob's way is not the picture the key stands for.
    if (!Whole || KnobMoving()) {
        FShownKey.reset();
        return;
    }
    TPictureKey& Shown = ScratchKey();
    Shown.Clear();
    BuildShownKey(Shown);
    // A copy takes just the room the key needs.
    if (!FShownKey)
        FShownKey = std::make_unique<TPictureKey>(Shown);
    else
        *FShownKey = Shown;
}

bool TCustomDuoflipPrivate::PictureCurrent() const
{
    if (!FShownKey || KnobMoving())
        return false;
    TPictureKey& Now = ScratchKey();
    Now.Clear();
    BuildShownKey(Now);
    return Now == *FShownKey;
}

} // namespace Korvane_Duoflip
