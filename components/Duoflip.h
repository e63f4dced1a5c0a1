// The rectangular switch: a body with the caption on one side and a raised knob on the
// other, optionally with rounded corners, a drop shadow and a glass gradient.
#pragma once

#include "CustomDuoflip.h"

#include <cstdint>

namespace Korvane_Duoflip {

class TDuoflip : public TCustomDuoflip {
    Q_OBJECT
public:
    explicit TDuoflip(QWidget* AOwner = nullptr);

    static const TClassInfo& ClassInfo();

    bool UseThemes() const { return FUseThemes; }
    void SetUseThemes(bool Value);
    bool GlassEffect() const { return FGlass; }
    void SetGlassEffect(bool Value);
    bool Shadow() const { return FShadow; }
    void SetShadow(bool Value);
    std::uint8_t Radius() const { return FRadius; }
    void SetRadius(std::uint8_t Value);
    TColor GlassColor() const { return FGlassColor; }
    void SetGlassColor(TColor Value);

protected:
    void Paint() override;

private:
    // Whether the active style draws the switch instead of the plain canvas operations.
    bool ThemedDrawingApplies() const;
    // Body, shadow, caption and knob from plain canvas operations; R is the client rectangle.
    void PaintClassic(TRect R);
    // Body and knob as the active style's push buttons, the caption between them.
    void PaintThemed(TRect R);

    // The caption stands over the part of R away from the knob and reaches a tenth of the
    // width into the knob's half; the knob, drawn later, covers the overlap.
    TRect CaptionRectIn(TRect R) const;
    // One line, centred both ways in R, in the canvas font.
    void DrawCaption(TRect R);

    bool FUseThemes = false;
    bool FGlass = false;
    bool FShadow = false;
    std::uint8_t FRadius = 0;
    TColor FGlassColor = 0;
};

} // namespace Korvane_Duoflip
