// The round switch: a pill-shaped body drawn anti-aliased, the knob at the end the state
// gives, and the caption in the free part of the body beside it.
#pragma once

#include "CustomDuoflipPrivate.h"
#include "RoundDuoflip.h"

#include <cstdint>

namespace Korvane_Duoflip {

// Where the caption goes in a body rectangle R whose knob is SliderWidth wide: beside the
// knob, 2 pixels inside the body, and 2 pixels clear of the knob when it is on the right.
Platform::TRect CaptionRect(const Platform::TRect& R, std::uint32_t SliderWidth, bool KnobOnRight);

class TRoundDuoflipPrivate : public TCustomDuoflipPrivate {
public:
    explicit TRoundDuoflipPrivate(TCustomDuoflip& Widget);
    // A new switch: a TRoundDuoflip widget owned by Owner, and this its private part.
    static TRoundDuoflipPrivate* Create(QWidget* Owner = nullptr);
    static TRoundDuoflipPrivate& Of(TRoundDuoflip& Widget)
    {
        return static_cast<TRoundDuoflipPrivate&>(TCustomDuoflipPrivate::Of(Widget));
    }

    TColor DisabledColor() const { return FDisColor; }
    void SetDisabledColor(TColor Value);
    std::uint32_t SliderWidth() const { return FSliderWidth; }
    void SetSliderWidth(std::uint32_t Value);

protected:
    ~TRoundDuoflipPrivate() override = default;
    void Paint() override;
    bool FocusMarkOnTop() const override { return true; }
    void PaintFocusMark() override;
    // The knob on its way, over a body whose colour blends from one state's to the other's.
    void PaintMovingKnob(double Place) override;
    bool BodyBlendsWithKnob() const override { return true; }
    std::int64_t KnobTravel() const override;
    // The caption beside a knob as wide as it is drawn at the hint's height.
    std::int64_t HintWidth(int CaptionWidth) const override;
    void AddLookToKey(Platform::TPictureKey& Key) const override;

private:
    // The body's and the knob's colours: the state's, or the disabled ones.
    struct TRoundColors {
        TColor Body;
        TColor Knob;
    };
    TRoundColors Colors() const;
    // The body's rectangle: one pixel in from the client edges, where its anti-aliased rim
    // has room.
    Platform::TRect BodyRect() const;

    TColor FDisColor = 0;
    // The knob width asked for; each paint raises it to the knob's height for itself only.
    std::uint32_t FSliderWidth = 0;
};

} // namespace Korvane_Duoflip
