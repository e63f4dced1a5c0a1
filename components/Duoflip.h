// The rectangular switch: a body with the caption on one side and a raised knob on the
// other, optionally with rounded corners, a drop shadow and a glass gradient.
#pragma once

#include "Export.h"

#include "CustomDuoflip.h"

#include <cstdint>

namespace Korvane_Duoflip {

struct TDuoflipGeometry;

class DUOFLIP_EXPORT TDuoflip : public TCustomDuoflip {
    Q_OBJECT
    // Its own published properties for Qt, as the base's.
    Q_PROPERTY(int radius READ radius WRITE setRadius)
    Q_PROPERTY(bool shadow READ shadow WRITE setShadow)
    Q_PROPERTY(bool glassEffect READ glassEffect WRITE setGlassEffect)
    Q_PROPERTY(QColor glassColor READ glassColor WRITE setGlassColor)
    Q_PROPERTY(bool useThemes READ useThemes WRITE setUseThemes)
public:
    explicit TDuoflip(QWidget* AOwner = nullptr);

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

    // The Qt-style face, as the base's. The radius is the framework's byte: a write beyond it
    // is held to 0..255.
    int radius() const { return FRadius; }
    void setRadius(int Value);
    bool shadow() const { return FShadow; }
    void setShadow(bool Value) { SetShadow(Value); }
    bool glassEffect() const { return FGlass; }
    void setGlassEffect(bool Value) { SetGlassEffect(Value); }
    QColor glassColor() const { return Platform::ColorToQColor(FGlassColor); }
    void setGlassColor(const QColor& Value) { WriteQtColor(FGlassColor, Value, &TDuoflip::SetGlassColor); }
    bool useThemes() const { return FUseThemes; }
    void setUseThemes(bool Value) { SetUseThemes(Value); }

protected:
    void Paint() override;
    // The classic focus mark is the last stage; the themed one changes the knob's button.
    bool FocusMarkOnTop() const override { return !ThemedDrawingApplies(); }
    void PaintFocusMark() override;
    // The knob on its way: the classic knob or the style's button over the track, with the
    // focus mark inside it.
    void PaintMovingKnob(double Place) override;
    // Wide enough that the caption, centred where the geometry centres it, keeps its room.
    std::int64_t HintWidth(int CaptionWidth) const override;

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
