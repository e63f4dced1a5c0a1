// The rectangular switch: a body with the caption on one side and a raised knob on the
// other, optionally with rounded corners, a drop shadow and a glass gradient.
#pragma once

#include "CustomDuoflipPrivate.h"
#include "Duoflip.h"

#include <cstdint>

namespace Korvane_Duoflip {

struct TDuoflipGeometry;

class TDuoflipPrivate : public TCustomDuoflipPrivate {
public:
    explicit TDuoflipPrivate(TCustomDuoflip& Widget);
    // A new switch: a TDuoflip widget owned by Owner, and this its private part.
    static TDuoflipPrivate* Create(QWidget* Owner = nullptr);
    static TDuoflipPrivate& Of(TDuoflip& Widget) { return static_cast<TDuoflipPrivate&>(TCustomDuoflipPrivate::Of(Widget)); }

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
    ~TDuoflipPrivate() override = default;
    void Paint() override;
    // The classic focus mark is the last stage; the themed one changes the knob's button.
    bool FocusMarkOnTop() const override { return !ThemedDrawingApplies(); }
    void PaintFocusMark() override;
    // The knob on its way: the classic knob or the style's button over the track, with the
    // focus mark inside it.
    void PaintMovingKnob(double Place) override;
    // Wide enough that the caption, centred where the geometry centres it, keeps its room.
    std::int64_t HintWidth(int CaptionWidth) const override;
    void AddLookToKey(Platform::TPictureKey& Key) const override;

private:
    // Whether the active style draws the switch instead of the plain canvas operations.
    bool ThemedDrawingApplies() const;
    // Where everything lies, for the drawing Themed says, with the knob in SliderRect.
    TDuoflipGeometry Geometry(bool Themed) const;
    TDuoflipGeometry Geometry(bool Themed, const Platform::TRect& SliderRect) const;
    // Shadow, body, glass, caption, knob and focus mark from plain canvas operations.
    void PaintClassic(const TDuoflipGeometry& G);
    void PaintClassicKnob(const TDuoflipGeometry& G);
    void PaintClassicFocusMark(const TDuoflipGeometry& G);
    // Body and knob as the active style's push buttons, the caption between them.
    void PaintThemed(const TDuoflipGeometry& G);
    void PaintThemedKnob(const TDuoflipGeometry& G);

    bool FUseThemes = false;
    bool FGlass = false;
    bool FShadow = false;
    std::uint8_t FRadius = 0;
    TColor FGlassColor = 0;
};

} // namespace Korvane_Duoflip
