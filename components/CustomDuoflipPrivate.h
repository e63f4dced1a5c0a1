// The base of the switch controls as the framework sees them: state, captions, colours, the
// slider rectangle, hover tracking and the reaction to input. Of the drawing it owns only the
// caption with its emboss, which every switch draws alike; body and knob are the concrete
// switches' own. It is the private part of the public widget TCustomDuoflip (CustomDuoflip.h,
// its Qt face in CustomDuoflipWidget.cpp), bound to it for its whole life; the knob's motion
// (sliding, dragging) is in CustomDuoflipMotion.cpp.
#pragma once

#include "Colors.h"
#include "Controls.h"
#include "CustomDuoflip.h"

#include <QColor>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

class QPainter;

namespace Platform {
class TPictureCache;
class TPictureKey;
} // namespace Platform

// The switches live, like every Qt widget, on the GUI thread: create, use and delete them there
// only. Debug builds assert when one is created on another thread.
namespace Korvane_Duoflip {

// The drawing code names the canvas's device context as the framework does. On Windows, Qt's
// headers declare the system's own HDC at global scope, where the framework's, seen through
// a using-directive, would meet it; named here, ours is found first.
using Platform::HDC;

// The caption of a disabled switch.
inline constexpr Platform::TColor DisabledTextColor = 0xA0A0A0;

class TPictureProbe;
class TKnobMotion;

class TCustomDuoflipPrivate : public Platform::TCustomControl {
public:
    using TColor = Platform::TColor;
    using String = Platform::String;

    // The switch of a widget; a widget of the switch classes always has one.
    static TCustomDuoflipPrivate& Of(TCustomDuoflip& Widget) { return *Widget.d; }
    static const TCustomDuoflipPrivate& Of(const TCustomDuoflip& Widget) { return *Widget.d; }
    // The public widget the switch is the private part of.
    TCustomDuoflip& Q() const { return FQ; }
    // A widget of the base class owned by Owner, with the private part Make makes: a switch
    // of a kind that has no widget class of its own.
    using TMakePrivate = TCustomDuoflip::TMakePrivate;
    static TCustomDuoflip* NewWidget(QWidget* Owner, TMakePrivate Make) { return new TCustomDuoflip(Owner, Make); }

    TColor OnColor() const { return FOnColor; }
    void SetOnColor(TColor Value);
    TColor OffColor() const { return FOffColor; }
    void SetOffColor(TColor Value);
    bool EmbossedText() const { return FEmbossedText; }
    void SetEmbossedText(bool Value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    const String& OnText() const { return FOnText; }
    void SetOnText(const String& Value);
    const String& OffText() const { return FOffText; }
    void SetOffText(const String& Value);
    TColor SliderColor() const { return FSliderColor; }
    void SetSliderColor(TColor Value);

    // Motion, off by default. Animated: a change of Checked, from any source, slides the knob
    // across in the time the style gives a widget's animations (none when that is 0); the
    // state, the caption and every event change at once, only the picture follows. Draggable:
    // a press on the knob flips at its release, unless the pointer moved the desktop's drag
    // distance; then the knob follows the pointer and the switch takes the side the knob is
    // let go on.
    bool Animated() const { return FAnimated; }
    void SetAnimated(bool Value);
    bool Draggable() const { return FDraggable; }
    void SetDraggable(bool Value);

    // Read access for hosts and tests; only the switch itself changes them.
    bool MouseHover() const { return FMouseHover; }
    const Platform::TRect& SliderRect() const { return FSliderRect; }
    // Whether the knob is on its way (sliding or dragged), and where it is drawn: 0 at the
    // left end of its track, 1 at the right end. A still knob is at its state's end.
    bool KnobMoving() const;
    double KnobPlace() const;

    // The size the switch asks of a layout: its default height, and a width that holds the
    // wider caption and the knob. It never asks for less; forms place it by its bounds.
    QSize SizeHint() const;

    bool AccessibleCheckable() const override { return true; }
    bool AccessibleChecked() const override { return FChecked; }
    void AccessibleToggle() override;

public:
    // Compares what the screen was last given with what the switch would paint now.
    bool PictureCurrent() const override;

    // A colour property written through Qt. A tool that writes back the colour it read
    // leaves a system colour as it is. What the switch cannot paint as given (an invalid
    // colour, one with alpha) changes nothing, with a warning that names the setter.
    template <typename S>
    void WriteQtColor(const char* Setter, TColor Current, const QColor& Value, void (S::*Set)(TColor))
    {
        if (!PaintableColor(Setter, Value) || Platform::ColorToQColor(Current).rgb() == Value.rgb())
            return;
        (static_cast<S*>(this)->*Set)(Platform::QColorToColor(Value));
    }
    bool PaintableColor(const char* Setter, const QColor& Value) const;
    // A colour property given a palette role through Qt: from now on it follows the role's
    // colour. A role that no system colour follows changes nothing, with a warning that
    // names the setter.
    template <typename S>
    void WriteRoleColor(const char* Setter, QPalette::ColorRole Role, void (S::*Set)(TColor))
    {
        if (const std::optional<TColor> Color = RoleColor(Setter, Role))
            (static_cast<S*>(this)->*Set)(*Color);
    }
    std::optional<TColor> RoleColor(const char* Setter, QPalette::ColorRole Role) const;

    // The switch as a cell of an item view shows it (TDuoflipDelegate, which sets up one
    // hidden switch, its stamp, as each cell it paints): the caption's font of Look (its
    // family, style and colour; the size follows this switch's height); the row's state,
    // shown without telling anyone (no toggled, nothing for assistive technology: the stamp
    // is no switch of the host's, and the other state's track is drawn so); the key of the
    // picture; the picture, drawn on transparency without focus or hover, which a cell has
    // not.
    void TakeCaptionFontOf(const TCustomDuoflipPrivate& Look);
    void ShowStateQuietly(bool Checked);
    void BuildDetachedKey(Platform::TPictureKey& Key) const;
    void PaintDetached(QPainter& Painter);

    // Binds the switch to Widget, which owns it.
    explicit TCustomDuoflipPrivate(TCustomDuoflip& Widget);

protected:
    // The widget deletes its switch; nothing else does.
    ~TCustomDuoflipPrivate() override;
    friend struct std::default_delete<TCustomDuoflipPrivate>;

    void CreateParams(Platform::TCreateParams& Params) override;
    void WMWindowPosChanged() override;
    void CMEnabledChanged() override;
    void CMFocusChanged() override;
    void CMMouseLeave() override;
    void CMBiDiModeChanged() override;
    void FontAdopted() override;
    void WMEraseBkgnd(Platform::TWMEraseBkgnd& Message) override;
    // Paints through the kept picture, drawing with Paint only when something it shows changed.
    void PaintWindow(Platform::TCanvas& ACanvas) override;
    void PaintedOnScreen(bool Whole) override;

    void KeyDown(std::uint16_t& Key, Platform::TShiftState Shift) override;
    void KeyUp(std::uint16_t& Key, Platform::TShiftState Shift) override;
    void MouseDown(Platform::TMouseButton Button, Platform::TShiftState Shift, int X, int Y) override;
    void MouseMove(Platform::TShiftState Shift, int X, int Y) override;
    void MouseUp(Platform::TMouseButton Button, Platform::TShiftState Shift, int X, int Y) override;
    void Click() override;

    // Puts the slider rectangle on the knob's half (see KnobOnRight).
    void UpdateSliderRect();
    // The knob's side: the right half when on, the left when off; a right-to-left layout
    // mirrors it, so the state reads from the other side. Only places mirror: colours, the
    // light from the top left that casts the shadows, and the text itself stay as they are.
    bool KnobOnRight() const { return FChecked != UseRightToLeftAlignment(); }
    // The slider rectangle of a knob at Place on its track (see KnobPlace): the left half's
    // at 0, the right half's at 1, and its edges as far between as Place says.
    Platform::TRect SliderRectAt(double Place) const;
    // How many pixels the knob moves from one end of its track to the other: what a drag
    // must move the pointer to take it across.
    virtual std::int64_t KnobTravel() const;
    void SetMouseHover(bool Value);
    // Brings the caption in line with the state.
    void UpdateText();
    // The size of the caption's font at a height: the caption grows with the switch.
    static int CaptionFontSize(int AHeight) { return AHeight / 3 + 1; }
    // The size hint's height: the switch's default height, at which the caption takes the
    // size the switch was drawn for (9 pt). The caption's size follows the height, so a
    // taller hint would only ask for a bigger caption.
    static constexpr int HintHeight = 25;
    // Room the size hint leaves on either side of the wider caption: the classic knob's
    // inset and its outline, so that caption and knob keep the distance they have in the
    // default switch.
    static constexpr int HintCaptionRoom = 5;
    // The width of the wider caption, in the switch's font at the hint height's size.
    int WidestCaptionWidth() const;
    // The width a switch needs for a caption of CaptionWidth pixels beside its knob. The base
    // gives the knob half the width and the caption, with its room, the other half.
    virtual std::int64_t HintWidth(int CaptionWidth) const;


    // The caption, one line centred both ways in CaptionRect, over what is drawn already.
    // While enabled with EmbossedText on, a copy in EmbossColor lies one pixel right of and
    // below it; while disabled the caption is grey and has no emboss.
    void PaintCaption(const Platform::TRect& CaptionRect, TColor EmbossColor);
    // The emboss of the plain drawings: the font colour shaded, so that dark fonts get a white
    // emboss and light ones a grey one.
    TColor EmbossShade() const;
    // Runs Stage, the drawing under the caption, as a picture of its own kept like the
    // switch's: switches that differ in their captions alone (a long list of them) share it,
    // so each draws only its caption. Drawn to be kept, Stage runs on a canvas of its own
    // with this canvas's pen, brush and font, and what it leaves there does not come back:
    // the stages after it set what they draw with.
    void PaintUnderCaption(const std::function<void()>& Stage);

    // The focus mark. A kind whose mark is the last thing drawn, over the finished switch,
    // says so with FocusMarkOnTop and draws it in PaintFocusMark; its kept picture leaves the
    // mark out, and a focus move copies the picture and draws only the mark over it. A kind
    // whose focus changes more than a mark (the themed knob) keeps the mark in the picture.
    // While FocusMarkOnTop is true the focus is not part of the picture's key: Paint (and a
    // descendant's override of it) reads the focus only through FocusMarkInPicture.
    virtual bool FocusMarkOnTop() const { return false; }
    virtual void PaintFocusMark() {}
    // Whether this paint draws the focus mark within the rest of the drawing: focused, and
    // not drawing a kept picture that leaves the mark to be drawn on top.
    bool FocusMarkInPicture() const { return Focused() && !FLeavingOutFocusMark && !FLeavingOutKnob; }

    // The moving knob. While it moves, a frame is the track (the switch's picture without its
    // knob, kept like the still picture: Paint leaves the knob and the focus mark out while
    // KnobInPicture is false), then PaintMovingKnob over it. A kind whose body colour follows
    // the knob says so with BodyBlendsWithKnob: the other state's track then fades in over
    // its own as the knob nears the other end.
    bool KnobInPicture() const { return !FLeavingOutKnob; }
    // Draws the knob at Place, and the focus mark with it while the switch is focused.
    virtual void PaintMovingKnob(double Place) { (void)Place; }
    virtual bool BodyBlendsWithKnob() const { return false; }

    // Adds to Key every field of the look that the setter helpers below store but the two
    // texts (AddCaptionToKey), and the kind of switch: with the rest of what the drawing
    // reads (BuildPictureKey) it decides the picture, so switches with equal keys share one
    // kept picture. A kind with look fields of its own adds them after the inherited ones.
    virtual void AddLookToKey(Platform::TPictureKey& Key) const;

    // The setter convention of the switches: an equal value changes nothing; otherwise store
    // it, recompute the slider rectangle and repaint. True when the value changed. Every field
    // stored so is part of the look (AddLookToKey), which debug builds check at each write.
    template <typename T>
    bool SetLookField(T& Field, const T& Value)
    {
        const std::size_t Before = LookSignature();
        if (!Platform::StoreChanged(Field, Value))
            return false;
        LookChanged(Before);
        return true;
    }
    // The same for the state and the two texts, which also decide the caption.
    template <typename T>
    bool SetCaptionField(T& Field, const T& Value)
    {
        const std::size_t Before = LookSignature();
        if (!Platform::StoreChanged(Field, Value))
            return false;
        UpdateText();
        LookChanged(Before);
        return true;
    }

    // The concrete switches read these directly while painting.
    bool FMouseHover = false;
    bool FChecked = false;
    Platform::TRect FSliderRect;
    TColor FOnColor = 0;
    TColor FOffColor = 0;
    TColor FSliderColor = 0;
    bool FEmbossedText = false;
    String FOnText;
    String FOffText;

private:
    TCustomDuoflip& FQ;
    // The kept picture's counters, for the tests that count redraws.
    friend class TPictureProbe;
    friend class TKnobMotion;

    void DrawCaption(Platform::TRect R);
    // Where the two halves of the slider rectangle meet; mirrored right to left.
    int SliderSplit() const;

    // After a write through the setter helpers: the slider rectangle follows, the picture is
    // drawn anew. Before is the look's signature before the write.
    void LookChanged(std::size_t Before);
    // The caption's side of the key: both texts (the other state's track shows the other),
    // the caption and its font.
    void AddCaptionToKey(Platform::TPictureKey& Key) const;
    // In debug builds a hash of AddLookToKey's and AddCaptionToKey's key, so that a write through the helpers that
    // leaves the look's key as it was (a field missing from AddLookToKey, whose switches would
    // share a picture they do not show alike) asserts; 0 elsewhere.
    std::size_t LookSignature() const;
    // The pictures a switch keeps: the still one, and while the knob moves the track (no knob)
    // and the other state's track; a view's cell, drawn on transparency (Detached); and
    // within each, the drawing under the caption (UnderCaption).
    enum class TPicturePart { Still, Track, OtherTrack, Detached, UnderCaption };
    // Everything the picture is drawn from, into Key; the focus only when the picture holds
    // its mark; the caption for every part but UnderCaption.
    void BuildPictureKey(Platform::TPictureKey& Key, bool MarkOnTop, TPicturePart Part) const;
    // Everything the screen's picture is drawn from: the picture's key, the focus with it.
    void BuildShownKey(Platform::TPictureKey& Key) const;

    std::unique_ptr<Platform::TPictureCache> FPicture;
    // What the last paint into the window's back buffer drew, when it drew the whole switch;
    // null while the screen may show something else.
    std::unique_ptr<Platform::TPictureKey> FShownKey;
    // While the kept picture of a kind whose focus mark lies on top is drawn.
    bool FLeavingOutFocusMark = false;
    // The last measure of the wider caption with the font it was measured in: a layout asks
    // for the size hint again and again, and every measure shapes both texts. A write of a
    // text goes through the setter helpers, whose LookChanged forgets the measure.
    struct TCaptionMeasure {
        String FontName;
        std::uint32_t FontStyle = 0;
        int Width = -1;
    };
    mutable TCaptionMeasure FCaptionMeasure;

    // Motion (CustomDuoflipMotion.cpp). The moving knob's state and pictures exist only while
    // Animated or Draggable is on.
    TKnobMotion& Motion();
    // Sends the knob from From to its state's end: sliding while Animated, else at once.
    void SendKnobHome(double From);
    // Puts the knob at its state's end at once.
    void StopKnob();
    // A left press on the knob of a draggable switch: at its release it flips, or leaves the
    // switch on the side the drag took the knob to; a cancel puts the knob back instead.
    void PressKnob(int X);
    void DragKnob(int X);
    void ReleaseKnob();
    void CancelKnobPress();
    // Draws a frame of the moving knob: its track, then the knob.
    void PaintMotionFrame(Platform::TCanvas& ACanvas);
    // Draws the switch as it looks in the other state, for the track that fades in.
    void PaintInOtherState(Platform::TCanvas& ACanvas);

    bool FAnimated = false;
    bool FDraggable = false;
    bool FLeavingOutKnob = false;
    std::unique_ptr<TKnobMotion> FMotion;
    // The space bar went down while this switch had the focus, and has not come up since.
    bool FSpacePressed = false;
};

} // namespace Korvane_Duoflip
