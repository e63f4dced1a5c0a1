// The base of the switch controls: state, captions, colours, the slider rectangle, hover
// tracking and the reaction to input. Of the drawing it owns only the caption with its emboss,
// which every switch draws alike; body and knob are the concrete switches' own.
#pragma once

#include "Export.h"

#include "Controls.h"

#include <memory>

namespace Platform {
class TPictureCache;
class TPictureKey;
} // namespace Platform

namespace Korvane_Duoflip {

using namespace Platform;

// The caption of a disabled switch.
inline constexpr TColor DisabledTextColor = 0xA0A0A0;

class DUOFLIP_EXPORT TCustomDuoflip : public TCustomControl {
    Q_OBJECT
public:
    explicit TCustomDuoflip(QWidget* AOwner = nullptr);
    ~TCustomDuoflip() override;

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

    static const TClassInfo& ClassInfo();

    // Read access for hosts and tests; only the switch itself changes them.
    bool MouseHover() const { return FMouseHover; }
    const TRect& SliderRect() const { return FSliderRect; }
    // The switch's kept picture: a repaint that changes nothing the switch shows copies it.
    const TPictureCache& Picture() const { return *FPicture; }

protected:
    void CreateParams(TCreateParams& Params) override;
    void WMWindowPosChanged() override;
    void CMEnabledChanged() override;
    void CMFocusChanged() override;
    void CMMouseLeave() override;
    void WMEraseBkgnd(TWMEraseBkgnd& Message) override;
    // Paints through the kept picture, drawing with Paint only when something it shows changed.
    void PaintWindow(TCanvas& ACanvas) override;

    void KeyUp(std::uint16_t& Key, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;

    // Puts the slider rectangle on the left half when off and on the right half when on.
    void UpdateSliderRect();
    void SetMouseHover(bool Value);
    // Brings the caption in line with the state.
    void UpdateText();

    // The caption, one line centred both ways in CaptionRect, over what is drawn already.
    // While enabled with EmbossedText on, a copy in EmbossColor lies one pixel right of and
    // below it; while disabled the caption is grey and has no emboss.
    void PaintCaption(const TRect& CaptionRect, TColor EmbossColor);
    // The emboss of the plain drawings: the font colour shaded, so that dark fonts get a white
    // emboss and light ones a grey one.
    TColor EmbossShade() const;

    // The setter convention of the switches: an equal value changes nothing; otherwise store
    // it, recompute the slider rectangle and repaint.
    template <typename T>
    void SetLookField(T& Field, const T& Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        ++FLookChanges;
        UpdateSliderRect();
        Invalidate();
    }
    // The same for the state and the two texts, which also decide the caption.
    template <typename T>
    void SetCaptionField(T& Field, const T& Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        ++FLookChanges;
        UpdateText();
        UpdateSliderRect();
        Invalidate();
    }

    // The concrete switches read these directly while painting.
    bool FMouseHover = false;
    bool FChecked = false;
    TRect FSliderRect;
    TColor FOnColor = 0;
    TColor FOffColor = 0;
    TColor FSliderColor = 0;
    bool FEmbossedText = false;
    String FOnText;
    String FOffText;

private:
    void DrawCaption(TRect R);
    // Everything the picture is drawn from, into Key.
    void BuildPictureKey(TPictureKey& Key) const;

    // Counts the writes of fields that go through the setter helpers above, the concrete
    // switches' own look fields included, so that the picture's key covers each of them.
    std::uint64_t FLookChanges = 0;
    std::unique_ptr<TPictureCache> FPicture;
    std::unique_ptr<TPictureKey> FPictureKey;
};

} // namespace Korvane_Duoflip
